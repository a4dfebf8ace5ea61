#include "App/Ship/CargoShipScene.h"

#include "App/Ship/ShipDrawing.h"

#include <algorithm>
#include <cmath>

namespace quillmark::CargoShipScene {

int capacity(bool hasRunning)
{
    return hasRunning ? slotCount - 1 : slotCount;
}

int capacity(const std::optional<focuskit::Session> &running)
{
    return capacity(running.has_value());
}

QPointF slotOrigin(int slot)
{
    const int column = slot % slotsPerRow;
    const int row = slot / slotsPerRow + 1;
    return {104.0 + 22 * column, 100.0 - 24 * row};
}

int visibleCount(qsizetype sessionCount, bool hasRunning)
{
    return int(std::clamp<qsizetype>(sessionCount, 0, capacity(hasRunning)));
}

std::optional<int> loadingSlot(qsizetype sessionCount, bool hasRunning)
{
    if (!hasRunning)
        return std::nullopt;
    return visibleCount(sessionCount, true);
}

Fit fit(const QSizeF &offered)
{
    const double scale = std::min(offered.width() / ShipDrawing::designWidth,
                                  offered.height() / ShipDrawing::designHeight);
    if (!(scale > 0) || !std::isfinite(scale))
        return {};
    return {scale, {(offered.width() - ShipDrawing::designWidth * scale) / 2,
                    (offered.height() - ShipDrawing::designHeight * scale) / 2}};
}

double cubeQuality(const focuskit::Session &session)
{
    return session.focusQuality().value_or(0);
}

} // namespace quillmark::CargoShipScene
