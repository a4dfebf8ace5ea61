#pragma once

namespace focuskit::Visit {

/** A stretch of an app or website shorter than this is left behind by the recording, not made by
    the user: the moment before an idle cut, or a switch straight back. It keeps its seconds, but it is
    no visit, no entry of its own and never the app or website blamed for a break. */
inline constexpr double minimumSeconds = 1.0;

/** Whether a stretch of `seconds` counts as a visit. */
[[nodiscard]] constexpr bool counts(double seconds)
{
    return seconds >= minimumSeconds;
}

} // namespace focuskit::Visit
