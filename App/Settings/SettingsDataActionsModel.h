#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quillmark {

class FocusCoordinator;
class Settings;

/**
 * "Delete everything" of the Privacy pane: the confirmation flag and the outcome line.
 *
 * The delete runs on the main thread and waits for the erase and the compaction. An erase that
 * fails changes nothing and says "Could not delete: …". Once the rows are gone, tracking goes off
 * (stored false, the engine stopped), the permissions, the focus model and the coordinator's
 * open views are read again, also when only the compaction failed, which the line then says.
 * Main thread only; nothing throws.
 */
class SettingsDataActionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window creates it")
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged FINAL)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool resultFailed READ resultFailed NOTIFY resultChanged FINAL)

public:
    using CoordinatorLookup = std::function<FocusCoordinator *()>;

    static const QString nothingToDeleteText;
    static const QString deletedText;

    SettingsDataActionsModel(Settings &settings, CoordinatorLookup coordinator, QObject *parent = nullptr);

    [[nodiscard]] bool confirming() const { return m_confirming; }
    void setConfirming(bool on);
    /** The outcome of the last delete; empty before the first. */
    [[nodiscard]] QString result() const { return m_result; }
    /** The last delete failed, or erased records may remain in the file: the line is a warning. */
    [[nodiscard]] bool resultFailed() const { return m_resultFailed; }

    /** Closes the confirmation and deletes. */
    Q_INVOKABLE void deleteEverything();

Q_SIGNALS:
    void confirmingChanged();
    void resultChanged();

private:
    void setResult(const QString &text, bool failed = false);

    Settings &m_settings;
    CoordinatorLookup m_coordinator;
    bool m_confirming = false;
    QString m_result;
    bool m_resultFailed = false;
};

} // namespace quillmark
