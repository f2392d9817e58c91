// The main of suites that need a real X server (the clipboard shared with other programs),
// in place of application_test_main.cpp. Before the first test it starts an Xvfb of the
// suite's own, on a display number the server picks itself (-displayfd), so suites run
// side by side never meet; listing the tests starts nothing. Without Xvfb every test is
// skipped, with the package to install named, and the suite ends with CTest's skip code.
// The application has the resources of both programs, as application_test_main.cpp's.
#include "platform/app/application.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSkipped = 77; // the SKIP_RETURN_CODE of every suite
constexpr int kNotInstalled = 127;

// Starts Xvfb and waits until it serves: the server writes its display number, with a
// newline, once it listens. Fills display and answers "", or answers why it failed.
std::string StartXvfb(pid_t& server, std::string& display) {
    int ready[2];
    if (pipe(ready) != 0)
        return "no pipe for Xvfb's display number";
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlives a suite that crashed
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen",
               "0", "640x480x24", static_cast<char*>(nullptr));
        _exit(kNotInstalled);
    }
    close(ready[1]);
    // The number may come in two writes; the pipe stays open until the newline is read,
    // or the server would die of the broken pipe.
    std::string written;
    char part[16];
    while (written.empty() || written.back() != '\n') {
        const ssize_t got = read(ready[0], part, sizeof part);
        if (got <= 0)
            break;
        written.append(part, static_cast<std::size_t>(got));
    }
    close(ready[0]);
    if (server < 0)
        return "Xvfb could not be started (no process)";
    if (!written.empty() && written.back() == '\n') {
        written.pop_back();
        display = ":" + written;
        return "";
    }
    int status = 0;
    kill(server, SIGTERM);
    waitpid(server, &status, 0);
    server = -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotInstalled)
        return "Xvfb is missing: install the Debian package xvfb "
               "(scripts/install-deps.sh --test installs it)";
    return "Xvfb ended before it served a display";
}

// The X server and the application on it, for the whole run.
class XvfbEnvironment : public testing::Environment {
  public:
    XvfbEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    bool skipped() const { return skipped_; }

    void SetUp() override {
        std::string display;
        const std::string failure = StartXvfb(server_, display);
        if (!failure.empty()) {
            skipped_ = true;
            GTEST_SKIP() << failure;
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        platform::StartApplication(argc_, argv_);
        started_ = true;
    }
    void TearDown() override {
        if (started_)
            platform::StopApplication();
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

  private:
    int& argc_;
    char** argv_;
    pid_t server_ = -1;
    bool started_ = false;
    bool skipped_ = false;
};

} // namespace

int main(int argc, char** argv) {
    platform::UseResources(resources::kCalculatorResources);
    platform::UseResources(resources::kInstallerResources);
    testing::InitGoogleTest(&argc, argv);
    auto* environment = new XvfbEnvironment(argc, argv); // gtest owns it
    testing::AddGlobalTestEnvironment(environment);
    const int status = RUN_ALL_TESTS();
    return environment->skipped() ? kSkipped : status;
}
