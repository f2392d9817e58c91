// The two hosts of the core, the keypad window's and the in-memory one of quorvane-keys and
// the tests, held to one contract for the display tape: what the core's commands rely on
// whichever host they run against.
#include "core/host.h"
#include "shell/window_host.h"
#include "tests/platform/window_fixture.h"
#include "tools/memory_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host_contract {

// Each host with an empty tape.
class MemoryTape {
  public:
    core::Host& Host() { return host_; }

  private:
    tools::MemoryHost host_;
};

class WindowTape {
  public:
    WindowTape() { host_.window = platform_test::MakeKeypad(); }
    ~WindowTape() { platform::DestroyWindow(host_.window); }
    WindowTape(const WindowTape&) = delete;
    WindowTape& operator=(const WindowTape&) = delete;
    core::Host& Host() { return host_; }

  private:
    shell::WindowHost host_;
};

template <typename Tape> class HostContractTest : public testing::Test {
  protected:
    // The tape's items from item 0 on, up to the first that reads empty (the tests insert
    // no empty items).
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (std::string text; !(text = host.TapeItemText(static_cast<int>(items.size()))).empty();)
            items.push_back(text);
        return items;
    }

    Tape tape;
    core::Host& host = tape.Host();
};

using Hosts = testing::Types<MemoryTape, WindowTape>;
TYPED_TEST_SUITE(HostContractTest, Hosts);

using Items = std::vector<std::string>;

TYPED_TEST(HostContractTest, InsertsAtAnyIndexUpToTheEndAndRefusesPastIt) {
    core::Host& host = this->host;
    EXPECT_EQ(this->Items(), Items{});
    host.TapeInsert(1, "x"); // past the end of an empty tape
    EXPECT_EQ(this->Items(), Items{});

    host.TapeInsert(0, "a"); // the current display and the result below it, as the
    host.TapeInsert(0, "b"); // commands insert them
    host.TapeInsert(1, "c");
    host.TapeInsert(3, "d"); // at the end
    EXPECT_EQ(this->Items(), (Items{"b", "c", "a", "d"}));

    host.TapeInsert(5, "x"); // one past the end
    host.TapeInsert(100, "x");
    EXPECT_EQ(this->Items(), (Items{"b", "c", "a", "d"}));
}

TYPED_TEST(HostContractTest, TheSelectionStaysOnItsItemAndGoesWithIt) {
    core::Host& host = this->host;
    EXPECT_EQ(host.TapeSelection(), -1);
    host.TapeInsert(0, "a");
    host.TapeInsert(0, "b");
    host.TapeSelect(1);
    EXPECT_EQ(host.TapeSelection(), 1);

    host.TapeInsert(0, "c"); // above the selected item: it moves down with its text
    EXPECT_EQ(host.TapeSelection(), 2);
    host.TapeInsert(3, "d"); // below it: it stays
    EXPECT_EQ(host.TapeSelection(), 2);
    host.TapeDelete(0);
    EXPECT_EQ(host.TapeSelection(), 1);
    EXPECT_EQ(host.TapeItemText(1), "a");

    host.TapeDelete(1); // the selected item itself: nothing is selected
    EXPECT_EQ(host.TapeSelection(), -1);
    EXPECT_EQ(this->Items(), (Items{"b", "d"}));
}

TYPED_TEST(HostContractTest, IndicesPastTheEndChangeNothing) {
    core::Host& host = this->host;
    host.TapeInsert(0, "a");
    host.TapeInsert(0, "b");
    host.TapeSelect(0);

    host.TapeSelect(2);
    host.TapeDelete(2);
    host.TapeDelete(-1);
    EXPECT_EQ(host.TapeSelection(), 0);
    EXPECT_EQ(this->Items(), (Items{"b", "a"}));
    EXPECT_EQ(host.TapeItemText(2), "");
    EXPECT_EQ(host.TapeItemText(-1), "");
}

TYPED_TEST(HostContractTest, MinusOneAppendsAndLeavesNothingSelected) {
    core::Host& host = this->host;
    host.TapeInsert(-1, "a"); // on an empty tape
    host.TapeInsert(0, "b");
    host.TapeSelect(0);
    host.TapeInsert(-1, "c"); // below the selected item: it stays
    EXPECT_EQ(this->Items(), (Items{"b", "a", "c"}));
    EXPECT_EQ(host.TapeSelection(), 0);

    host.TapeSelect(-1);
    EXPECT_EQ(host.TapeSelection(), -1);
    host.TapeSelect(-1); // with nothing selected
    EXPECT_EQ(host.TapeSelection(), -1);
    EXPECT_EQ(this->Items(), (Items{"b", "a", "c"}));
}

TYPED_TEST(HostContractTest, TheListIsNotDroppedAtFirstNorAfterItIsClosed) {
    core::Host& host = this->host;
    EXPECT_FALSE(host.TapeIsDropped());
    host.TapeCloseDropDown();
    EXPECT_FALSE(host.TapeIsDropped());
}

} // namespace host_contract
