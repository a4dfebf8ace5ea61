#pragma once

#include "App/Shared/Painted/SegmentsItem.h"

namespace quillmark {

/** Hosts paintSessionTrack: the track fills the item. */
class SessionTrackItem : public quillmark::SegmentsItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SessionTrack)

public:
    using SegmentsItem::SegmentsItem;

    void paint(QPainter *painter) override;
};

} // namespace quillmark
