// The clipboard is shared with other programs only through a real X server: this suite
// starts its own Xvfb (on a display number the server picks, so parallel suites never
// collide) and runs on it.
#include "platform/application.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t StartXvfb(std::string& display) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlives a suite that crashed
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
               "640x480x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    char number[16] = {};
    const ssize_t got = read(ready[0], number, sizeof number - 1);
    close(ready[0]);
    if (server < 0 || got <= 0)
        return -1;
    display = ":" + std::to_string(std::atoi(number));
    return server;
}

} // namespace

int main(int argc, char** argv) {
    std::string display;
    const pid_t server = StartXvfb(display);
    if (server < 0) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    platform::StartApplication(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    platform::StopApplication();
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return status;
}
