#pragma once

#include "App/Shell/Coordinator/FocusCoordinator.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillmark {

class TrackingEngine;

/**
 * The application's one focus coordinator, built on demand by the composition root that owns this
 * (the focus stack may be unavailable at first: a locked or unreadable data file). Whoever needs
 * the coordinator is handed get() by the owner.
 */
class SharedFocusCoordinator
{
public:
    struct Setup {
        /** The focus stack's engine, building the stack when needed; null on failure. */
        std::function<TrackingEngine *()> engine;
        /** Why the last attempt to build the stack failed. */
        std::function<std::optional<QString>()> engineError;
        /** The services the coordinator runs with, asked for once the engine exists. */
        std::function<FocusCoordinator::Services()> services;
    };

    explicit SharedFocusCoordinator(Setup setup);
    /** Destroys the coordinator, its windows, models and ticker with it. */
    ~SharedFocusCoordinator();

    /** The coordinator, built on first success: focus model, coordinator, island, ticker; when the
        event loop ends it settles what waits (FocusCoordinator::settleBeforeExit). Null when
        the focus stack cannot be built (error() says why; the next call tries again), and null
        when called again while the coordinator is being built. */
    FocusCoordinator *make();
    /** The coordinator when it exists; never builds one. */
    [[nodiscard]] FocusCoordinator *get() const { return m_coordinator.get(); }
    /** Why the last make() failed; none after a success. */
    [[nodiscard]] std::optional<QString> error() const { return m_error; }

private:
    Setup m_setup;
    std::unique_ptr<FocusCoordinator> m_coordinator;
    std::optional<QString> m_error;
    bool m_building = false;
};

} // namespace quillmark
