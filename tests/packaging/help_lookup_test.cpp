/*
 * Lays out a throwaway installation under the temp folder and checks where FindHelpFile says the
 * help file is. Each test puts files in bin, in share/quorvane or in both, then compares the
 * returned path as text. Both folders exist before a test body runs, so only the files in them
 * decide the result.
 */
#include "platform/desktop/help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A prefix laid out as an installation: <prefix>/bin and <prefix>/share/quorvane.
class HelpLookupTest : public testing::Test {
  protected:
    void SetUp() override {
        // The test's own name is in the path, so tests run in parallel don't delete each other's
        // folders.
        prefix = fs::temp_directory_path() /
                 ("quorvane-help-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(prefix);
        fs::create_directories(bin());
        fs::create_directories(shared());
    }
    void TearDown() override { fs::remove_all(prefix); }
    fs::path bin() const { return prefix / "bin"; }
    fs::path shared() const { return prefix / "share" / "quorvane"; }
    static void Touch(const fs::path& path) { std::ofstream(path) << "<html></html>"; }
    std::string Found() const { return platform::FindHelpFile(bin().string(), "QUORVANE.HLP"); }

    fs::path prefix;
};

TEST_F(HelpLookupTest, BesideTheProgramComesFirst) {
    Touch(bin() / "QUORVANE.HLP");
    Touch(shared() / "QUORVANE.HLP");
    EXPECT_EQ(Found(), (bin() / "QUORVANE.HLP").string());
}

TEST_F(HelpLookupTest, InstalledFileInSharedFolderOfThePrefix) {
    Touch(shared() / "QUORVANE.HLP");
    EXPECT_EQ(Found(), (shared() / "QUORVANE.HLP").string());
}

// Nowhere: the path beside the program, which the viewer then reports as missing.
TEST_F(HelpLookupTest, MissingFileIsLookedForBesideTheProgram) {
    // A differently named file shows that share/quorvane is not chosen merely for existing.
    Touch(shared() / "OTHER.HLP");
    EXPECT_EQ(Found(), (bin() / "QUORVANE.HLP").string());
}

} // namespace
