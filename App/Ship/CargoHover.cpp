#include "App/Ship/CargoHover.h"

namespace quillmark {

bool CargoHover::enter(const QString &sessionId)
{
    return setHoveredId(sessionId);
}

bool CargoHover::exit(const QString &sessionId)
{
    if (m_hoveredId != sessionId)
        return false;
    return setHoveredId(std::nullopt);
}

bool CargoHover::setSessionIds(const QStringList &sessionIds)
{
    const bool changed = m_sessionIds && *m_sessionIds != sessionIds;
    m_sessionIds = sessionIds;
    return changed && setHoveredId(std::nullopt);
}

bool CargoHover::setHoveredId(std::optional<QString> id)
{
    if (id == m_hoveredId)
        return false;
    m_hoveredId = std::move(id);
    return true;
}

} // namespace quillmark

