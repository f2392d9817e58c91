// The later copy's side: requests to the running copy, answered at once. The later copy
// has nothing else to do meanwhile, so it waits for each answer, a few seconds at most.
#include "platform/desktop/instance_remote.h"

#include "platform/desktop/instance_numbers.h"
#include "platform/desktop/instance_protocol.h"

#include <cerrno>
#include <ctime>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

struct RemoteWindow {
    RemoteRequest names; // class and caption
};

namespace {

constexpr int kAnswerWaitMs = 3000;
constexpr int kLongestAnswer = 32;

RemoteWindow found_window;

// The connection to the running copy, and what it sent after the last answer taken.
struct Connection {
    int fd = -1;
    QByteArray received;
};
Connection connection;

void Drop() {
    if (connection.fd >= 0)
        close(connection.fd);
    connection.fd = -1;
    connection.received.clear();
}

// True when the socket became ready for the events within the time.
bool Await(int fd, short events, int ms) {
    pollfd ready = {fd, events, 0};
    int count;
    do
        count = poll(&ready, 1, ms);
    while (count < 0 && errno == EINTR);
    return count > 0;
}

void Pause(long ms) {
    timespec pause = {0, ms * 1000000};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// The running copy may have its lock a moment before its socket listens.
bool Connected() {
    if (connection.fd >= 0)
        return true;
    sockaddr_un address;
    if (RunningCopySocket().isEmpty() || !InstanceSocketAddress(RunningCopySocket(), &address))
        return false;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (!PeerIsThisUser(fd)) {
                close(fd);
                return false;
            }
            connection.fd = fd;
            return true;
        }
        close(fd);
        Pause(100);
    }
    return false;
}

bool SendAll(const QByteArray& line) {
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t sent = send(connection.fd, line.constData() + done,
                                  static_cast<std::size_t>(line.size() - done), MSG_NOSIGNAL);
        if (sent > 0)
            done += sent;
        else if (sent == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
                 !Await(connection.fd, POLLOUT, kAnswerWaitMs))
            return false;
    }
    return true;
}

bool ReceiveLine(QByteArray* line) {
    for (;;) {
        const qsizetype end = connection.received.indexOf('\n');
        if (end >= 0) {
            *line = connection.received.left(end);
            connection.received.remove(0, end + 1);
            return true;
        }
        if (connection.received.size() > kLongestAnswer)
            return false;
        char bytes[kLongestAnswer + 1];
        const ssize_t got = recv(connection.fd, bytes, sizeof bytes, 0);
        if (got > 0)
            connection.received.append(bytes, got);
        else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
                 !Await(connection.fd, POLLIN, kAnswerWaitMs))
            return false;
    }
}

// A connection that failed once is not used again: an answer late to come would be taken
// for the next request's.
long Ask(const RemoteRequest& request) {
    if (!Connected())
        return 0;
    QByteArray answer;
    if (!SendAll(FormatRequest(request)) || !ReceiveLine(&answer)) {
        Drop();
        return 0;
    }
    return answer.trimmed().toLong();
}

RemoteRequest Request(RemoteWindowHandle window, RemoteOperation operation,
                      std::vector<long> numbers) {
    RemoteRequest request = window->names;
    request.operation = operation;
    request.numbers = std::move(numbers);
    return request;
}

} // namespace

RemoteWindowHandle FindRemoteWindow(const char* class_name, const char* caption) {
    RemoteWindow wanted;
    wanted.names.class_name = class_name ? QByteArray(class_name) : QByteArray();
    wanted.names.has_caption = caption != nullptr;
    wanted.names.caption = caption ? QByteArray(caption) : QByteArray();
    if (!Ask(Request(&wanted, RemoteOperation::Find, {})))
        return nullptr;
    found_window = wanted;
    return &found_window;
}

int SetWindowPos(RemoteWindowHandle window, int insert_after, int x, int y, int cx, int cy,
                 unsigned flags) {
    const std::optional<long> place = ZOrderToWire(insert_after);
    const std::optional<long> wire_flags = PlacementFlagsToWire(flags);
    if (!window || !place || !wire_flags)
        return 0;
    return static_cast<int>(
        Ask(Request(window, RemoteOperation::SetWindowPos, {*place, x, y, cx, cy, *wire_flags})));
}

int IsIconic(RemoteWindowHandle window) {
    return window ? static_cast<int>(Ask(Request(window, RemoteOperation::IsIconic, {}))) : 0;
}

int ShowWindow(RemoteWindowHandle window, int command) {
    const std::optional<long> wire_command = ShowCommandToWire(command);
    if (!window || !wire_command)
        return 0;
    return static_cast<int>(Ask(Request(window, RemoteOperation::ShowWindow, {*wire_command})));
}

} // namespace platform
