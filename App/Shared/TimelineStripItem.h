#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QList>
#include <QQuickPaintedItem>

namespace quillmark {

/** Hosts paintTimelineStrip: the strip fills the item, its height is the item's. */
class TimelineStripItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TimelineStrip)
    Q_PROPERTY(QList<focuskit::Segment> segments READ segments WRITE setSegments NOTIFY segmentsChanged FINAL)

public:
    explicit TimelineStripItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QList<focuskit::Segment> &segments() const { return m_segments; }
    void setSegments(const QList<focuskit::Segment> &segments);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void segmentsChanged();

private:
    QList<focuskit::Segment> m_segments;
};

} // namespace quillmark
