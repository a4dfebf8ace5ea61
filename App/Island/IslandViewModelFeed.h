#pragma once

#include "App/Island/IslandViewModel.h"

#include <QPointer>

#include <functional>
#include <initializer_list>

namespace quillmark {

/** The view model an item takes its values from in C++, for values that change every second: a
    QML binding in between would run script and look the property up each time. */
class IslandViewModelFeed
{
public:
    using Signal = void (IslandViewModel::*)();

    /** Follows `viewModel` for `receiver` (none stops): drops the connections to the one before,
        calls `apply` now and on each of `signals`. False, and nothing done, when it is the same. */
    bool follow(QObject &receiver, IslandViewModel *viewModel, std::initializer_list<Signal> signals,
                const std::function<void()> &apply);
    [[nodiscard]] IslandViewModel *viewModel() const { return m_viewModel; }

private:
    QPointer<IslandViewModel> m_viewModel;
};

} // namespace quillmark
