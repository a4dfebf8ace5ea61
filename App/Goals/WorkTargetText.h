#pragma once

#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace quillmark {

/** How a work target is named in the goals window. */
namespace WorkTargetText {

/** The display name of an installed app by its desktop-file ID; none when it is not installed. */
using AppNameLookup = std::function<std::optional<QString>(const QString &bundleId)>;

/**
 * A website's host directly followed by its path prefix ("example.com/docs"); an app's installed
 * name, else its desktop-file ID; as a row shows it (shownName). None for a website without host or
 * an app without ID.
 */
[[nodiscard]] std::optional<QString> displayName(const focuskit::WorkTarget &target, const AppNameLookup &appName);

/** The first character of the name in upper case (a whole code point), or "?" without a name. */
[[nodiscard]] QString monogram(const std::optional<QString> &name);

/** A goal row's line: every named target in order, joined by " · "; unnamed ones are skipped. */
[[nodiscard]] QString namesLine(std::span<const focuskit::WorkTarget> targets, const AppNameLookup &appName);

/** "Website" or "App". */
[[nodiscard]] QString kindCaption(focuskit::TargetKind kind);

} // namespace WorkTargetText
} // namespace quillmark
