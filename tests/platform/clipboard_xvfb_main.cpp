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

// Starts Xvfb on the display number and waits until it serves it: the server writes the
// number once it listens, and exits without a word when the number is taken.
pid_t LaunchXvfb(int number) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlives a suite that crashed
        close(ready[0]);
        const std::string display = ":" + std::to_string(number);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-noreset", "-nolisten",
               "tcp", "-screen", "0", "640x480x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    // The number comes with its newline, maybe in two writes: the pipe stays open until
    // both are read, or the server dies of the broken pipe.
    char written[16] = {};
    std::size_t got = 0;
    while (got < sizeof written - 1 && (got == 0 || written[got - 1] != '\n')) {
        const ssize_t part = read(ready[0], written + got, sizeof written - 1 - got);
        if (part <= 0)
            break;
        got += static_cast<std::size_t>(part);
    }
    close(ready[0]);
    if (server < 0)
        return -1;
    if (got == 0 || std::atoi(written) != number) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        return -1;
    }
    return server;
}

// Suites run side by side: each tries display numbers from one of its own.
pid_t StartXvfb(std::string& display) {
    const int first = 100 + static_cast<int>(getpid() % 20000);
    for (int number = first; number < first + 20; ++number) {
        const pid_t server = LaunchXvfb(number);
        if (server > 0) {
            display = ":" + std::to_string(number);
            return server;
        }
    }
    return -1;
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
