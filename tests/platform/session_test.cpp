#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace {

QByteArray Line(QProcess& program) {
    QElapsedTimer waited;
    waited.start();
    while (!program.canReadLine() && waited.elapsed() < 10000)
        program.waitForReadyRead(100);
    return program.readLine().trimmed();
}

// A program waiting in its message loop is woken by the signal; its window is asked from
// the loop, agrees, and the run ends as its own quit request says.
TEST(SessionTest, SignalsReachTheWindowAsQueryEndSession) {
    for (int signal_number : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        QProcess program;
        program.start(QUORVANE_SESSION_HELPER, {"yes"});
        ASSERT_EQ(Line(program), "watching=1");
        kill(static_cast<pid_t>(program.processId()), signal_number);
        EXPECT_EQ(Line(program), "query-end-session");
        EXPECT_EQ(Line(program), "ended=0");
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
}

// A window that refuses keeps the program running, and is asked again each time.
TEST(SessionTest, RefusalKeepsTheProgramRunning) {
    QProcess program;
    program.start(QUORVANE_SESSION_HELPER, {"no"});
    ASSERT_EQ(Line(program), "watching=1");
    for (int signal_number : {SIGTERM, SIGHUP, SIGTERM}) {
        kill(static_cast<pid_t>(program.processId()), signal_number);
        EXPECT_EQ(Line(program), "query-end-session");
    }
    EXPECT_FALSE(program.waitForFinished(300));
    program.kill();
    program.waitForFinished(5000);
}

} // namespace
