#pragma once

#include "FocusKit/Records/Session.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace quillmark::CargoShipScene {

/** Slots on deck: two rows of eleven, the first standing on the deck, the second on the first. */
inline constexpr int slotCount = 22;
inline constexpr int slotsPerRow = 11;
/** How far the cube under the pointer rises, in design points. */
inline constexpr double hoverLift = 2;

/** How many session cubes the ship shows: every slot, less the one the running session's loading
    cube keeps free. */
int capacity(bool hasRunning);
int capacity(const std::optional<focuskit::Session> &running);

/** The top-left corner of the cube in `slot` (0 ... 21) in the 400 × 162 design space. */
QPointF slotOrigin(int slot);

/** How many of `sessionCount` finished sessions get a cube; the rest are not drawn. */
int visibleCount(qsizetype sessionCount, bool hasRunning);

/** The slot of the running session's loading cube, right after the last visible session cube;
    none when nothing runs. */
std::optional<int> loadingSlot(qsizetype sessionCount, bool hasRunning);

/** Where the picture goes in an offered size: scaled to fit with its 400 : 162 proportions kept,
    centred. `origin` is the picture's top-left corner in the offered space. */
struct Fit
{
    double scale = 0;
    QPointF origin;

    bool operator==(const Fit &) const = default;
};
Fit fit(const QSizeF &offered);

/** The quality that lights a session's cube window: focused / (focused + drift), 0 without both. */
double cubeQuality(const focuskit::Session &session);

} // namespace quillmark::CargoShipScene
