#include "platform/desktop/instance.h"
#include "platform/desktop/instance_numbers.h"
#include "platform/desktop/instance_protocol.h"
#include "platform/window/message_queue.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;

// Serves this program's messages and the desktop until the helper has finished.
void ServeUntilFinished(QProcess& helper) {
    QElapsedTimer waited;
    waited.start();
    while (helper.state() != QProcess::NotRunning && waited.elapsed() < 20000) {
        Message message;
        while (PeekMessage(&message, 1))
            DispatchMessage(&message);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Serves this program's messages and the desktop for a moment.
void ServeAMoment() {
    Message message;
    while (PeekMessage(&message, 1))
        DispatchMessage(&message);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Sends the parts to this copy's own socket as a later copy would, one send each, ends
// the sending, and only then reads: gives back all that came in answer, then "<closed>"
// if the copy closed the connection.
QByteArray Exchange(const std::vector<QByteArray>& parts) {
    sockaddr_un address;
    if (!InstanceSocketAddress(InstanceSocketPath("quorvane"), &address))
        return "<no address>";
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return "<no connection>";
    }
    QByteArray answers;
    bool closed = false;
    auto take = [&] {
        char bytes[4096];
        ssize_t got;
        while ((got = recv(fd, bytes, sizeof bytes, 0)) > 0)
            answers.append(bytes, got);
        closed = closed || got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    };
    QElapsedTimer waited;
    waited.start();
    for (const QByteArray& part : parts) {
        qsizetype done = 0;
        while (done < part.size() && !closed && waited.elapsed() < 10000) {
            const ssize_t sent = send(fd, part.constData() + done,
                                      static_cast<std::size_t>(part.size() - done), MSG_NOSIGNAL);
            done += sent > 0 ? sent : 0;
            ServeAMoment();
        }
    }
    shutdown(fd, SHUT_WR);
    for (int round = 0; round < 300; ++round) // the copy's answers wait to be read
        ServeAMoment();
    while (!closed && waited.elapsed() < 10000) {
        ServeAMoment();
        take();
    }
    close(fd);
    return closed ? answers + "<closed>" : answers;
}

QByteArray FirstLine(QProcess& helper) {
    QElapsedTimer waited;
    waited.start();
    while (!helper.canReadLine() && waited.elapsed() < 20000)
        helper.waitForReadyRead(100);
    return helper.readLine().trimmed();
}

// Each test has a runtime directory of its own, as each user has.
class InstanceTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", ":77");
    }
    void Start(QProcess& helper, const char* mode) {
        helper.start(QUORVANE_INSTANCE_HELPER, {mode});
        ASSERT_TRUE(helper.waitForStarted(5000));
    }
    QStringList Sockets() const {
        return QDir(runtime.path()).entryList({"*.socket"}, QDir::System);
    }
    QTemporaryDir runtime;
};

LResult KeypadProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    return DefWindowProc(window, message, wparam, lparam);
}

// The second copy finds the first copy's window by its class and brings it to the front:
// topmost, restored from its icon.
TEST_F(InstanceTest, SecondCopyBringsTheFirstToTheFront) {
    ASSERT_FALSE(PreviousInstance("quorvane"));
    WindowClass keypad_class;
    keypad_class.proc = KeypadProc;
    keypad_class.name = "Quorvane";
    ASSERT_EQ(RegisterClass(&keypad_class), 1);
    WindowHandle keypad =
        CreateWindow("Quorvane", "Quorvane ver. 1.3a", WS_POPUP | WS_CAPTION | WS_MINIMIZEBOX, 40,
                     40, 300, 200, nullptr, 0);
    ShowWindow(keypad, SW_SHOWMINIMIZED);
    ASSERT_EQ(IsIconic(keypad), 1);
    ASSERT_FALSE(IsTopmost(keypad));

    QProcess second;
    Start(second, "second");
    ServeUntilFinished(second);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(FirstLine(second), "previous=1 found=1 placed=1 iconic=1 restored=1");
    EXPECT_TRUE(IsTopmost(keypad));
    EXPECT_EQ(IsIconic(keypad), 0);
    EXPECT_EQ(IsWindowVisible(keypad), 1);
    DestroyWindow(keypad);
}

// A copy killed outright leaves its socket file; the next start is not blocked by it, and
// a later copy that finds no window of the class does nothing more.
TEST_F(InstanceTest, SocketLeftByAKilledCopyNeverBlocks) {
    QProcess killed;
    Start(killed, "hold");
    ASSERT_EQ(FirstLine(killed), "previous=0");
    kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    ASSERT_TRUE(killed.waitForFinished(5000));
    ASSERT_EQ(Sockets().size(), 1); // left behind

    EXPECT_FALSE(PreviousInstance("quorvane"));
    QProcess second;
    Start(second, "second");
    ServeUntilFinished(second);
    EXPECT_EQ(FirstLine(second), "previous=1 found=0 placed=0 iconic=0 restored=0");
}

