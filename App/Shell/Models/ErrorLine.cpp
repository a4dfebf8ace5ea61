#include "App/Shell/Models/ErrorLine.h"

#include "App/Shell/Models/FocusModel.h"

namespace quillmark {

ErrorLine::ErrorLine(QObject *parent)
    : QObject(parent)
{
}

void ErrorLine::fail(StorageAction action, const QString &sentence)
{
    m_failed = action;
    setText(sentence);
}

void ErrorLine::succeed(StorageAction action)
{
    if (m_failed != action)
        return;
    m_failed.reset();
    setText(QString());
}

void ErrorLine::follow(FocusModel &focus, const QList<StorageAction> &actions)
{
    connect(&focus, &FocusModel::writeFinished, this, [this, actions](StorageAction action, const QString &failure) {
        if (!actions.contains(action))
            return;
        if (failure.isEmpty())
            succeed(action);
        else
            fail(action, failure);
    });
}

void ErrorLine::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

} // namespace quillmark
