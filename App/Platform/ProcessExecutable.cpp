#include "App/Platform/ProcessExecutable.h"

#include <QFileInfo>

namespace quillmark {

QString processExecutable(const QString &procDir)
{
    QString target = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
    // The kernel marks a binary replaced on disk (an upgrade while it runs).
    const QLatin1String deleted(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

} // namespace quillmark
