#pragma once

#include <QString>

/** Files and folders that hold the user's own data (the database, the settings with the browser
    grants): readable by the user alone, whatever the umask. What another user owns is never changed. */
namespace focuskit::PrivateFiles {

/** Makes `folder` exist: a new one (its missing parents as usual) gets mode 0700, an existing one the
    user owns is set to 0700. False when it neither exists nor can be created. */
[[nodiscard]] bool ensureFolder(const QString &folder);

/** Creates `path` empty with mode 0600 when it is missing. False, with errno set, when it neither
    exists nor can be created. */
[[nodiscard]] bool ensureFile(const QString &path);

/** Takes every permission of group and others from `path` when it is a regular file the user owns,
    so a file made stricter by hand (write-protected) stays so. Nothing happens to anything else. */
void tighten(const QString &path);

} // namespace focuskit::PrivateFiles
