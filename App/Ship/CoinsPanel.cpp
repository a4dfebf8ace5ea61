#include "App/Ship/CoinsPanel.h"

#include "App/Shared/Text/CountText.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillmark::CoinsPanel {

QString shippedText(qsizetype count)
{
    return countText("DailyShipView", "%n cube shipped", "%n cubes shipped", count);
}

std::optional<QString> overflowNote(qsizetype count, int capacity)
{
    if (count <= capacity)
        return std::nullopt;
    return QCoreApplication::translate("DailyShipView", "+%1 more · explore all").arg(count - capacity);
}

int dayListHeight(qsizetype count)
{
    constexpr int rowHeight = 47;
    constexpr int maximumHeight = 280;
    return int(std::min<qsizetype>(count * rowHeight, maximumHeight));
}

} // namespace quillmark::CoinsPanel
