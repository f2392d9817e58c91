// The running copy's side: the requests of later copies, done on its own windows. Its
// sockets are served from the message loop, as the session's signals are: a notifier tells
// when one can be read or written, and nothing here ever waits. However many connections
// come, only a few are served at once and an idle one is closed soon, so that they can
// never take the loop's time nor the files the program needs for its own (the save).
#include "platform/desktop/instance_numbers.h"
#include "platform/desktop/instance_protocol.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <list>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A later copy connects, sends a request or two and goes; these bounds are far beyond it.
constexpr std::size_t kMostClients = 8; // connections served at once
constexpr int kIdleMilliseconds = 2000; // a connection that sends nothing this long goes
constexpr int kAcceptsAtOnce = 32;      // then the loop serves everything else again
constexpr int kPauseWithoutFiles = 250; // out of files: accepting waits this long

// One later copy's connection: the start of a line still to come, and an answer the socket
// has not taken yet (until it has, nothing more is read).
struct Client {
    int fd = -1;
    QByteArray received;
    QByteArray unsent;
    QSocketNotifier* readable = nullptr;
    QSocketNotifier* writable = nullptr;
    QTimer* idle = nullptr;
    bool serving = false; // a request is being done: the connection must stay
};

// The listening socket of one claim and its connections. The notifiers of the connections
// are the listening notifier's children, and all go with the application.
struct Listener {
    QByteArray path;
    int fd = -1;
    QSocketNotifier* incoming = nullptr;
    std::list<Client> clients;
};
std::list<Listener> listeners;

long Answer(const RemoteRequest& request) {
    WindowHandle window = FindWindow(request.class_name.constData(),
                                     request.has_caption ? request.caption.constData() : nullptr);
    if (!window)
        return 0;
    const std::vector<long>& n = request.numbers;
    switch (request.operation) {
    case RemoteOperation::Find:
        return 1;
    case RemoteOperation::SetWindowPos: {
        const std::optional<int> place = ZOrderFromWire(n[0]);
        const std::optional<unsigned> flags = PlacementFlagsFromWire(n[5]);
        if (!place || !flags)
            return 0;
        return SetWindowPos(window, *place, static_cast<int>(n[1]), static_cast<int>(n[2]),
                            static_cast<int>(n[3]), static_cast<int>(n[4]), *flags);
    }
    case RemoteOperation::IsIconic:
        return IsIconic(window);
    case RemoteOperation::ShowWindow: {
        const std::optional<int> command = ShowCommandFromWire(n[0]);
        return command ? ShowWindow(window, *command) : 0;
    }
    }
    return 0;
}

// Each of these is false when the connection is to be closed.

bool Receive(Client& client) {
    char bytes[kMaxRequestLine + 1];
    const ssize_t got = recv(client.fd, bytes, sizeof bytes, 0);
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    client.received.append(bytes, got);
    return got > 0; // nothing: the later copy has gone
}

