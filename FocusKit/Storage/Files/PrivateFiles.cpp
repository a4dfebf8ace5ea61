#include "FocusKit/Storage/Files/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace focuskit::PrivateFiles {

namespace {
bool ownStat(const QByteArray &name, struct stat &info)
{
    return ::stat(name.constData(), &info) == 0 && info.st_uid == ::geteuid();
}
} // namespace

bool ensureFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (QFileInfo(folder).isDir()) {
        // made by an earlier build or by hand, it may be open to others
        struct stat info {};
        if (ownStat(name, info) && (info.st_mode & 0777) != 0700)
            ::chmod(name.constData(), 0700);
        return true;
    }
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(folder).isDir();
}

bool ensureFile(const QString &path)
{
    // Created by a library, the file would get 0644 less the umask.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

void tighten(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (ownStat(name, info) && S_ISREG(info.st_mode) && (info.st_mode & 0077) != 0)
        ::chmod(name.constData(), info.st_mode & 0700);
}

} // namespace focuskit::PrivateFiles
