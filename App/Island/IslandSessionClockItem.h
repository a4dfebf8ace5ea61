#pragma once

#include "App/Island/IslandClockItem.h"
#include "App/Island/IslandViewModelFeed.h"

namespace quillmark {

/** The running session's clock: an IslandClock that takes its text, colour and font from the view
    model in C++ (IslandViewModelFeed), as its text changes every second. */
class IslandSessionClockItem : public quillmark::IslandClockItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandSessionClock)
    Q_PROPERTY(quillmark::IslandViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged FINAL)

public:
    using IslandClockItem::IslandClockItem;

    [[nodiscard]] IslandViewModel *viewModel() const { return m_feed.viewModel(); }
    void setViewModel(IslandViewModel *viewModel);

Q_SIGNALS:
    void viewModelChanged();

private:
    IslandViewModelFeed m_feed;
};

} // namespace quillmark
