#include "App/Island/IslandSessionRimItem.h"

namespace quillmark {

void IslandSessionRimItem::setViewModel(IslandViewModel *viewModel)
{
    const bool followed =
        m_feed.follow(*this, viewModel, {&IslandViewModel::progressChanged, &IslandViewModel::driftingChanged}, [this] {
            setProgress(m_feed.viewModel()->progress());
            setDrifting(m_feed.viewModel()->drifting());
        });
    if (followed)
        Q_EMIT viewModelChanged();
}

} // namespace quillmark
