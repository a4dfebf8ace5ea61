#include "App/Ship/CargoFooter.h"

#include <QCoreApplication>

namespace quillmark {

QString cargoFooterText(const CargoFooterState &state)
{
    if (state.hoveredSummary)
        return *state.hoveredSummary;
    if (state.hasSessions)
        return QCoreApplication::translate("DailyShipView", "Gold windows show focus quality · select a cube");
    if (state.hasRunning)
        return QCoreApplication::translate("DailyShipView", "Your session is filling its first cube.");
    if (state.showsToday)
        return QCoreApplication::translate("DailyShipView", "A little focus. Your first cargo.");
    return QCoreApplication::translate("DailyShipView", "No sessions shipped on this day.");
}

} // namespace quillmark
