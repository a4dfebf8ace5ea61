#include "App/Ship/CoinsPanel.h"

#include "App/Shared/Text/CountText.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillmark::CoinsPanel {

QString coinsText(qint64 coins, const QLocale &locale)
{
    return countText("DailyShipView", "%1 coin", "%1 coins", coins).arg(locale.toString(coins));
}

QString coinsWord(qint64 coins)
{
    return countText("DailyShipView", "coin", "coins", coins);
}

QString dayListSummary(qint64 coins, qsizetype sessions, const QLocale &locale)
{
    return coinsText(coins, locale) + QStringLiteral(" · ")
         + countText("DailyShipView", "%n session", "%n sessions", sessions);
}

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
