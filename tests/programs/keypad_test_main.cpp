// The dialog suites run in one application with the calculator's keypad window, on the
// offscreen platform; QUORVANE_TEST_SETTINGS gives the settings file it starts from.
#include "keypad_fixture.h"

#include "platform/app/application.h"
#include "resources/program_resources.h"

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::UseResources(resources::kCalculatorResources);
    platform::StartApplication(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    int result = programs_test::StartKeypadForTests(std::getenv("QUORVANE_TEST_SETTINGS"))
                     ? RUN_ALL_TESTS()
                     : 1;
    platform::StopApplication();
    return result;
}
