#pragma once

#include "App/Island/IslandRim.h"

#include "App/Shared/Painted/PaintedItem.h"

namespace quillmark {

/** Hosts the island's rim over the whole item, keeping its track and mask between paints; takes no
    clicks. A new progress repaints only once it shows (rimProgressShowsChange): a running session
    sets it every second. A negative bottomInset draws the whole lower outline. */
class IslandRimProgressItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandRimProgress)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool drifting READ drifting WRITE setDrifting NOTIFY lookChanged FINAL)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(double bottomInset READ bottomInset WRITE setBottomInset NOTIFY lookChanged FINAL)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged FINAL)

public:
    explicit IslandRimProgressItem(QQuickItem *parent = nullptr);

    [[nodiscard]] double progress() const { return m_look.progress; }
    void setProgress(double progress);
    [[nodiscard]] bool drifting() const { return m_look.drifting; }
    void setDrifting(bool drifting);
    [[nodiscard]] double cornerRadius() const { return m_look.cornerRadius; }
    void setCornerRadius(double radius);
    [[nodiscard]] double bottomInset() const { return m_look.bottomInset.value_or(-1); }
    void setBottomInset(double inset);
    [[nodiscard]] double lineWidth() const { return m_look.lineWidth; }
    void setLineWidth(double width);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void lookChanged();

protected:
    [[nodiscard]] QImage heldPicture(const DeviceArea &area) override;

private:
    void setLook(const RimLook &look);
    template<typename T>
    void change(T RimLook::*field, T value);

    RimLook m_look;
    // the progress of the last paint
    double m_drawnProgress = 0;
    IslandRimPicture m_picture;
};

} // namespace quillmark