// Copies started side by side: exactly one of them is the running copy.
TEST_F(InstanceTest, OneOfManyStartsWins) {
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 6; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        Start(*copies.back(), "hold");
    }
    int first = 0;
    for (auto& copy : copies) {
        const QByteArray line = FirstLine(*copy);
        EXPECT_TRUE(line == "previous=0" || line == "previous=1") << line.constData();
        first += line == "previous=0";
    }
    EXPECT_EQ(first, 1);
    for (auto& copy : copies) {
        copy->kill();
        copy->waitForFinished(5000);
    }
}

// Each user and display has its own copy: another display is another place.
TEST_F(InstanceTest, AnotherDisplayIsAnotherPlace) {
    ASSERT_FALSE(PreviousInstance("quorvane"));
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    QProcess other;
    Start(other, "hold");
    EXPECT_EQ(FirstLine(other), "previous=0");
    other.kill();
    other.waitForFinished(5000);
    EXPECT_EQ(Sockets().size(), 2);
}

// The running copy answers each whole line in order, however the lines arrive, also when
// the later copy reads the answers only late; at a line that is not a request, or longer
// than any request, it closes the connection without acting on anything more.
TEST_F(InstanceTest, RunningCopyAnswersLineByLine) {
    ASSERT_FALSE(PreviousInstance("quorvane"));
    WindowClass keypad_class;
    keypad_class.proc = KeypadProc;
    keypad_class.name = "Quorvane";
    RegisterClass(&keypad_class);
    WindowHandle keypad = CreateWindow("Quorvane", "Quorvane ver. 1.3a", WS_POPUP | WS_CAPTION, 40,
                                       40, 300, 200, nullptr, 0);
    const QByteArray find = "FIND\tQuorvane\t\t\n";
    struct Case {
        const char* what;
        std::vector<QByteArray> parts;
        QByteArray answers;
    };
    const Case cases[] = {
        {"several in one send",
         {find + "ISICONIC\tQuorvane\t\t\n" + "FIND\tOther\t\t\n"},
         "1\n0\n0\n<closed>"},
        {"one split over sends",
         {"FIND\tQuor", "vane\t=Quorvane ver. 1.3a", "\t\n"},
         "1\n<closed>"},
        {"more answers than the socket holds",
         {find.repeated(3000)},
         QByteArray("1\n").repeated(3000) + "<closed>"},
        {"a bad line, then a good one", {find + "RUN\tQuorvane\t\t\n" + find}, "1\n<closed>"},
        {"a line too long, unended", {QByteArray(kMaxRequestLine + 1, 'F')}, "<closed>"},
        {"a line too long, ended",
         {"FIND\tQuorvane\t=" + QByteArray(kMaxRequestLine, 'x') + "\t\n" + find},
         "<closed>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Exchange(c.parts), c.answers) << c.what;
    DestroyWindow(keypad);
}

// The helper's processor time so far, in clock ticks, and the files it holds open.
long ProcessorTicks(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1; // utime, stime
}
qsizetype OpenFiles(qint64 pid) {
    return QDir(QString("/proc/%1/fd").arg(pid))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
        .size();
}

// 1,100 connections that never send a thing, against a running copy that may open 256
// files: it serves a few at a time and lets the idle ones go, so that its loop does not
// spin on refused accepts, its files stay free for its own use, and a later copy that
// comes meanwhile is still answered.
TEST_F(InstanceTest, IdleConnectionsNeitherSpinTheLoopNorTakeItsFiles) {
    QProcess running;
    running.setChildProcessModifier([] {
        rlimit few{256, 256};
        setrlimit(RLIMIT_NOFILE, &few);
    });
    Start(running, "hold");
    ASSERT_EQ(FirstLine(running), "previous=0");
    const qint64 pid = running.processId();
    sockaddr_un address;
    ASSERT_TRUE(InstanceSocketAddress(
        Sockets().isEmpty() ? QString() : runtime.path() + "/" + Sockets()[0], &address));
    std::vector<int> idle;
    for (int i = 0; i < 1100; ++i) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            idle.push_back(fd);
        else
            close(fd);
    }
    EXPECT_GT(idle.size(), 300u);
    QThread::msleep(500);
    const long before = ProcessorTicks(pid);
    QThread::msleep(1000);
    const long used = ProcessorTicks(pid) - before;
    EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 4) << "a quarter of the processor at most";
    EXPECT_LT(OpenFiles(pid), 64);

    QProcess second;
    Start(second, "second");
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(FirstLine(second), "previous=1 found=1 placed=1 iconic=0 restored=0");

    // Every idle connection is let go within the idle time.
    std::size_t closed = 0;
    QElapsedTimer waited;
    waited.start();
    while (closed < idle.size() && waited.elapsed() < 10000) {
        closed = 0;
        for (int fd : idle) {
            char byte;
            closed += recv(fd, &byte, 1, MSG_PEEK) == 0;
        }
        QThread::msleep(100);
    }
    EXPECT_EQ(closed, idle.size());
    for (int fd : idle)
        close(fd);
    running.kill();
    running.waitForFinished(5000);
}

