#include "FocusKit/Facade/SessionPlanError.h"

#include <QtGlobal>

namespace focuskit {

namespace {
const char *messageOf(SessionPlanError::Kind kind)
{
    switch (kind) {
    case SessionPlanError::Kind::alreadyRunning:
        return "A session is already running. End it before starting another.";
    case SessionPlanError::Kind::invalidPlan:
        return "Add a goal, a duration, and at least one app or website.";
    }
    Q_UNREACHABLE();
}
} // namespace

SessionPlanError::SessionPlanError(Kind kind)
    : std::runtime_error(messageOf(kind))
    , m_kind(kind)
{
}

} // namespace focuskit
