#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>

namespace quillmark {

class FocusCoordinator;
class Settings;

/**
 * "Delete everything" of the Privacy pane: the confirmation flag and the outcome line.
 *
 * The coordinator deletes (FocusCoordinator::deleteEverything: on a worker, tracking off) while the
 * line says "Deleting…"; then it says "Deleted.", that only the compaction failed, or, when nothing
 * was erased (tracking then is as before), "Couldn't delete …". Main thread only; nothing throws.
 */
class SettingsDataActionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window creates it")
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged FINAL)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool resultFailed READ resultFailed NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged FINAL)

public:
    using CoordinatorLookup = std::function<FocusCoordinator *()>;

    static QString nothingToDeleteText();
    static QString deletedText();
    static QString deletingText();

    SettingsDataActionsModel(Settings &settings, CoordinatorLookup coordinator, QObject *parent = nullptr);

    [[nodiscard]] bool confirming() const { return m_confirming; }
    void setConfirming(bool on);
    /** The outcome of the last delete; empty before the first. */
    [[nodiscard]] QString result() const { return m_result; }
    /** The last delete failed, or erased records may remain in the file: the line is a warning. */
    [[nodiscard]] bool resultFailed() const { return m_resultFailed; }

    /** A delete this model started is still running. */
    [[nodiscard]] bool deleting() const { return m_deleting; }

    /** Closes the confirmation and starts the delete; nothing while one runs. */
    Q_INVOKABLE void deleteEverything();

Q_SIGNALS:
    void confirmingChanged();
    void resultChanged();
    void deletingChanged();

private:
    void eraseEnded(const std::exception_ptr &failure);
    void setResult(const QString &text, bool failed = false);
    void setDeleting(bool on);

    Settings &m_settings;
    CoordinatorLookup m_coordinator;
    bool m_confirming = false;
    QString m_result;
    bool m_resultFailed = false;
    bool m_deleting = false;
};

} // namespace quillmark
