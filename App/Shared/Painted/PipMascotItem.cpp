#include "App/Shared/Painted/PipMascotItem.h"

#include <QMetaEnum>

namespace quillmark {

PipMascotItem::PipMascotItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
    m_blinkTimer.setInterval(blinkIntervalMs);
    connect(&m_blinkTimer, &QTimer::timeout, this, &PipMascotItem::blink);
    connect(this, &QQuickItem::heightChanged, this, &PipMascotItem::frameWidthChanged);
}

QString PipMascotItem::moodText() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Pip::Mood>().valueToKey(int(m_mood)));
}

void PipMascotItem::setMood(const QString &text)
{
    bool known = false;
    const int value = QMetaEnum::fromType<Pip::Mood>().keyToValue(text.toLatin1().constData(), &known);
    const Pip::Mood mood = known ? Pip::Mood(value) : Pip::Mood::happy;
    if (mood == m_mood)
        return;
    m_mood = mood;
    update();
    followBlinkTimer();
    Q_EMIT moodChanged();
}

void PipMascotItem::paint(QPainter *painter)
{
    m_picture.paint(*painter, QRectF(0, 0, width(), height()), m_mood, m_blinking);
}

QImage PipMascotItem::heldPicture(const DeviceArea &area)
{
    return m_picture.face(area, QRectF(0, 0, width(), height()), m_mood, m_blinking);
}

void PipMascotItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        followBlinkTimer();
    PaintedItem::itemChange(change, value);
}

void PipMascotItem::followBlinkTimer()
{
    // A blink shows only on a happy Pip that is shown; otherwise its timer would wake the
    // application twice every 4.2 s to draw the same face.
    const bool blinks = isVisible() && window() && m_mood == Pip::Mood::happy;
    if (blinks == m_blinkTimer.isActive())
        return;
    if (blinks)
        m_blinkTimer.start();
    else
        m_blinkTimer.stop();
}

void PipMascotItem::blink()
{
    setBlinking(true);
    QTimer::singleShot(blinkLengthMs, this, [this] { setBlinking(false); });
}

void PipMascotItem::setBlinking(bool blinking)
{
    if (blinking == m_blinking)
        return;
    m_blinking = blinking;
    update();
    Q_EMIT blinkingChanged();
}

} // namespace quillmark
