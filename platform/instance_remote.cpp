// The later copy's side: requests to the running copy, answered at once.
#include "platform/instance_remote.h"

#include "platform/instance_protocol.h"

#include <QLocalSocket>
#include <QThread>

namespace platform {

// Holds no link to the window itself, only the names by which the running copy looks it up again
// at each request.
struct RemoteWindow {
    RemoteRequest names; // class and caption
};

namespace {

// Each successful find overwrites this one record, so a handle from an earlier find then names the
// newer window.
RemoteWindow found_window;
QLocalSocket* connection = nullptr;

// The running copy may have its lock a moment before its socket listens.
QLocalSocket* Connection() {
    if (connection && connection->state() == QLocalSocket::ConnectedState)
        return connection;
    if (RunningCopySocket().isEmpty())
        return nullptr;
    // A socket that lost its connection is replaced by a fresh one; on the first call this deletes
    // null, which does nothing.
    delete connection;
    connection = new QLocalSocket;
    // When connecting is refused at once, the pauses alone make about 2 s; if each try also waits
    // its full 500 ms, the loop takes 12 s.
    for (int attempt = 0; attempt < 20; ++attempt) {
        connection->connectToServer(RunningCopySocket());
        if (connection->waitForConnected(500)) {
            // The peer is checked before anything is written to it, and a failed check ends the
            // tries.
            if (PeerIsThisUser(*connection))
                return connection;
            connection->abort();
            return nullptr;
        }
        connection->abort();
        QThread::msleep(100);
    }
    return nullptr;
}

// One blocking round trip. A lost connection, a timeout and an answer that is no number all give
// 0, the same as a refusal.
long Ask(RemoteRequest request) {
    QLocalSocket* socket = Connection();
    if (!socket)
        return 0;
    socket->write(FormatRequest(request));
    if (!socket->waitForBytesWritten(3000))
        return 0;
    while (!socket->canReadLine()) {
        if (socket->bytesAvailable() > 32 || !socket->waitForReadyRead(3000))
            return 0;
    }
    return socket->readLine(33).trimmed().toLong();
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
    // A null and an empty caption both become empty bytes; this flag keeps them apart for the
    // other side.
    wanted.names.has_caption = caption != nullptr;
    wanted.names.caption = caption ? QByteArray(caption) : QByteArray();
    if (!Ask(Request(&wanted, RemoteOperation::Find, {})))
        return nullptr;
    // Stored only after a positive answer, so a failed find leaves the earlier handle as it was.
    found_window = wanted;
    return &found_window;
}

int SetWindowPos(RemoteWindowHandle window, int insert_after, int x, int y, int cx, int cy,
                 unsigned flags) {
    if (!window)
        return 0;
    // The order of the numbers must match n[0] to n[5] in Answer on the running copy's side.
    return static_cast<int>(Ask(Request(window, RemoteOperation::SetWindowPos,
                                        {insert_after, x, y, cx, cy, static_cast<long>(flags)})));
}

int IsIconic(RemoteWindowHandle window) {
    return window ? static_cast<int>(Ask(Request(window, RemoteOperation::IsIconic, {}))) : 0;
}

int ShowWindow(RemoteWindowHandle window, int command) {
    return window ? static_cast<int>(Ask(Request(window, RemoteOperation::ShowWindow, {command})))
                  : 0;
}

} // namespace platform