// The running copy acts only on well-formed requests.
TEST(InstanceProtocolTest, RequestsAreCheckedLineByLine) {
    RemoteRequest request;
    request.operation = RemoteOperation::SetWindowPos;
    request.class_name = "Quorvane";
    request.numbers = {2, 0, 0, 0, 0, 0x23}; // topmost; shown, neither moved nor sized
    const QByteArray line = FormatRequest(request);
    RemoteRequest parsed;
    ASSERT_TRUE(ParseRequest(line.chopped(1), &parsed));
    EXPECT_EQ(parsed.operation, RemoteOperation::SetWindowPos);
    EXPECT_EQ(parsed.class_name, "Quorvane");
    EXPECT_FALSE(parsed.has_caption);
    EXPECT_EQ(parsed.numbers, request.numbers);

    for (const char* good : {"FIND\tQuorvane\t\t", "FIND\tQuorvane\t=Quorvane ver. 1.3a\t",
                             "SHOWWINDOW\tQuorvane\t\t4"})
        EXPECT_TRUE(ParseRequest(good, &parsed)) << good;
    for (const char* bad : {"", "FIND", "FIND\tQuorvane\t\t1", "FIND\t\t\t", "RUN\tQuorvane\t\t",
                            "ISICONIC\tQuorvane\tx\t", "SHOWWINDOW\tQuorvane\t\t4 4",
                            "SHOWWINDOW\tQuorvane\t\t99999999999", "SHOWWINDOW\tQuor\x01vane\t\t4",
                            "FIND\tQuorvane\t\t\textra"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseRequest(bad, &parsed));
    }
}

// A request carries the numbers the protocol was made with, whatever the platform's own
// numbers for these names are: copies of other versions still understand each other.
TEST(InstanceProtocolTest, NumbersAreTheProtocolsOwn) {
    const struct {
        int ours;
        long wire;
    } places[] = {{HWND_TOP, 0}, {HWND_BOTTOM, 1}, {HWND_TOPMOST, 2}, {HWND_NOTOPMOST, 3}},
      commands[] = {
          {SW_HIDE, 0},    {SW_SHOWNORMAL, 1}, {SW_SHOWMINIMIZED, 2},   {SW_SHOW, 3},
          {SW_RESTORE, 4}, {SW_MINIMIZE, 6},   {SW_SHOWMINNOACTIVE, 7}, {SW_SHOWNOACTIVATE, 8}};
    for (const auto& c : places) {
        EXPECT_EQ(ZOrderToWire(c.ours), c.wire);
        EXPECT_EQ(ZOrderFromWire(c.wire), c.ours);
    }
    for (const auto& c : commands) {
        EXPECT_EQ(ShowCommandToWire(c.ours), c.wire);
        EXPECT_EQ(ShowCommandFromWire(c.wire), c.ours);
    }
    const struct {
        unsigned ours;
        long wire;
    } flags[] = {{SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE, 0x23},
                 {SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_HIDEWINDOW, 0x5C},
                 {0, 0}};
    for (const auto& c : flags) {
        EXPECT_EQ(PlacementFlagsToWire(c.ours), c.wire);
        EXPECT_EQ(PlacementFlagsFromWire(c.wire), c.ours);
    }
    // Numbers without a meaning in the protocol are refused, not taken for another.
    EXPECT_EQ(ZOrderFromWire(-1), std::nullopt);
    EXPECT_EQ(ShowCommandFromWire(5), std::nullopt);
    EXPECT_EQ(ShowCommandFromWire(9), std::nullopt);
    EXPECT_EQ(PlacementFlagsFromWire(0x80), std::nullopt);
    EXPECT_EQ(PlacementFlagsFromWire(-1), std::nullopt);
}

} // namespace
