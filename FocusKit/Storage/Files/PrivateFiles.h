#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

/** Files and folders that hold the user's own data (the database, the settings with the browser
    grants): readable by the user alone, whatever the umask. What another user owns is never changed. */
namespace focuskit::PrivateFiles {

/** Why a folder or file cannot hold the user's private data. */
struct Unfit
{
    enum class Reason {
        cannotCreate, ///< it is missing and cannot be made (`error`), or it is no folder
        otherOwner,   ///< another user (`owner`) owns it: they could read, replace or delete what it holds
        openToOthers, ///< the user's own, but other users may open it and its mode cannot be changed (`error`)
    };
    Reason reason = Reason::cannotCreate;
    int error = 0;
    uint owner = 0;
};

/** Makes each missing folder of the absolute `path`, the last one included, with mode 0700,
    whatever the umask: a new ~/.config must not let others plant files in it. 0, or the errno
    of the first folder that could not be made. */
[[nodiscard]] int makeFolders(const QByteArray &path);

/** Makes `folder` exist and private: missing folders along its path are made as makeFolders()
    does. An existing one (a link is followed) must be the user's own and is set to 0700 when it is
    not. Returns why it cannot hold private data; none when it can. */
[[nodiscard]] std::optional<Unfit> ensureFolder(const QString &folder);

/** What keeps `path` from holding private data, as the end of a sentence for the user ("the
    folder belongs to another user (bob)"); a link is named with where it leads. */
[[nodiscard]] QString describe(const QString &path, const Unfit &unfit);

/** Creates `path` empty with mode 0600 when it is missing. False, with errno set, when it neither
    exists nor can be created. */
[[nodiscard]] bool ensureFile(const QString &path);

/** Takes every permission of group and others from `path` when it is a regular file the user owns,
    so a file made stricter by hand (write-protected) stays so. Nothing happens to anything else. */
void tighten(const QString &path);

/** Writes `bytes` to `path` whole, for what the program keeps beside the database at its end: a
    new private file (0600) renamed over what is there, so a link at the path is replaced, never
    followed, and a crash leaves the old file or the new one. False when it could not be written;
    the path is then as it was. */
[[nodiscard]] bool replaceWhole(const QString &path, const QByteArray &bytes);

/** The JSON object with this `format` number kept at `path` (replaceWhole), read without
    following a link; none when nothing is there. Throws DecodingError ("<path> holds no <what>
    (<why>)"), leaving the file as it is, when it cannot be read or holds no such object. */
[[nodiscard]] std::optional<QJsonObject> readKept(const QString &path, int format, const QString &what);

/** Removes the file at `path` (never what a link there points to); true when nothing is left. */
bool removeFile(const QString &path);

} // namespace focuskit::PrivateFiles
