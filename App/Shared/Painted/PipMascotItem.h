#pragma once

#include "App/Shared/Painted/Pip.h"

#include "App/Shared/Painted/PaintedItem.h"
#include <QTimer>

namespace quillmark {

/**
 * Hosts Pip and Pip's blink: every 4.2 s while shown, a happy Pip closes its eyes for 0.12 s (in
 * the other moods the blink changes nothing, and its timer is stopped); each face is drawn once
 * (PipPicture) and shown as it is, so a blink only switches faces. mood is "happy", "drift" or
 * "sleep" (anything else reads as happy); the item's height is Pip's size, and frameWidth the
 * width Pip takes at it.
 */
class PipMascotItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mood READ moodText WRITE setMood NOTIFY moodChanged FINAL)
    Q_PROPERTY(bool blinking READ blinking NOTIFY blinkingChanged FINAL)
    Q_PROPERTY(double frameWidth READ frameWidth NOTIFY frameWidthChanged FINAL)

public:
    explicit PipMascotItem(QQuickItem *parent = nullptr);

    static constexpr int blinkIntervalMs = 4200;
    static constexpr int blinkLengthMs = 120;

    [[nodiscard]] Pip::Mood mood() const { return m_mood; }
    [[nodiscard]] QString moodText() const;
    void setMood(const QString &mood);
    [[nodiscard]] bool blinking() const { return m_blinking; }
    /** Whether the blink's timer runs: only while a happy Pip is shown. */
    [[nodiscard]] bool blinkScheduled() const { return m_blinkTimer.isActive(); }
    [[nodiscard]] double frameWidth() const { return pipFrameWidth(height()); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void moodChanged();
    void blinkingChanged();
    void frameWidthChanged();

protected:
    [[nodiscard]] QImage heldPicture(const DeviceArea &area) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followBlinkTimer();
    void blink();
    void setBlinking(bool blinking);

    Pip::Mood m_mood = Pip::Mood::happy;
    bool m_blinking = false;
    QTimer m_blinkTimer;
    PipPicture m_picture;
};

} // namespace quillmark
