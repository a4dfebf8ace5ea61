#pragma once

#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quillmark {

/** What starting a session writes, worked out before the write: the goal it counts for and the
    records of the session and its work list. Pure; ids are new UUIDs. */
namespace SessionStartPlan {

/** The first of `goals` whose work list (in `lists`, by goal id) holds the same targets as
    `targets`, whatever their order; none when no list does. */
[[nodiscard]] std::optional<focuskit::Goal> goalWithWorkList(const std::vector<focuskit::Goal> &goals,
                                                             const std::map<QString, std::vector<focuskit::WorkTarget>> &lists,
                                                             const std::vector<focuskit::WorkTarget> &targets);

/** A new, unstored goal beside `goals`: the first unused palette colour, the next sort order,
    named "", created at `now`. */
[[nodiscard]] focuskit::Goal newGoalDraft(const std::vector<focuskit::Goal> &goals, double now);

/** A short name for a work list: "Notes", "Notes & github.com", "Notes & 2 more", "Focus session".
    An app is named by `appName` (its desktop entry's Name), else by its desktop-file ID. */
[[nodiscard]] QString workListSummary(const std::vector<focuskit::WorkTarget> &targets,
                                      const std::function<std::optional<QString>(const QString &)> &appName);

/** The records one start writes. */
struct Records {
    focuskit::Session session;
    std::vector<focuskit::WorkTarget> targets;
};

/** A manual session of `minutes` for `goal` from `now`, titled `title` unless it is blank, with
    the targets copied into the goal's work list. */
[[nodiscard]] Records records(const QString &title, int minutes, bool hardStop, const focuskit::Goal &goal,
                              const std::vector<focuskit::WorkTarget> &targets, double now);

} // namespace SessionStartPlan

} // namespace quillmark
