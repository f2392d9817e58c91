// What `cmake --install` puts into a fresh prefix, as a desktop and its users see it.
#include "platform/desktop/help.h"
#include "platform/desktop/print_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "io.github.quorvane.Quorvane";

struct CommandRun {
    int status = -1;
    std::string output;
};

// Runs a command line through the shell, its output and errors gathered.
CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    char chunk[512];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        run.output.append(chunk, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The value of a key in a desktop entry's main group.
std::string DesktopValue(const std::string& entry, const std::string& key) {
    const std::string start = "\n" + key + "=";
    const std::size_t at = entry.find(start);
    if (at == std::string::npos)
        return std::string();
    const std::size_t from = at + start.size();
    return entry.substr(from, entry.find('\n', from) - from);
}

// Width and height from a PNG file's header; 0 x 0 when it is not a PNG.
struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

PictureSize PngSize(const fs::path& path) {
    const std::string bytes = Read(path);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {};
    auto big_endian = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {big_endian(16), big_endian(20)};
}

class InstalledLayoutTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        char name[] = "/tmp/quorvane-prefix-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        prefix = name;
        const CommandRun install =
            RunCommand(Quoted(QUORVANE_CMAKE) + " --install " + Quoted(QUORVANE_BUILD_DIR) +
                       " --prefix " + Quoted(name));
        ASSERT_EQ(install.status, 0) << install.output;
    }
    static void TearDownTestSuite() { fs::remove_all(prefix); }

    // Runs one of the desktop's validators, from the Debian package named, on an installed
    // file; skips the test when the validator is not installed.
    static void ExpectValid(const char* tool, const char* package, const std::string& options,
                            const fs::path& file) {
        if (!*tool)
            GTEST_SKIP() << "the validator is missing: install the Debian package " << package
                         << " (scripts/install-deps.sh --test installs it)";
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const CommandRun run = RunCommand(Quoted(tool) + options + " " + Quoted(file.string()));
        EXPECT_EQ(run.status, 0) << run.output;
    }

    static fs::path prefix;
};

fs::path InstalledLayoutTest::prefix;

TEST_F(InstalledLayoutTest, ProgramHelpEntryMetadataAndManualPage) {
    const std::string id = kAppId;
    for (const char* file : {"bin/quorvane", "bin/quorvane-keys", "share/quorvane/QUORVANE.HLP",
                             "share/man/man1/quorvane.1.gz", "share/man/man1/quorvane-keys.1.gz"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications" / (id + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/metainfo" / (id + ".metainfo.xml")));
    const fs::perms perms = fs::status(prefix / "bin/quorvane").permissions();
    EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none);
    // The installer is not on the PATH: "install" is the system's own tool.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix / "bin"), fs::directory_iterator()), 2);

    for (const char* title : {"quorvane", "quorvane-keys"}) {
        const fs::path file = prefix / "share/man/man1" / (std::string(title) + ".1.gz");
        const CommandRun page = RunCommand(Quoted(QUORVANE_GZIP) + " -dc " + Quoted(file.string()));
        EXPECT_EQ(page.status, 0);
        std::string heading = ".TH " + std::string(title) + " 1 ";
        for (char& c : heading)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(page.output.rfind(heading, 0), 0u) << page.output.substr(0, 80);
    }
}

// The installed quorvane-keys runs a script from a pipe.
TEST_F(InstalledLayoutTest, KeypadCommandRunsFromThePrefix) {
    const CommandRun run = RunCommand(
        "echo '2+3*4=' | " + Quoted((prefix / "bin/quorvane-keys").string()) + " --format text -");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "20.\n");
}

// The installed program finds the installed help file through its lookup.
TEST_F(InstalledLayoutTest, ProgramFindsItsHelpFile) {
    EXPECT_EQ(fs::path(platform::FindHelpFile((prefix / "bin").string(), "QUORVANE.HLP")),
              prefix / "share/quorvane/QUORVANE.HLP");
}

// The print module is installed where the installed program looks for it, as a module to
// load (no run bit), and it is what brings Qt's print support.
TEST_F(InstalledLayoutTest, ProgramFindsItsPrintModule) {
    const fs::path module = platform::PrintModulePath((prefix / "bin").string());
    ASSERT_TRUE(fs::is_regular_file(module)) << module;
    EXPECT_EQ(fs::status(module).permissions() & fs::perms::others_exec, fs::perms::none);
    EXPECT_EQ(module.string().rfind(prefix.string() + "/lib", 0), 0u) << module;
}

TEST_F(InstalledLayoutTest, IconAtEverySizeAndScalable) {
    const fs::path theme = prefix / "share/icons/hicolor";
    EXPECT_TRUE(fs::is_regular_file(theme / "scalable/apps/quorvane.svg"));
    EXPECT_NE(Read(theme / "scalable/apps/quorvane.svg").find("<svg"), std::string::npos);
    for (std::uint32_t size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const PictureSize found = PngSize(theme / folder / "apps/quorvane.png");
        EXPECT_EQ(found.width, size) << folder;
        EXPECT_EQ(found.height, size) << folder;
    }
}

// The entry passes the desktop's validator and names what is installed.
TEST_F(InstalledLayoutTest, DesktopEntryIsValidAndStartsTheProgram) {
    const fs::path entry = prefix / "share/applications" / (std::string(kAppId) + ".desktop");
    ExpectValid(QUORVANE_DESKTOP_FILE_VALIDATE, "desktop-file-utils", "", entry);
    const std::string text = Read(entry);
    EXPECT_EQ(DesktopValue(text, "Exec"), "quorvane");
    EXPECT_EQ(DesktopValue(text, "Icon"), "quorvane");
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / DesktopValue(text, "Exec")));
}

TEST_F(InstalledLayoutTest, MetainfoIsValidAndLaunchesTheEntry) {
    const fs::path metainfo = prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml");
    ExpectValid(QUORVANE_APPSTREAMCLI, "appstream", " validate --no-net", metainfo);
    EXPECT_NE(Read(metainfo).find(std::string("<launchable type=\"desktop-id\">") + kAppId +
                                  ".desktop</launchable>"),
              std::string::npos);
}

} // namespace
