#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark {

class DesktopEntryIndex;

/** The user's default application per MIME type, from the XDG mimeapps.list files. */
namespace DefaultApplications {

/**
 * The mimeapps.list files, most important first, as the MIME applications rules order them:
 * for each of $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, $XDG_DATA_HOME/applications and
 * $XDG_DATA_DIRS/applications, the desktop-specific "<desktop>-mimeapps.list" of each desktop in
 * $XDG_CURRENT_DESKTOP (lower case), then "mimeapps.list".
 */
QStringList mimeAppsFiles();

/** The desktop-file ID (without ".desktop") of the default application for mimeType
    ("x-scheme-handler/https"): the first ID listed under [Default Applications] in the first
    file that names one installed in index. None when no file names an installed one. */
std::optional<QString> defaultFor(const QString &mimeType, const DesktopEntryIndex &index,
                                  const QStringList &files = mimeAppsFiles());

} // namespace DefaultApplications
} // namespace quillmark
