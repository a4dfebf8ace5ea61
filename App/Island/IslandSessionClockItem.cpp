#include "App/Island/IslandSessionClockItem.h"

namespace quillmark {

IslandSessionClockItem::IslandSessionClockItem(QQuickItem *parent)
    : IslandClockItem(parent)
    , m_feed({&IslandViewModel::clockTextChanged, &IslandViewModel::clockToneChanged}, [this](const IslandViewModel &shown) {
        // The font never changes (setting it again does nothing): it is in place before the
        // first text is laid out in it.
        setFont(shown.clockFont());
        setText(shown.clockText());
        setColor(shown.clockColor());
    })
{
}

} // namespace quillmark
