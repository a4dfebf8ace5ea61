#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QString>

#include <optional>

namespace quillmark::cardfixtures {

/** A finished session with the given figures; a missing figure stays absent. */
inline focuskit::Session session(const QString &id, std::optional<qint64> focused, std::optional<qint64> drift,
                                 std::optional<QString> title = std::nullopt)
{
    focuskit::Session s;
    s.id = id;
    s.title = std::move(title);
    s.startedAt = 1'780'000'000;
    s.endedAt = s.startedAt + 3600;
    s.focusedSeconds = focused;
    s.driftSeconds = drift;
    return s;
}

} // namespace quillmark::cardfixtures
