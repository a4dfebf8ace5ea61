#include "App/Island/IslandSessionRimItem.h"

namespace quillmark {

IslandSessionRimItem::IslandSessionRimItem(QQuickItem *parent)
    : IslandRimProgressItem(parent)
    , m_feed({&IslandViewModel::progressChanged, &IslandViewModel::driftingChanged}, [this](const IslandViewModel &shown) {
        setProgress(shown.progress());
        setDrifting(shown.drifting());
    })
{
}

} // namespace quillmark
