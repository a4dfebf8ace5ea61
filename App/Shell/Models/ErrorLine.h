#pragma once

#include "App/Shared/Text/StorageFailure.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quillmark {

class FocusModel;

/**
 * A window's error line: the sentence of the last operation of the window that failed, until an
 * operation of the same kind succeeds. A window made anew starts with an empty line, so reopening
 * clears it; a line shows only the operations its window follows. Main thread only.
 */
class ErrorLine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A window model owns its error line")
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)

public:
    explicit ErrorLine(QObject *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }

    /** Shows `sentence` as the failure of `action`. */
    void fail(StorageAction action, const QString &sentence);
    /** `action` succeeded: clears the line when it shows a failure of that action. */
    void succeed(StorageAction action);
    /** Shows what FocusModel reports of these actions (FocusModel::writeFinished). */
    void follow(FocusModel &focus, const QList<StorageAction> &actions);

Q_SIGNALS:
    void textChanged();

private:
    void setText(const QString &text);

    QString m_text;
    std::optional<StorageAction> m_failed;
};

} // namespace quillmark
