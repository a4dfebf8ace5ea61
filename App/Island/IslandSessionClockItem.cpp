#include "App/Island/IslandSessionClockItem.h"

namespace quillmark {

void IslandSessionClockItem::setViewModel(IslandViewModel *viewModel)
{
    // The clock's font never changes: set once, before the first text is laid out in it.
    if (viewModel)
        setFont(viewModel->clockFont());
    const bool followed =
        m_feed.follow(*this, viewModel, {&IslandViewModel::clockTextChanged, &IslandViewModel::clockToneChanged}, [this] {
            const IslandViewModel &shown = *m_feed.viewModel();
            setText(shown.clockText());
            setColor(shown.clockColor());
        });
    if (followed)
        Q_EMIT viewModelChanged();
}

} // namespace quillmark
