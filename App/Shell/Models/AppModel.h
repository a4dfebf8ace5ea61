#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <optional>

namespace quillmark {

/** An update that was found and not yet attended to: its display version ("2.1"). */
struct PendingUpdate
{
    QString version;

    bool operator==(const PendingUpdate &) const = default;
};

/**
 * The application-wide state the settings window shows about updates: the pending update, and the
 * answer to the last check the user asked for ("nothing newer", or why the check failed). Written
 * by the update checker. Notifies only on a real change. Main thread only.
 */
class AppModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates its model")
    Q_PROPERTY(QString pendingUpdateVersion READ pendingUpdateVersion NOTIFY pendingUpdateChanged FINAL)
    Q_PROPERTY(QString updateCheckMessage READ updateCheckMessageText NOTIFY updateCheckMessageChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] const std::optional<PendingUpdate> &pendingUpdate() const { return m_pendingUpdate; }
    /** The pending update's version; empty without one. */
    [[nodiscard]] QString pendingUpdateVersion() const { return m_pendingUpdate ? m_pendingUpdate->version : QString(); }
    /** The outcome of the last requested check, when it opened no page; none before one. */
    [[nodiscard]] const std::optional<QString> &updateCheckMessage() const { return m_updateCheckMessage; }
    [[nodiscard]] QString updateCheckMessageText() const { return m_updateCheckMessage.value_or(QString()); }

    void setPendingUpdate(const std::optional<PendingUpdate> &update);
    void setUpdateCheckMessage(const std::optional<QString> &message);

Q_SIGNALS:
    void pendingUpdateChanged();
    void updateCheckMessageChanged();

private:
    std::optional<PendingUpdate> m_pendingUpdate;
    std::optional<QString> m_updateCheckMessage;
};

} // namespace quillmark
