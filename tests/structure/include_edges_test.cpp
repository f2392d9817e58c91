// Each folder of the tree includes only the folders the table below allows: the table is
// the picture of the layers. Every source and header under the folders is read as it is
// in the source tree, and each include that names a folder ("platform/window.h") is an
// edge from the file's folder to that one; an include without a folder is the file's
// neighbour. Qt's headers are included only where the table of Qt's users says.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself.
const std::map<std::string, std::set<std::string>> kAllowedEdges = {
    // The bottom: the calculation core (standard library only) and the window system on
    // Qt, which holds no program's resources. Neither includes the other.
    {"core", {}},
    {"platform", {}},
    // Plain data: command numbers from the core, record types from the platform.
    {"resources", {"core", "platform"}},
    // The programs' parts and the programs; the installer is built on the platform and
    // its resources only.
    {"programs", {"core", "platform", "resources"}},
    {"info", {"core", "platform", "resources"}},
    {"install", {"platform", "resources"}},
    {"shell", {"core", "platform", "resources", "programs", "info"}},
    {"tools", {"core", "platform", "resources", "programs", "info", "shell"}},
    // The benchmarks and the tests measure and try any of those, the tests with helpers
    // of their own; neither includes the other.
    {"bench", {"core", "platform", "resources", "programs", "info", "install", "shell", "tools"}},
    {"tests", {"core", "platform", "resources", "programs", "info", "install", "shell", "tools"}},
};

bool IsSourceFile(const fs::path& path) {
    static const std::set<std::string> kExtensions = {".cpp", ".cc",  ".cxx", ".h",
                                                      ".hh",  ".hpp", ".inc", ".ipp"};
    return kExtensions.count(path.extension().string()) > 0;
}

struct Include {
    int line = 0;
    std::string text;   // as written between the quotes or angle brackets
    std::string folder; // its first part; empty when it has none
    bool quoted = false;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (!std::regex_search(text, match, kInclude))
            continue;
        const std::string named = match[2];
        const std::size_t slash = named.find('/');
        includes.push_back({line, named, slash == std::string::npos ? "" : named.substr(0, slash),
                            match[1] == "\""});
    }
    return includes;
}

std::string Listed(const std::set<std::string>& folders) {
    std::string list;
    for (const std::string& folder : folders)
        list += (list.empty() ? "" : ", ") + folder;
    return list.empty() ? "nothing" : list;
}

// Qt is behind the platform layer: only it, and the tests and benchmarks that drive it,
// include Qt's headers (<QWidget>, <QtCore/qglobal.h>).
const std::set<std::string> kQtUsers = {"platform", "tests", "bench"};

bool IsQtHeader(const Include& include) {
    const std::string& name = include.text;
    return !include.quoted && name.size() > 1 && name[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(name[1])) || name.rfind("Qt", 0) == 0);
}

// What is wrong with the edge, or empty. Angle includes are checked only when they name
// one of the folders or Qt; the others are libraries ("gtest/gtest.h").
std::string Forbidden(const std::string& from, const Include& include) {
    if (IsQtHeader(include) && kQtUsers.count(from) == 0)
        return "Qt is included only in " + Listed(kQtUsers);
    if (include.folder.empty() || include.folder == from)
        return {};
    if (kAllowedEdges.count(include.folder) == 0)
        return include.quoted ? "\"" + include.folder + "\" is no folder of the table" : "";
    if (kAllowedEdges.at(from).count(include.folder) == 0)
        return "the edge " + from + " -> " + include.folder + " is not allowed (" + from +
               " may include, besides itself, " + Listed(kAllowedEdges.at(from)) + ")";
    return {};
}

TEST(IncludeEdges, EveryFolderIncludesOnlyTheFoldersItsRowAllowsAndQtOnlyBehindThePlatform) {
    const fs::path root = QUORVANE_SOURCE_DIR;
    for (const auto& [folder, allowed] : kAllowedEdges) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << root / folder;
        int sources = 0;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path()))
                continue;
            ++sources;
            for (const Include& include : IncludesOf(entry.path())) {
                const std::string wrong = Forbidden(folder, include);
                if (!wrong.empty())
                    ADD_FAILURE() << fs::relative(entry.path(), root).string() << ":"
                                  << include.line << ": #include "
                                  << (include.quoted ? '"' : '<') << include.text
                                  << (include.quoted ? '"' : '>') << ": " << wrong;
            }
        }
        // A folder read wrongly would pass with nothing checked.
        EXPECT_GT(sources, 0) << "no sources under " << folder;
    }
}

} // namespace
