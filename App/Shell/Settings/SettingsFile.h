#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/** The settings file as it lies on disk, looked at before QSettings reads it: QSettings reads any
    bytes as some keys and rewrites the file with what it made of them. */
namespace SettingsFile {

/** Why the file at `path` cannot be read as the user's settings, in words for a sentence ("it is
    empty", "it is a folder"); none when it reads, or when nothing is there. */
[[nodiscard]] std::optional<QString> unreadableReason(const QString &path);

/** Why nothing can be saved at `path` ("the folder is read-only"), in words for a sentence; none
    when it can. */
[[nodiscard]] std::optional<QString> unsavableReason(const QString &path);

/** Moves what is at `path` (a file, a folder, anything) to "<path>.unreadable-<date>-<time>"
    beside it; its new path, none when it could not be moved. */
[[nodiscard]] std::optional<QString> setAside(const QString &path);

} // namespace SettingsFile
} // namespace quillmark
