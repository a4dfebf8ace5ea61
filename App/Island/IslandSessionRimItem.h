#pragma once

#include "App/Island/IslandRimProgressItem.h"
#include "App/Island/IslandViewModelFeed.h"

namespace quillmark {

/** The collapsed island's rim for the running session: an IslandRimProgress that takes the
    progress and the drift from the view model in C++ (IslandViewModelFeed), as the progress
    changes every second. */
class IslandSessionRimItem : public quillmark::IslandRimProgressItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandSessionRim)
    Q_PROPERTY(quillmark::IslandViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged FINAL)

public:
    using IslandRimProgressItem::IslandRimProgressItem;

    [[nodiscard]] IslandViewModel *viewModel() const { return m_feed.viewModel(); }
    void setViewModel(IslandViewModel *viewModel);

Q_SIGNALS:
    void viewModelChanged();

private:
    IslandViewModelFeed m_feed;
};

} // namespace quillmark
