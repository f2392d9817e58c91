// The installer's window needs the application, as the program has one; message boxes
// are read and answered by the suite. Without a display of its own (CTest lists the
// tests without the suite's settings) it runs on the offscreen platform.
#include "platform/app/application.h"
#include "resources/program_resources.h"
#include "tests/platform/box_answerer.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::UseResources(resources::kInstallerResources);
    if (!platform::StartApplication(argc, argv)) {
        return 1;
    }
    platform_test::AnswerMessageBoxes();
    int result = RUN_ALL_TESTS();
    platform::StopApplication();
    return result;
}
