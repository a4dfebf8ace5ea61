#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/TargetRule.h"
#include "FocusKit/Tracking/ActivitySnapshot.h"

#include <optional>
#include <span>

namespace focuskit {

/** Whether what was in front of the user counts as work under a list of rules. Only active time
    can match. An app rule matches its bundle identifier exactly (case included); a site rule
    matches its host and every subdomain of it ("docs.example.com" under "example.com", never
    "badexample.com"), and, when its path prefix is set and not "/", only that path and the paths
    below it. Texts are compared as composed (NFC) text; hosts are compared as recorded, in lower
    case, so a rule host in capitals matches nothing. */
namespace TargetMatcher {

/** True when the snapshot is active and some rule matches it; false for an empty list. */
bool matches(const ActivitySnapshot &snapshot, std::span<const TargetRule> rules);

/** `matches` of the interval's snapshot. */
bool matches(const ActivityInterval &interval, std::span<const TargetRule> rules);

/** The first rule, in list order, that `matches` would stop at; none when no rule matches. */
std::optional<TargetRule> firstMatch(const ActivitySnapshot &snapshot, std::span<const TargetRule> rules);

/** The interval as a snapshot at its start: a site only when it has a host (lower-cased, with the
    path as recorded), and a browser when it is one or has a host. */
ActivitySnapshot snapshot(const ActivityInterval &interval);

} // namespace TargetMatcher
} // namespace focuskit
