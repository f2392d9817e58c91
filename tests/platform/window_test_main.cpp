// The window suites run in one application, as the programs do; on the offscreen
// platform unless a display is named.
#include "platform/application.h"

#include <QByteArray>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    platform::StartApplication(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    platform::StopApplication();
    return result;
}
