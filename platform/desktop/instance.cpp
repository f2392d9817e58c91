/*
 * Decides by a file lock which copy is first. The copy that gets the lock starts answering
 * requests on the socket; a later one keeps the socket's path, which RunningCopySocket then
 * returns and which is empty until that happens.
 */
#include "platform/desktop/instance.h"

#include "platform/desktop/instance_protocol.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
QString running_copy_socket;
}

const QString& RunningCopySocket() {
    return running_copy_socket;
}

bool PreviousInstance(const char* program) {
    const QString socket = InstanceSocketPath(program);
    if (socket.isEmpty())
        return false;
    const QByteArray lock = QFile::encodeName(socket.chopped(7) + ".lock"); // ".socket"
    const int fd = open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // The lock is held until this process ends, however it ends: it is never closed.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno.
        const bool held_by_another = errno == EWOULDBLOCK;
        close(fd);
        if (held_by_another)
            running_copy_socket = socket;
        return held_by_another;
    }
    AnswerRemoteRequests(socket);
    return false;
}

} // namespace platform
