#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QString>
#include <QTimeZone>

#include <optional>

namespace quillmark {

/** The texts of the dashboards' headers. They follow the snapshot, not the live session. */
namespace DashboardHeaderText {

/** "In session · " and the running session's title ("Focus" when it has none; an empty title stays
    empty), else the date of the snapshot ("Thursday 10 December"), or of `now` without a snapshot. */
[[nodiscard]] QString subtitle(const std::optional<focuskit::DashboardSnapshot> &snapshot, double now,
                               const QTimeZone &zone = QTimeZone::systemTimeZone());
/** Whether the snapshot has a running session. */
[[nodiscard]] bool showsRunning(const std::optional<focuskit::DashboardSnapshot> &snapshot);
/** "View session" while the snapshot has a running session, else "Start a session". */
[[nodiscard]] QString sessionButtonText(const std::optional<focuskit::DashboardSnapshot> &snapshot);
/** "arrow.up.right" or "play.fill", with the button's text. */
[[nodiscard]] QString sessionButtonSymbol(const std::optional<focuskit::DashboardSnapshot> &snapshot);
/** "Last 7 days", "Last 30 days", "Last 90 days". */
[[nodiscard]] QString rangeName(focuskit::DashboardSnapshot::Range range);

} // namespace DashboardHeaderText
} // namespace quillmark
