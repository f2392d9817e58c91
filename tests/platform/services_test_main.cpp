// The services run in the application the programs start; without a display of its own a
// suite runs on the offscreen platform (CTest lists the tests without its settings).
#include "platform/application.h"

#include <QByteArray>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    platform::StartApplication(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    platform::StopApplication();
    return result;
}
