#include "App/Shell/Coordinator/SharedFocusCoordinator.h"

#include "App/Tracking/TrackingEngine.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace quillmark {

SharedFocusCoordinator::SharedFocusCoordinator(Setup setup)
    : m_setup(std::move(setup))
{
    Q_ASSERT(m_setup.engine && m_setup.engineError && m_setup.services);
}

SharedFocusCoordinator::~SharedFocusCoordinator() = default;

FocusCoordinator *SharedFocusCoordinator::make()
{
    if (m_coordinator)
        return m_coordinator.get();
    // Something the build runs (a model's first load, the island's installation) asked for the
    // coordinator: it does not exist yet, and building a second one would install a second island.
    if (m_building)
        return nullptr;

    TrackingEngine *engine = m_setup.engine();
    if (!engine) {
        m_error = m_setup.engineError();
        return nullptr;
    }
    m_building = true;
    const auto built = qScopeGuard([this] { m_building = false; });
    auto coordinator = std::make_unique<FocusCoordinator>(*engine, m_setup.services());
    coordinator->installIsland();
    coordinator->startTicker();
    // Logout, Ctrl-C and quitting all end the event loop: an end the file refused is kept then.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, coordinator.get(),
                     [shared = coordinator.get()] { shared->settleBeforeExit(TrackingEngine::exitLockWaitMs); });
    m_coordinator = std::move(coordinator);
    m_error.reset();
    return m_coordinator.get();
}

} // namespace quillmark
