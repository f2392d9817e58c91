// No library of ours links one that links it back, however far round: the libraries are
// layers by their links as by their includes. The configuration writes the graph (a line
// "library dependency" for each link between two libraries of ours, cmake/link_graph.cmake).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

Graph ReadGraph(const std::string& file) {
    Graph graph;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string library;
        std::string dependency;
        if (words >> library >> dependency)
            graph[library].insert(dependency);
    }
    return graph;
}

// A circle of the graph as "a -> b -> a", or empty when there is none.
std::string CircleOf(const Graph& graph) {
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string circle;
    auto visit = [&](auto& self, const std::string& library) -> bool {
        if (auto found = marks.find(library); found != marks.end()) {
            if (found->second == Mark::Done)
                return false;
            bool inside = false;
            for (const std::string& step : path)
                if (inside || step == library) {
                    inside = true;
                    circle += step + " -> ";
                }
            circle += library;
            return true;
        }
        marks[library] = Mark::Open;
        path.push_back(library);
        if (auto links = graph.find(library); links != graph.end())
            for (const std::string& dependency : links->second)
                if (self(self, dependency))
                    return true;
        path.pop_back();
        marks[library] = Mark::Done;
        return false;
    };
    for (const auto& [library, links] : graph)
        if (visit(visit, library))
            return circle;
    return {};
}

TEST(LinkGraph, FindsACircleAndOnlyACircle) {
    struct Case {
        Graph graph;
        std::string circle;
    };
    const Case cases[] = {
        {{{"a", {"b"}}, {"b", {"c"}}}, ""},
        {{{"a", {"b", "c"}}, {"b", {"c"}}}, ""}, // two ways down to one library
        {{{"a", {"b"}}, {"b", {"a"}}}, "a -> b -> a"},
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}, "b -> c -> b"},
        {{{"a", {"a"}}}, "a -> a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CircleOf(c.graph), c.circle);
}

TEST(LinkGraph, TheProjectsLibrariesLinkWithoutACircle) {
    const Graph graph = ReadGraph(QUORVANE_LINK_GRAPH);
    // A graph read wrongly would pass with nothing checked: the platform as a whole links
    // its libraries.
    ASSERT_TRUE(graph.count("quorvane_platform"))
        << "no links of quorvane_platform in " << QUORVANE_LINK_GRAPH;
    EXPECT_TRUE(graph.at("quorvane_platform").count("quorvane_platform_window"));
    EXPECT_EQ(CircleOf(graph), "") << "the libraries link in a circle";
}

} // namespace
