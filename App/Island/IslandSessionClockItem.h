#pragma once

#include "App/Island/IslandClockItem.h"
#include "App/Island/IslandViewModelFeed.h"

namespace quillmark {

/** The running session's clock: an IslandClock that takes its text, colour and font from the view
    model its `feed` follows, in C++, as its text changes every second. */
class IslandSessionClockItem : public quillmark::IslandClockItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandSessionClock)
    Q_PROPERTY(quillmark::IslandViewModelFeed *feed READ feed CONSTANT FINAL)

public:
    explicit IslandSessionClockItem(QQuickItem *parent = nullptr);

    [[nodiscard]] IslandViewModelFeed *feed() { return &m_feed; }

private:
    IslandViewModelFeed m_feed;
};

} // namespace quillmark
