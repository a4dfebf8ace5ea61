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

} // namespace quillmark::RegularFile
