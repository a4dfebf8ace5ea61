#include "App/Island/IslandViewModelFeed.h"

namespace quillmark {

IslandViewModelFeed::IslandViewModelFeed(std::initializer_list<Signal> signals, Apply apply, QObject *parent)
    : QObject(parent)
    , m_signals(signals)
    , m_apply(std::move(apply))
{
}

void IslandViewModelFeed::setViewModel(IslandViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (viewModel) {
        m_apply(*viewModel);
        for (const Signal signal : m_signals)
            connect(viewModel, signal, this, [this] { m_apply(*m_viewModel); });
    }
    Q_EMIT viewModelChanged();
}

} // namespace quillmark
