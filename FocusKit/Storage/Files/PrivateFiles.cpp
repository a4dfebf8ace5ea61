#include "FocusKit/Storage/Files/PrivateFiles.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QDir>
#include <QJsonDocument>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace focuskit::PrivateFiles {

namespace {
bool ownStat(const QByteArray &name, struct stat &info)
{
    return ::stat(name.constData(), &info) == 0 && info.st_uid == ::geteuid();
}

QString userName(uint uid)
{
    struct passwd entry {};
    struct passwd *found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(uid_t(uid), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QStringLiteral("user id %1").arg(uid);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}
} // namespace

int makeFolders(const QByteArray &path)
{
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray folder = end < 0 ? path : path.left(end);
        if (!folder.isEmpty() && ::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (end < 0)
            return 0;
    }
}

std::optional<Unfit> ensureFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(folder));
    if (const int error = makeFolders(name))
        return Unfit{Unfit::Reason::cannotCreate, error};
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return Unfit{Unfit::Reason::cannotCreate, errno};
    if (!S_ISDIR(info.st_mode))
        return Unfit{Unfit::Reason::cannotCreate, ENOTDIR};
    // A link into another user's folder, or a folder someone made for us: its owner could read,
    // replace or delete everything written there.
    if (info.st_uid != ::geteuid())
        return Unfit{Unfit::Reason::otherOwner, 0, uint(info.st_uid)};
    // made by an earlier build, by hand or under a lax umask, it may be open to others
    if ((info.st_mode & 0777) != 0700 && ::chmod(name.constData(), 0700) != 0 && (info.st_mode & 0077) != 0)
        return Unfit{Unfit::Reason::openToOthers, errno};
    return std::nullopt;
}

QString describe(const QString &path, const Unfit &unfit)
{
    const QFileInfo info(path);
    const QString named = info.isSymLink()
        ? QStringLiteral("%1 (a link to %2)").arg(QDir::toNativeSeparators(path),
                                                  QDir::toNativeSeparators(info.canonicalFilePath()))
        : QDir::toNativeSeparators(path);
    switch (unfit.reason) {
    case Unfit::Reason::cannotCreate:
        return QStringLiteral("%1 cannot be made (%2)").arg(named, QString::fromLocal8Bit(std::strerror(unfit.error)));
    case Unfit::Reason::otherOwner:
        return QStringLiteral("%1 belongs to another user (%2)").arg(named, userName(unfit.owner));
    case Unfit::Reason::openToOthers:
        return QStringLiteral("other users can open %1, and its permissions cannot be changed (%2)")
            .arg(named, QString::fromLocal8Bit(std::strerror(unfit.error)));
    }
    Q_UNREACHABLE();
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

bool replaceWhole(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray fresh = target + ".new";
    ::unlink(fresh.constData()); // one a crash left
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(fresh.constData(), target.constData()) != 0) {
        ::unlink(fresh.constData());
        return false;
    }
    return true;
}

std::optional<QJsonObject> readKept(const QString &path, int format, const QString &what)
{
    const auto refuse = [&](const QString &why) {
        throw DecodingError(QStringLiteral("%1 holds no %2 (%3)").arg(path, what, why));
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        refuse(QString::fromLocal8Bit(std::strerror(errno)));
    }
    QByteArray bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        bytes.append(buffer, n);
    }
    const int readError = errno;
    ::close(fd);
    if (n < 0)
        refuse(QString::fromLocal8Bit(std::strerror(readError)));
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError || root.value(QStringLiteral("format")).toInt() != format)
        refuse(QStringLiteral("not written by this build"));
    return root;
}

bool removeFile(const QString &path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

} // namespace focuskit::PrivateFiles
