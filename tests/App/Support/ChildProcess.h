#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark::testsupport {

/**
 * A program a test starts and owns. The destructor stops it (SIGTERM, then SIGKILL after a grace
 * period) and waits for it, so a test leaves nothing running; only this one process is signalled.
 * Should the test process die without running destructors, the kernel sends the program SIGTERM.
 * Its standard error goes to the test's standard error, so a failing helper explains itself.
 */
class ChildProcess
{
public:
    enum class Output {
        read,    // standard output is read by the test with readLine()
        forward, // standard output goes to the test's own
    };

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    /** Starts program; false (see errorString()) when it could not be started. */
    bool start(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
               Output output = Output::read);

    /** The next line of standard output without its line break; none when timeoutMs passed or the
        program ended first. */
    std::optional<QString> readLine(int timeoutMs = 10000);

    /** The folder the next start() runs the program in; the test's own when not set. */
    void setWorkingDirectory(const QString &folder) { m_process.setWorkingDirectory(folder); }

    /** Writes text to the program's standard input; false when it could not be written. */
    bool write(const QString &text);

    /** Stops the program and waits for it; does nothing when it is not running. */
    void stop();

    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] qint64 pid() const;
    [[nodiscard]] QString errorString() const;

private:
    QProcess m_process;
    QString m_program;
};

/** Runs a program to its end (at most timeoutMs) and gives its standard output, or none when it
    failed to start, timed out or exited with a status other than 0. */
std::optional<QString> runProgram(const QString &program, const QStringList &arguments, int timeoutMs = 10000,
                                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

} // namespace quillmark::testsupport
