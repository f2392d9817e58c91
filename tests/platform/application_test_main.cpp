// The suites of windows, services and the programs' boxes run in one application, as the
// programs do, with the resources of both programs; on the offscreen platform unless a
// display is named (CTest lists the tests without their settings).
#include "platform/app/application.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::UseResources(resources::kCalculatorResources);
    platform::UseResources(resources::kInstallerResources);
    platform::StartApplication(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    platform::StopApplication();
    return result;
}
