#include "App/Platform/RegularFile.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmark::RegularFile {

namespace {
bool isSmallRegular(const struct stat &info, qint64 maxBytes)
{
    return S_ISREG(info.st_mode) && info.st_size <= maxBytes;
}
} // namespace

std::optional<QByteArray> read(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: opening a device can have effects of its own.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !isSmallRegular(info, maxBytes))
        return std::nullopt;
    // Non-blocking, and checked again on what was opened: the name may have been swapped for a
    // FIFO in between, whose open would wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &info) != 0 || !isSmallRegular(info, maxBytes))
        return std::nullopt;

    // One byte more than allowed tells a file that grew since.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes)
        return std::nullopt;
    bytes.truncate(total);
    return bytes;
}

} // namespace quillmark::RegularFile
