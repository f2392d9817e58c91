// Runs a program with arguments and standard input; its exit status and both outputs.
#pragma once

#include <string>
#include <vector>

namespace tools_test {

struct ProgramRun {
    int status = -1; // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input);

} // namespace tools_test
