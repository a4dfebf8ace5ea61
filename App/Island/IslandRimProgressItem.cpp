#include "App/Island/IslandRimProgressItem.h"

#include <QQuickWindow>

namespace quillmark {

IslandRimProgressItem::IslandRimProgressItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void IslandRimProgressItem::setLook(const RimLook &look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
    Q_EMIT lookChanged();
}

template<typename T>
void IslandRimProgressItem::change(T RimLook::*field, T value)
{
    RimLook look = m_look;
    look.*field = value;
    setLook(look);
}

void IslandRimProgressItem::setProgress(double progress)
{
    if (progress == m_look.progress)
        return;
    m_look.progress = progress;
    // The whole outline is an upper bound of the rim's length.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    if (rimProgressShowsChange(m_drawnProgress, progress, 2 * (width() + height()) * ratio))
        update();
    Q_EMIT lookChanged();
}

void IslandRimProgressItem::setDrifting(bool drifting) { change(&RimLook::drifting, drifting); }
void IslandRimProgressItem::setCornerRadius(double radius) { change(&RimLook::cornerRadius, radius); }
void IslandRimProgressItem::setLineWidth(double width) { change(&RimLook::lineWidth, width); }

void IslandRimProgressItem::setBottomInset(double inset)
{
    change(&RimLook::bottomInset, inset < 0 ? std::nullopt : std::optional<double>(inset));
}

void IslandRimProgressItem::paint(QPainter *painter)
{
    m_drawnProgress = m_look.progress;
    m_picture.paint(*painter, QRectF(0, 0, width(), height()), m_look);
}

QImage IslandRimProgressItem::heldPicture(const DeviceArea &area)
{
    m_drawnProgress = m_look.progress;
    return m_picture.picture(area, QRectF(0, 0, width(), height()), m_look);
}

} // namespace quillmark
