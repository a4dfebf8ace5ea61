#pragma once

#include <stdexcept>

namespace focuskit {

/** Why a session could not start. `what()` is the message shown to the user. */
class SessionPlanError : public std::runtime_error
{
public:
    enum class Kind {
        /** "A session is already running. End it before starting another." */
        alreadyRunning,
        /** "Add a goal, a duration, and at least one app or website." */
        invalidPlan,
    };

    explicit SessionPlanError(Kind kind);

    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace focuskit
