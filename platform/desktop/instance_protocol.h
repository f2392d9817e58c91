// Inside platform/ only: the running copy's socket, and the requests it answers. One
// request a line, "<operation>\t<class>\t<caption>\t<numbers separated by blanks>", one
// answer a line, a decimal number. Lines are short and checked before anything is done.
// Z-order places, placement flags and show commands travel as the protocol's own numbers
// (instance_numbers.h).
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/un.h>
#include <vector>

namespace platform {

enum class RemoteOperation { Find, SetWindowPos, IsIconic, ShowWindow };

struct RemoteRequest {
    RemoteOperation operation = RemoteOperation::Find;
    QByteArray class_name;
    QByteArray caption; // empty: any caption
    bool has_caption = false;
    std::vector<long> numbers;
};

inline constexpr int kMaxRequestLine = 512;

QByteArray FormatRequest(const RemoteRequest& request);
// False for a line that is not a well-formed request.
bool ParseRequest(const QByteArray& line, RemoteRequest* request);

// The socket's path for this user, display and program; empty when the private
// directory cannot be had.
QString InstanceSocketPath(const char* program);
// The address of the socket at that path; false when the path is too long for one.
bool InstanceSocketAddress(const QString& socket_path, sockaddr_un* address);
// True when the process at the other end of the connected socket is of this user.
bool PeerIsThisUser(int socket);

// Serves the requests of later copies on the listening socket (made by the claim).
void AnswerRemoteRequests(const QString& socket_path);
// The path of the running copy's socket found by the last PreviousInstance; empty if none.
const QString& RunningCopySocket();

} // namespace platform
