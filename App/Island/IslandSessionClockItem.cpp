#include "App/Island/IslandSessionClockItem.h"

namespace quillmark {

void IslandSessionClockItem::setViewModel(IslandViewModel *viewModel)
{
    const bool followed = m_feed.follow(*this, viewModel, {&IslandViewModel::clockTextChanged, &IslandViewModel::clockToneChanged},
                                        [this] {
                                            const IslandViewModel &shown = *m_feed.viewModel();
                                            setFont(shown.clockFont());
                                            setText(shown.clockText());
                                            setColor(shown.clockColor());
                                        });
    if (followed)
        Q_EMIT viewModelChanged();
}

} // namespace quillmark
