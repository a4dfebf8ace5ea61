#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QList>
#include "App/Shared/Painted/PaintedItem.h"
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** A painted item over a session's timeline segments; each subclass paints them its own way. */
class SegmentsItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<focuskit::Segment> segments READ segments WRITE setSegments NOTIFY segmentsChanged FINAL)

public:
    explicit SegmentsItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QList<focuskit::Segment> &segments() const { return m_segments; }
    void setSegments(const QList<focuskit::Segment> &segments);

Q_SIGNALS:
    void segmentsChanged();

private:
    QList<focuskit::Segment> m_segments;
};

} // namespace quillmark
