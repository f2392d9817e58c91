/*
 * Runs a program in a child process and collects what it prints. The input is written to a
 * temporary file, the child reopens its three standard streams on such files and then becomes the
 * program. The parent reads the output files only after waitpid, when they are complete, and then
 * removes all three.
 */
#include "tests/tools/run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tools_test {
namespace {

// Appends by length, so zero bytes in the output are kept.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

std::string TempFile(const char* kind) {
    // A writable array, because mkstemp puts the real name over the X's. It also creates the file,
    // which reserves the name until RunProgram reopens it.
    char name[] = "/tmp/quorvane-keys-test-XXXXXX";
    int fd = mkstemp(name);
    close(fd);
    (void)kind;
    return name;
}

} // namespace

// Output goes through temporary files, so no pipe can fill up while the child runs.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input) {
    std::string in_name = TempFile("in");
    std::string out_name = TempFile("out");
    std::string err_name = TempFile("err");
    if (FILE* in = std::fopen(in_name.c_str(), "wb")) {
        std::fwrite(input.data(), 1, input.size(), in);
        std::fclose(in);
    }
    ProgramRun run;
    pid_t child = fork();
    if (child == 0) {
        // A stream that could not be redirected would mix the child's output with ours.
        if (!std::freopen(in_name.c_str(), "rb", stdin) ||
            !std::freopen(out_name.c_str(), "wb", stdout) ||
            !std::freopen(err_name.c_str(), "wb", stderr))
            _exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (auto [name, text] : {std::pair{&out_name, &run.out}, std::pair{&err_name, &run.err}}) {
        FILE* file = std::fopen(name->c_str(), "rb");
        if (file != nullptr) {
            *text = ReadAll(fileno(file));
            std::fclose(file);
        }
    }
    std::remove(in_name.c_str());
    std::remove(out_name.c_str());
    std::remove(err_name.c_str());
    return run;
}

} // namespace tools_test
