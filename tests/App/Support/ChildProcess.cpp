#include "tests/App/Support/ChildProcess.h"

#include <QElapsedTimer>

#include <csignal>
#include <sys/prctl.h>

namespace quillmark::testsupport {

namespace {
constexpr int stopGraceMs = 5000;
}

ChildProcess::~ChildProcess()
{
    stop();
}

bool ChildProcess::start(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment, Output output)
{
    m_program = program;
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(output == Output::read ? QProcess::ForwardedErrorChannel
                                                           : QProcess::ForwardedChannels);
    m_process.setInputChannelMode(QProcess::ManagedInputChannel);
    // A test process that crashes or is killed skips every destructor; its X server and buses
    // must not outlive it all the same.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start();
    return m_process.waitForStarted(stopGraceMs);
}

std::optional<QString> ChildProcess::readLine(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_process.canReadLine()) {
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || m_process.state() != QProcess::Running || !m_process.waitForReadyRead(left)) {
            if (!m_process.canReadLine())
                return std::nullopt;
        }
    }
    return QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

bool ChildProcess::write(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return m_process.write(bytes) == bytes.size() && m_process.waitForBytesWritten(stopGraceMs);
}

void ChildProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(stopGraceMs)) {
        // SIGKILL always ends it, but on a loaded machine maybe seconds later; given up on
        // earlier, it stayed "running" and the next start() of this object failed.
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

bool ChildProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

qint64 ChildProcess::pid() const
{
    return m_process.processId();
}

QString ChildProcess::errorString() const
{
    return m_program + QStringLiteral(": ") + m_process.errorString();
}

std::optional<QString> runProgram(const QString &program, const QStringList &arguments, int timeoutMs,
                                  const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return std::nullopt;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace quillmark::testsupport
