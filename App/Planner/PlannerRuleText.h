#pragma once

#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <functional>
#include <optional>

namespace quillmark {

/** How the planner's chips, badges and counts name work targets. */
namespace PlannerRuleText {

/// The display name of an installed app by its desktop-file ID; none when it is not installed.
using AppNameLookup = std::function<std::optional<QString>(const QString &bundleId)>;

/**
 * With a desktop-file ID: the app's installed name, else the ID. Otherwise the host, or "Website"
 * without one, directly followed by the path prefix ("example.com/docs"). As a row shows it
 * (shownName).
 */
[[nodiscard]] QString label(const focuskit::WorkTarget &rule, const AppNameLookup &appName);

/** The remove button's tooltip and accessible name: "Remove " and the label. */
[[nodiscard]] QString removeLabel(const QString &label);

/** "3 selected". */
[[nodiscard]] QString selectedCount(qsizetype count);

/** "2 apps · 1 website". */
[[nodiscard]] QString kindCounts(qsizetype apps, qsizetype sites);

} // namespace PlannerRuleText
} // namespace quillmark
