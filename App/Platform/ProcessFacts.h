#pragma once

#include <QString>
#include <QStringList>

namespace quillmark {

/** What a process's /proc entry tells about its application; fixed for the life of the process. */
struct ProcessFacts {
    /** Desktop-file IDs that its sandbox names, most certain first; empty when unsandboxed. */
    QStringList sandboxIds;
    /** The name of its executable ("xterm"); empty when it cannot be read. */
    QString executable;

    bool operator==(const ProcessFacts &) const = default;
};

} // namespace quillmark
