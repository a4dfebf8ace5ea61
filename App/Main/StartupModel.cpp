#include "App/Main/StartupModel.h"

namespace quillmark {

StartupModel::StartupModel(QString databasePath, Action onTryAgain, Action onQuit, QObject *parent)
    : QObject(parent)
    , m_databasePath(std::move(databasePath))
    , m_onTryAgain(std::move(onTryAgain))
    , m_onQuit(std::move(onQuit))
{
}

void StartupModel::showWaiting()
{
    setState(true, QString());
}

void StartupModel::showFailure(const QString &reason)
{
    setState(false, reason);
}

void StartupModel::tryAgain()
{
    if (m_waiting)
        return;
    showWaiting();
    if (m_onTryAgain)
        m_onTryAgain();
}

void StartupModel::quit()
{
    if (m_onQuit)
        m_onQuit();
}

void StartupModel::setState(bool waiting, const QString &reason)
{
    if (waiting == m_waiting && reason == m_reason)
        return;
    m_waiting = waiting;
    m_reason = reason;
    Q_EMIT stateChanged();
}

} // namespace quillmark
