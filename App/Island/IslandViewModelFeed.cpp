#include "App/Island/IslandViewModelFeed.h"

namespace quillmark {

bool IslandViewModelFeed::follow(QObject &receiver, IslandViewModel *viewModel, std::initializer_list<Signal> signals,
                                 const std::function<void()> &apply)
{
    if (viewModel == m_viewModel)
        return false;
    if (m_viewModel)
        QObject::disconnect(m_viewModel, nullptr, &receiver, nullptr);
    m_viewModel = viewModel;
    if (viewModel) {
        apply();
        for (const Signal signal : signals)
            QObject::connect(viewModel, signal, &receiver, apply);
    }
    return true;
}

} // namespace quillmark
