#include "App/Shared/PipMascotItem.h"

#include <QMetaEnum>

namespace quillmark {

PipMascotItem::PipMascotItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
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
    Q_EMIT moodChanged();
}

void PipMascotItem::paint(QPainter *painter)
{
    m_picture.paint(*painter, QRectF(0, 0, width(), height()), m_mood, m_blinking);
}

void PipMascotItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Blink only while shown.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        if (isVisible() && window())
            m_blinkTimer.start();
        else
            m_blinkTimer.stop();
    }
    QQuickPaintedItem::itemChange(change, value);
}

void PipMascotItem::blink()
{
    if (m_mood == Pip::Mood::sleep)
        return;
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
