#pragma once

#include <QString>

namespace quillmark {

/** The path of the program a process runs, from its /proc entry (procDir: "/proc/<pid>"); a
    program replaced on disk since it started (an upgrade) keeps its path. Empty when the link
    cannot be read, as for another user's process or one that ended. */
[[nodiscard]] QString processExecutable(const QString &procDir);

} // namespace quillmark
