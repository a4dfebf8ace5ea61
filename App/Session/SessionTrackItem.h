#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Hosts paintSessionTrack: the track fills the item. */
class SessionTrackItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SessionTrack)
    Q_PROPERTY(QList<focuskit::Segment> segments READ segments WRITE setSegments NOTIFY segmentsChanged FINAL)

public:
    explicit SessionTrackItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QList<focuskit::Segment> &segments() const { return m_segments; }
    void setSegments(const QList<focuskit::Segment> &segments);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void segmentsChanged();

private:
    QList<focuskit::Segment> m_segments;
};

} // namespace quillmark
