#pragma once

#include "App/Shared/Painted/SegmentsItem.h"

namespace quillmark {

/** Hosts paintTimelineStrip: the strip fills the item, its height is the item's. */
class TimelineStripItem : public quillmark::SegmentsItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TimelineStrip)

public:
    using SegmentsItem::SegmentsItem;

    void paint(QPainter *painter) override;
};

} // namespace quillmark