bool Flush(Client& client) {
    while (!client.unsent.isEmpty()) {
        const ssize_t sent = send(client.fd, client.unsent.constData(),
                                  static_cast<std::size_t>(client.unsent.size()), MSG_NOSIGNAL);
        if (sent < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        client.unsent.remove(0, sent);
    }
    return true;
}

// Answers the whole lines received, in order, for as long as the answers are taken.
bool AnswerLines(Client& client) {
    while (client.unsent.isEmpty()) {
        const qsizetype end = client.received.indexOf('\n');
        if (end < 0)
            return client.received.size() <= kMaxRequestLine; // no request is longer
        RemoteRequest request;
        if (end > kMaxRequestLine || !ParseRequest(client.received.left(end), &request))
            return false;
        client.received.remove(0, end + 1);
        client.unsent = QByteArray::number(Answer(request)) + '\n';
        if (!Flush(client))
            return false;
    }
    return true;
}

void Close(Listener& listener, Client& client) {
    for (QSocketNotifier* notifier : {client.readable, client.writable}) {
        notifier->setEnabled(false);
        notifier->deleteLater(); // it may be the one being served
    }
    client.idle->stop();
    client.idle->deleteLater();
    close(client.fd);
    listener.clients.remove_if([&client](const Client& kept) { return &kept == &client; });
}

// Both notifiers are off while a request is done, since its window procedures may serve
// the message loop again.
void Serve(Listener& listener, Client& client, bool readable) {
    client.readable->setEnabled(false);
    client.writable->setEnabled(false);
    client.serving = true;
    const bool kept = (readable ? Receive(client) : Flush(client)) && AnswerLines(client);
    client.serving = false;
    if (!kept)
        return Close(listener, client);
    client.idle->start();
    client.readable->setEnabled(client.unsent.isEmpty());
    client.writable->setEnabled(!client.unsent.isEmpty());
}

// Room for one more connection: the one served longest ago goes when all places are taken.
// False when every connection is in the middle of a request.
bool MakeRoom(Listener& listener) {
    if (listener.clients.size() < kMostClients)
        return true;
    for (Client& client : listener.clients) {
        if (!client.serving) {
            Close(listener, client);
            return true;
        }
    }
    return false;
}

void Add(Listener& listener, int fd) {
    Client& client = listener.clients.emplace_back();
    client.fd = fd;
    client.readable = new QSocketNotifier(fd, QSocketNotifier::Read, listener.incoming);
    client.writable = new QSocketNotifier(fd, QSocketNotifier::Write, listener.incoming);
    client.writable->setEnabled(false);
    client.idle = new QTimer(listener.incoming);
    client.idle->setSingleShot(true);
    client.idle->setInterval(kIdleMilliseconds);
    QObject::connect(client.readable, &QSocketNotifier::activated, client.readable,
                     [&listener, &client] { Serve(listener, client, true); });
    QObject::connect(client.writable, &QSocketNotifier::activated, client.writable,
                     [&listener, &client] { Serve(listener, client, false); });
    QObject::connect(client.idle, &QTimer::timeout, client.idle, [&listener, &client] {
        if (!client.serving)
            Close(listener, client);
    });
    client.idle->start();
}

// Out of files (EMFILE, ENFILE): the waiting connection stays in the queue and the listening
// notifier would fire at once again; it rests for a moment instead.
void PauseAccepting(Listener& listener) {
    listener.incoming->setEnabled(false);
    QTimer::singleShot(kPauseWithoutFiles, listener.incoming,
                       [&listener] { listener.incoming->setEnabled(true); });
}

void Welcome(Listener& listener) {
    for (int accepted = 0; accepted < kAcceptsAtOnce; ++accepted) {
        const int fd = accept4(listener.fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                PauseAccepting(listener);
            return; // none waiting
        }
        if (!PeerIsThisUser(fd) || !MakeRoom(listener)) {
            close(fd);
            continue;
        }
        Add(listener, fd);
    }
}

// The application has ended: its socket file goes with it.
void Shut(Listener& listener) {
    for (Client& client : listener.clients) {
        client.readable->setEnabled(false);
        client.writable->setEnabled(false);
        client.idle->stop();
        close(client.fd);
    }
    listener.clients.clear();
    close(listener.fd);
    unlink(listener.path.constData());
    listeners.remove_if([&listener](const Listener& kept) { return &kept == &listener; });
}

// A socket listening at the address, which only this user may use; -1 when there is none.
int Listen(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    unlink(address.sun_path); // left behind by a copy that crashed; the lock is ours
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    if (chmod(address.sun_path, 0600) != 0 || listen(fd, SOMAXCONN) != 0) {
        close(fd);
        unlink(address.sun_path);
        return -1;
    }
    return fd;
}

} // namespace

void AnswerRemoteRequests(const QString& socket_path) {
    sockaddr_un address;
    if (!InstanceSocketAddress(socket_path, &address))
        return;
    const int fd = Listen(address);
    if (fd < 0)
        return;
    Listener& listener = listeners.emplace_back();
    listener.path = address.sun_path;
    listener.fd = fd;
    listener.incoming =
        new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(listener.incoming, &QSocketNotifier::activated, listener.incoming,
                     [&listener] { Welcome(listener); });
    QObject::connect(listener.incoming, &QObject::destroyed, [&listener] { Shut(listener); });
}

} // namespace platform
