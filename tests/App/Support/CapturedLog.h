#pragma once

#include <QStringList>
#include <QtMessageHandler>

namespace quillmark::testsupport {

/** Keeps every Qt log message of the test while it exists, instead of printing it. One at a time. */
class CapturedLog
{
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;

    [[nodiscard]] const QStringList &messages() const { return m_messages; }
    /** The messages that begin with prefix. */
    [[nodiscard]] QStringList linesStartingWith(const QString &prefix) const;
    void clear() { m_messages.clear(); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace quillmark::testsupport
