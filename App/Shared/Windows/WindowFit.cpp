#include "App/Shared/Windows/WindowFit.h"

#include <algorithm>

namespace quillmark::WindowFit {

QSize fittedSize(QSize wanted, const QRect &available)
{
    const QRect room = available.marginsRemoved(frameAllowance);
    return {std::max(1, std::min(wanted.width(), room.width())), std::max(1, std::min(wanted.height(), room.height()))};
}

QRect placed(QSize size, const QRect &available)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(available.marginsRemoved(frameAllowance).center());
    return frame;
}

} // namespace quillmark::WindowFit
