#pragma once

#include "App/Island/IslandViewModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace quillmark {

/** The view model an item takes its values from in C++, for values that change every second: a
    QML binding in between would run script and look the property up each time. The item holds
    one and shows it as its `feed`; QML sets `feed.viewModel`. */
class IslandViewModelFeed : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(quillmark::IslandViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged FINAL)

public:
    using Signal = void (IslandViewModel::*)();
    using Apply = std::function<void(const IslandViewModel &)>;

    /** `apply` runs with the view model when one is set and on each of its `signals`. */
    IslandViewModelFeed(std::initializer_list<Signal> signals, Apply apply, QObject *parent = nullptr);

    [[nodiscard]] IslandViewModel *viewModel() const { return m_viewModel; }
    /** Drops the connections to the one before and follows `viewModel` (none stops). */
    void setViewModel(IslandViewModel *viewModel);

Q_SIGNALS:
    void viewModelChanged();

private:
    std::vector<Signal> m_signals;
    Apply m_apply;
    QPointer<IslandViewModel> m_viewModel;
};

} // namespace quillmark
