#pragma once

#include "App/Shared/Painted/DeviceArea.h"

#include <QImage>
#include <QObject>
#include <QRectF>

#include <array>
#include <optional>

class QPainter;

namespace quillmark {

namespace Pip {
Q_NAMESPACE
/** Pip's three faces; the island shows happy or drift, sleep is for idle screens elsewhere. */
enum class Mood { happy, drift, sleep };
Q_ENUM_NS(Mood)
} // namespace Pip

/** The width Pip takes at a given height: the 54-wide art plus 4 px of room. */
[[nodiscard]] double pipFrameWidth(double height);

/**
 * Draws Pip, the isometric cube with a face, centred in bounds and scaled to its height (the
 * art is 66 units tall). blinking closes a happy Pip's eyes; it changes nothing in the other moods.
 */
void paintPip(QPainter &painter, const QRectF &bounds, Pip::Mood mood, bool blinking);

/**
 * paintPip, keeping each face it drew for the painter's device area: between blinks and moods a
 * paint is a copy of the same pixels, drawn once.
 */
class PipPicture
{
public:
    void paint(QPainter &painter, const QRectF &bounds, Pip::Mood mood, bool blinking);
    /** The image paint() draws over area, for Pip in bounds; kept until the area or bounds change. */
    [[nodiscard]] const QImage &face(const DeviceArea &area, const QRectF &bounds, Pip::Mood mood, bool blinking);

private:
    std::optional<DeviceArea> m_area;
    QRectF m_bounds;
    // By mood, eyes open and closed.
    std::array<QImage, 6> m_faces;
};

} // namespace quillmark
