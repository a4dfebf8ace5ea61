#include "tests/App/Support/CapturedLog.h"

namespace quillmark::testsupport {

namespace {

CapturedLog *current = nullptr;

} // namespace

CapturedLog::CapturedLog()
{
    Q_ASSERT(!current);
    current = this;
    m_previous = qInstallMessageHandler(&CapturedLog::record);
}

CapturedLog::~CapturedLog()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

QStringList CapturedLog::linesStartingWith(const QString &prefix) const
{
    QStringList lines;
    for (const QString &message : m_messages) {
        if (message.startsWith(prefix))
            lines.append(message);
    }
    return lines;
}

void CapturedLog::record(QtMsgType, const QMessageLogContext &, const QString &message)
{
    current->m_messages.append(message);
}

} // namespace quillmark::testsupport
