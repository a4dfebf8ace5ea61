#include "App/Platform/Session/SingleInstanceLock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quillmark {

SingleInstanceLock::SingleInstanceLock(QString filePath) : m_filePath(std::move(filePath))
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock; the file stays, as removing it could race a newcomer
}

bool SingleInstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    m_error.clear();
    m_holderPid.reset();

    const QByteArray path = QFile::encodeName(m_filePath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = QCoreApplication::translate("SingleInstanceLock", "Cannot open the lock file %1: %2.")
                      .arg(m_filePath, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        char text[32] = {};
        if (::pread(fd, text, sizeof text - 1, 0) > 0) {
            bool ok = false;
            const qint64 pid = QByteArray(text).trimmed().toLongLong(&ok);
            if (ok && pid > 0)
                m_holderPid = pid;
        }
        ::close(fd);
        if (error == EWOULDBLOCK) {
            m_error = m_holderPid
                ? QCoreApplication::translate("SingleInstanceLock",
                                              "Quillmark is already running (process %1). Only one copy can "
                                              "record your activity, so this one will quit.")
                      .arg(*m_holderPid)
                : QCoreApplication::translate("SingleInstanceLock",
                                              "Quillmark is already running. Only one copy can record your "
                                              "activity, so this one will quit.");
        } else {
            m_error = QCoreApplication::translate("SingleInstanceLock", "Cannot lock %1: %2.")
                          .arg(m_filePath, QString::fromLocal8Bit(std::strerror(error)));
        }
        return false;
    }

    // Our pid, for the message the next copy shows; the lock holds even if this write fails.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    [[maybe_unused]] const bool written =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) == pid.size();
    m_fd = fd;
    return true;
}

} // namespace quillmark
