// The keypad window suites run in one application, as the calculator does.
#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::StartApplication(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    platform::StopApplication();
    return result;
}
