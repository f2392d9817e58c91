/*
 * Turns requests to the running copy into text lines and back, and settles where the two copies
 * meet. FormatRequest and ParseRequest share one table of operations, so a name or its count of
 * numbers changes for both at once. The socket path is built from a private directory, the
 * program, the user and the display; copies must compute it alike to find each other.
 * InstanceSocketAddress then fits that path into a socket address, and PeerIsThisUser checks who
 * is at the other end once connected.
 */
#include "platform/desktop/instance_protocol.h"

#include <QByteArrayList>
#include <QDir>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct OperationName {
    RemoteOperation operation;
    const char* name;
    // How many numbers the operation carries; ParseRequest refuses any other count, so code that
    // has a parsed request may index them unchecked.
    std::size_t numbers;
};
constexpr OperationName kOperations[] = {
    {RemoteOperation::Find, "FIND", 0},
    {RemoteOperation::SetWindowPos, "SETWINDOWPOS", 6},
    {RemoteOperation::IsIconic, "ISICONIC", 0},
    {RemoteOperation::ShowWindow, "SHOWWINDOW", 1},
};

// Control characters are refused, as tab and newline separate fields and lines. Bytes from 0x80
// pass, so UTF-8 is kept.
bool IsPlainText(const QByteArray& text) {
    if (text.size() > 255)
        return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

// A directory of this user's that no one else may enter or write to.
bool IsPrivateDirectory(const QByteArray& path) {
    struct stat status;
    // lstat does not follow a symbolic link, so a link to a directory fails here. Mode 0700
    // passes, 0750 does not.
    return lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

QByteArray PrivateDirectory() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateDirectory(runtime))
        return runtime;
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/quorvane-" +
                           QByteArray::number(static_cast<qulonglong>(getuid()));
    // A directory that exists already is accepted here, but the check below still decides whether
    // it is private to this user.
    if (mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateDirectory(own) ? own : QByteArray();
}

QByteArray DisplayName() {
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return "nodisplay";
    // A slash would split the file name, so it too becomes an underscore: ":0" gives "_0".
    for (char& c : display)
        if (!(QChar::isLetterOrNumber(static_cast<unsigned char>(c)) || c == '.' || c == '-'))
            c = '_';
    return display.left(64);
}

} // namespace

QByteArray FormatRequest(const RemoteRequest& request) {
    QByteArray line;
    for (const OperationName& known : kOperations)
        if (known.operation == request.operation)
            line = known.name;
    line += '\t' + request.class_name + '\t';
    // The '=' tells an empty caption ("=") from no caption at all (an empty field), which matches
    // any window of the class.
    if (request.has_caption)
        line += '=' + request.caption;
    line += '\t';
    for (std::size_t i = 0; i < request.numbers.size(); ++i)
        line += (i ? " " : "") + QByteArray::number(request.numbers[i]);
    return line + '\n';
}

bool ParseRequest(const QByteArray& line, RemoteRequest* request) {
    const QByteArrayList fields = line.split('\t');
    if (fields.size() != 4)
        return false;
    const OperationName* known = nullptr;
    for (const OperationName& operation : kOperations)
        if (fields[0] == operation.name)
            known = &operation;
    if (!known || fields[1].isEmpty() || !IsPlainText(fields[1]) || !IsPlainText(fields[2]))
        return false;
    if (!fields[2].isEmpty() && !fields[2].startsWith('='))
        return false;
    RemoteRequest parsed;
    parsed.operation = known->operation;
    parsed.class_name = fields[1];
    parsed.has_caption = !fields[2].isEmpty();
    parsed.caption = fields[2].mid(1);
    const QByteArrayList numbers = fields[3].split(' ');
    for (const QByteArray& number : numbers) {
        // Splitting an empty field gives one empty piece; skipping it lets FIND arrive with no
        // numbers.
        if (number.isEmpty())
            continue;
        bool ok = false;
        const long value = number.toLong(&ok);
        // Each number must fit an int, since the receiver narrows them to int.
        if (!ok || value < INT_MIN || value > INT_MAX)
            return false;
        parsed.numbers.push_back(value);
    }
    if (parsed.numbers.size() != known->numbers)
        return false;
    *request = parsed;
    return true;
}

QString InstanceSocketPath(const char* program) {
    const QByteArray directory = PrivateDirectory();
    if (directory.isEmpty())
        return {};
    return QFile::decodeName(directory + '/' + QByteArray(program) + '-' +
                             QByteArray::number(static_cast<qulonglong>(getuid())) + '-' +
                             DisplayName() + ".socket");
}

bool InstanceSocketAddress(const QString& socket_path, sockaddr_un* address) {
    const QByteArray path = QFile::encodeName(socket_path);
    *address = {};
    address->sun_family = AF_UNIX;
    // The path must be shorter than sun_path: the byte left over stays zero from the clearing
    // above and ends the string.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

bool PeerIsThisUser(int socket) {
    struct ucred peer;
    // The kernel supplies these credentials, so the peer's user does not rest on anything it
    // sends.
    socklen_t size = sizeof peer;
    return socket >= 0 && getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

} // namespace platform
