#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillmark::RegularFile {

/** The bytes of `path` when it names a regular file (a link to one counts) of at most `maxBytes`;
    none for anything else: missing, unreadable, larger, or a FIFO, socket or device, which a read
    could wait on for ever. Never waits for a writer: safe on the main thread for names that come
    from outside (desktop entries and the icons they name). */
[[nodiscard]] std::optional<QByteArray> read(const QString &path, qint64 maxBytes);

/** Puts `bytes` at `path` as a new regular file (mode 0644), written beside it under a temporary
    name and renamed over it: whatever was at `path` (a file, or a symbolic link, which is replaced
    and never followed) is replaced whole or not at all. Missing folders on the way are made with
    mode 0700; existing ones are left as they are. The reason in words when it failed (a folder at
    `path`, no space, no permission). */
[[nodiscard]] std::optional<QString> replace(const QString &path, const QByteArray &bytes);

} // namespace quillmark::RegularFile
