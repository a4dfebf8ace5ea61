#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quillmark {

/**
 * The start-up window while the focus interface cannot be built: first, while another program
 * holds the data file, that Quillmark waits for it; then, when it gives up or the file cannot be
 * used at all, why, with "Try again" and "Quit". Main thread only.
 */
class StartupModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes its start-up model")
    Q_PROPERTY(bool waiting READ waiting NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString reason READ reason NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString databasePath READ databasePath CONSTANT FINAL)
    Q_PROPERTY(bool showsPath READ showsPath NOTIFY stateChanged FINAL)

public:
    using Action = std::function<void()>;

    StartupModel(QString databasePath, Action onTryAgain, Action onQuit, QObject *parent = nullptr);

    [[nodiscard]] bool waiting() const { return m_waiting; }
    /** Why the file cannot be used; empty while waiting. */
    [[nodiscard]] QString reason() const { return m_reason; }
    [[nodiscard]] QString databasePath() const { return m_databasePath; }
    /** Whether the page names the data file on a line of its own: not when the reason names it. */
    [[nodiscard]] bool showsPath() const { return m_waiting || !m_reason.contains(m_databasePath); }

    void showWaiting();
    void showFailure(const QString &reason);

    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void stateChanged();

private:
    void setState(bool waiting, const QString &reason);

    QString m_databasePath;
    Action m_onTryAgain;
    Action m_onQuit;
    bool m_waiting = true;
    QString m_reason;
};

} // namespace quillmark
