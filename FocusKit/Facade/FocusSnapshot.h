#pragma once

#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Rollups/RangeQuery.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace focuskit {

/** What the focus model shows at every refresh, read in one read: the active goals, each one's work
    list (an empty list for a goal without targets), the running session and today's totals (the
    finished sessions that started today; a running session is not in them). Never stored. */
struct FocusSnapshot
{
    std::vector<Goal> goals;
    std::map<QString, std::vector<WorkTarget>> targets;
    std::optional<Session> session;
    RangeQuery::Totals today;

    /** No goals, no work lists, no running session, zero totals. */
    static const FocusSnapshot empty;
};

inline const FocusSnapshot FocusSnapshot::empty{};

} // namespace focuskit
