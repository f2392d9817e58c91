// Each folder of the tree includes only the folders the table below allows: the table is
// the picture of the layers. Every source and header under the folders is read as it is
// in the source tree, and each include that names a folder ("platform/window/window.h") is
// an edge from the file's folder to that one; an include without a folder is the file's
// neighbour. Inside platform/ the libraries have a table of their own, and a library's
// detail/ headers are its own. Qt's headers are included only where the table of Qt's
// users says, also through our own headers.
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

// What each library of the platform (a folder under platform/) may include besides
// itself, from the bottom up. Outside platform/ any library's headers but its detail/ ones
// may be included.
const std::map<std::string, std::set<std::string>> kPlatformEdges = {
    // Plain records and system services, without Qt.
    {"base", {}},
    {"system", {}},
    // Drawing, then the windows on it; the controls and the desktop's services on the
    // windows, the accessibility bridge on the controls.
    {"draw", {"base"}},
    {"window", {"base", "draw"}},
    {"controls", {"base", "draw", "window"}},
    {"desktop", {"base", "draw", "window"}},
    {"access", {"base", "draw", "window", "controls"}},
    // The start of the application enters the controls and the accessibility.
    {"app", {"base", "draw", "window", "controls", "access", "desktop", "system"}},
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

// The parts of a path inside the tree: "platform/window/window.h" gives platform,
// window, window.h.
std::vector<std::string> PartsOf(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path))
        parts.push_back(part.string());
    return parts;
}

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

// Whether the header's first line says it is the platform's own ("Inside platform/
// only"): a header of the platform's insides, not of its interface to the programs.
bool SaysPlatformOnly(const std::string& header) {
    std::ifstream in(fs::path(QUORVANE_SOURCE_DIR) / header);
    std::string first;
    std::getline(in, first);
    return first.rfind("// Inside platform/ only", 0) == 0;
}

// What is wrong with an include of a platform header from the file (a path inside the
// tree), or empty: a library includes the libraries its row allows, only a library's own
// files include its detail/ headers, and the headers that say they are the platform's own
// are included only where Qt is (the platform, and the tests and benchmarks that drive it).
std::string ForbiddenInPlatform(const std::string& file, const Include& include) {
    const std::vector<std::string> to = PartsOf(include.text);
    const std::vector<std::string> from = PartsOf(file);
    if (to.size() < 3 || kPlatformEdges.count(to[1]) == 0)
        return "\"" + include.text + "\" is in no library of the platform's table";
    const std::string& library = to[1];
    const bool own = from.size() > 2 && from[0] == "platform" && from[1] == library;
    if (to[2] == "detail" && !own)
        return "the detail/ headers of platform/" + library + " are its own";
    if (kQtUsers.count(from[0]) == 0 && SaysPlatformOnly(include.text))
        return include.text + " is the platform's own (its first line says so)";
    if (from[0] != "platform" || own)
        return {};
    const auto row = kPlatformEdges.find(from[1]);
    if (row == kPlatformEdges.end())
        return "platform/" + from[1] + " is no library of the platform's table";
    if (row->second.count(library) == 0)
        return "the edge platform/" + from[1] + " -> platform/" + library +
               " is not allowed (it may include, besides itself, " + Listed(row->second) + ")";
    return {};
}

// What is wrong with the edge, or empty. Angle includes are checked only when they name
// one of the folders or Qt; the others are libraries ("gtest/gtest.h").
std::string Forbidden(const std::string& from, const std::string& file, const Include& include) {
    if (IsQtHeader(include) && kQtUsers.count(from) == 0)
        return "Qt is included only in " + Listed(kQtUsers);
    if (include.quoted && include.folder == "platform")
        if (std::string wrong = ForbiddenInPlatform(file, include); !wrong.empty())
            return wrong;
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
            const std::string file = fs::relative(entry.path(), root).string();
            for (const Include& include : IncludesOf(entry.path())) {
                const std::string wrong = Forbidden(folder, file, include);
                if (!wrong.empty())
                    ADD_FAILURE() << file << ":" << include.line << ": #include "
                                  << (include.quoted ? '"' : '<') << include.text
                                  << (include.quoted ? '"' : '>') << ": " << wrong;
            }
        }
        // A folder read wrongly would pass with nothing checked.
        EXPECT_GT(sources, 0) << "no sources under " << folder;
    }
}

// The first Qt header the file brings in through our own headers (quoted includes found in
// the tree), as the chain of headers that leads to it; empty when there is none.
std::string QtThroughOurHeaders(const fs::path& root, const std::string& file) {
    std::map<std::string, std::string> reached = {{file, file}}; // header -> chain to it
    std::vector<std::string> open = {file};
    while (!open.empty()) {
        const std::string at = open.back();
        open.pop_back();
        for (const Include& include : IncludesOf(root / at)) {
            if (IsQtHeader(include) && at != file)
                return reached[at] + " -> <" + include.text + ">";
            if (!include.quoted || !fs::is_regular_file(root / include.text) ||
                reached.count(include.text) > 0)
                continue;
            reached[include.text] = reached[at] + " -> " + include.text;
            open.push_back(include.text);
        }
    }
    return {};
}

TEST(IncludeEdges, QtComesIntoNoFolderBesidesItsUsersThroughOurOwnHeaders) {
    const fs::path root = QUORVANE_SOURCE_DIR;
    for (const auto& [folder, allowed] : kAllowedEdges) {
        if (kQtUsers.count(folder) > 0)
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path()))
                continue;
            const std::string chain =
                QtThroughOurHeaders(root, fs::relative(entry.path(), root).string());
            if (!chain.empty())
                ADD_FAILURE() << chain << ": Qt is included only in " << Listed(kQtUsers);
        }
    }
}

// Every folder under platform/ is a library with its row, no source sits beside them, and
// the rows have no circle: the libraries can be placed one by one from the bottom, each
// once those it includes are placed.
TEST(IncludeEdges, ThePlatformIsLibrariesInOneOrder) {
    const fs::path root = fs::path(QUORVANE_SOURCE_DIR) / "platform";
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory())
            EXPECT_EQ(kPlatformEdges.count(name), 1u) << "platform/" << name << " has no row";
        else
            EXPECT_FALSE(IsSourceFile(entry.path())) << "platform/" << name << " is in no library";
    }
    std::set<std::string> placed;
    while (placed.size() < kPlatformEdges.size()) {
        bool progress = false;
        for (const auto& [library, below] : kPlatformEdges) {
            bool ready = placed.count(library) == 0;
            for (const std::string& other : below)
                ready = ready && placed.count(other) > 0;
            if (ready) {
                placed.insert(library);
                progress = true;
            }
        }
        if (!progress) {
            ADD_FAILURE() << "the platform's table has a circle among the libraries not in "
                          << Listed(placed);
            return;
        }
    }
}

} // namespace
