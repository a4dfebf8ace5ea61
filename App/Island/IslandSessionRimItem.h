#pragma once

#include "App/Island/IslandRimProgressItem.h"
#include "App/Island/IslandViewModelFeed.h"

namespace quillmark {

/** The collapsed island's rim for the running session: an IslandRimProgress that takes the
    progress and the drift from the view model its `feed` follows, in C++, as the progress
    changes every second. */
class IslandSessionRimItem : public quillmark::IslandRimProgressItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandSessionRim)
    Q_PROPERTY(quillmark::IslandViewModelFeed *feed READ feed CONSTANT FINAL)

public:
    explicit IslandSessionRimItem(QQuickItem *parent = nullptr);

    [[nodiscard]] IslandViewModelFeed *feed() { return &m_feed; }

private:
    IslandViewModelFeed m_feed;
};

} // namespace quillmark
