#include "tests/App/Support/TestWindow.h"

#include <QDeadlineTimer>

namespace quillmark::testsupport {

bool TestWindow::open(const Options &options)
{
    QStringList arguments{"--instance", options.wmInstance, "--class", options.wmClass};
    if (!options.gtkApplicationId.isEmpty())
        arguments << "--gtk-application-id" << options.gtkApplicationId;
    if (options.netWmPid)
        arguments << "--net-wm-pid" << QString::number(*options.netWmPid);
    if (!options.windowType.isEmpty())
        arguments << "--window-type" << options.windowType;
    if (!options.state.isEmpty())
        arguments << "--state" << options.state;
    m_keys = 0;
    if (!m_process.start(QStringLiteral(QUILLMARK_TEST_WINDOW), arguments))
        return false;
    bool ok = false;
    m_windowId = m_process.readLine().value_or(QString()).toUInt(&ok);
    return ok && m_windowId != 0;
}

void TestWindow::close()
{
    m_process.stop();
    m_windowId = 0;
    m_keys = 0;
}

bool TestWindow::waitForKeys(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_keys < count) {
        const std::optional<QString> line = m_process.readLine(int(deadline.remainingTime()));
        if (!line)
            return false;
        if (*line == QLatin1String("key"))
            ++m_keys;
    }
    return true;
}

} // namespace quillmark::testsupport
