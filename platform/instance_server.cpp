// The running copy's side: the requests of later copies, done on its own windows.
#include "platform/instance_protocol.h"
#include "platform/placement.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

namespace {

// The window is looked up afresh for each request, so one closed in the meantime gives 0 and no
// stale handle is kept.
long Answer(const RemoteRequest& request) {
    WindowHandle window = FindWindow(request.class_name.constData(),
                                     request.has_caption ? request.caption.constData() : nullptr);
    if (!window)
        return 0;
    // SetWindowPos needs six numbers and ShowWindow one; the count must hold before the request
    // gets here.
    const std::vector<long>& n = request.numbers;
    switch (request.operation) {
    case RemoteOperation::Find:
        return 1;
    case RemoteOperation::SetWindowPos:
        return SetWindowPos(window, static_cast<int>(n[0]), static_cast<int>(n[1]),
                            static_cast<int>(n[2]), static_cast<int>(n[3]), static_cast<int>(n[4]),
                            static_cast<unsigned>(n[5]));
    case RemoteOperation::IsIconic:
        return IsIconic(window);
    case RemoteOperation::ShowWindow:
        return ShowWindow(window, static_cast<int>(n[0]));
    }
    return 0;
}

// Answers the complete lines in order; an unfinished line stays in the socket's buffer until more
// bytes arrive.
void ServeLines(QLocalSocket* client) {
    while (client->canReadLine()) {
        // The extra byte is room for the newline. A longer line comes back cut, without one, and
        // ends the connection.
        const QByteArray line = client->readLine(kMaxRequestLine + 1);
        RemoteRequest request;
        if (!line.endsWith('\n') || !ParseRequest(line.chopped(1), &request)) {
            client->abort();
            return;
        }
        client->write(QByteArray::number(Answer(request)) + '\n');
    }
    if (client->bytesAvailable() > kMaxRequestLine)
        client->abort(); // no request is that long
}

void Welcome(QLocalServer* server) {
    // One signal may stand for several waiting clients, so the queue is emptied.
    while (QLocalSocket* client = server->nextPendingConnection()) {
        // Connected before the check, so that an abort below frees the socket too. deleteLater is
        // needed because ServeLines may abort the client from inside its own signal.
        QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (!PeerIsThisUser(*client)) {
            client->abort();
            continue;
        }
        QObject::connect(client, &QLocalSocket::readyRead, client,
                         [client] { ServeLines(client); });
        // Bytes that arrived before the connect may raise no further signal, so they are served
        // now.
        ServeLines(client);
    }
}

} // namespace

// removeServer does not ask whether a live copy still listens at the path, so the caller must
// already know that it is the only one.
void AnswerRemoteRequests(const QString& socket_path) {
    // Made with the application and gone with it, taking its socket file along.
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socket_path); // left behind by a copy that crashed
    if (!server->listen(socket_path)) {
        // The program runs on without a socket; later copies then get no answer from it.
        delete server;
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] { Welcome(server); });
}

} // namespace platform
