#include "App/Shell/Models/IslandState.h"

#include "App/Shell/Settings/Settings.h"

namespace quillmark {

IslandState::IslandState(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_islandProgressStyle(settings.islandProgressStyle())
{
}

void IslandState::setIslandExpanded(bool expanded)
{
    if (expanded == m_islandExpanded)
        return;
    m_islandExpanded = expanded;
    Q_EMIT islandExpandedChanged();
}

void IslandState::setIslandExpandedHeight(double height)
{
    const bool changed = height != m_islandExpandedHeight; // a NaN on either side is a change
    m_islandExpandedHeight = height;
    if (changed)
        Q_EMIT islandExpandedHeightChanged();
}

void IslandState::setIslandProgressStyle(IslandProgressStyle style)
{
    m_settings.setIslandProgressStyle(style);
    if (style == m_islandProgressStyle)
        return;
    m_islandProgressStyle = style;
    Q_EMIT islandProgressStyleChanged();
}

void IslandState::setIslandProgressStyleText(const QString &text)
{
    if (const std::optional<IslandProgressStyle> style = IslandProgressStyles::parse(text))
        setIslandProgressStyle(*style);
}

void IslandState::setPendingUpdateVersion(const std::optional<QString> &version)
{
    if (version == m_pendingUpdateVersion)
        return;
    m_pendingUpdateVersion = version;
    Q_EMIT pendingUpdateVersionChanged();
}

} // namespace quillmark
