#include "App/Shell/Models/AppModel.h"

namespace quillmark {

void AppModel::setPendingUpdate(const std::optional<PendingUpdate> &update)
{
    if (update == m_pendingUpdate)
        return;
    m_pendingUpdate = update;
    Q_EMIT pendingUpdateChanged();
}

void AppModel::setUpdateCheckMessage(const std::optional<QString> &message)
{
    if (message == m_updateCheckMessage)
        return;
    m_updateCheckMessage = message;
    Q_EMIT updateCheckMessageChanged();
}

} // namespace quillmark
