#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/TargetRule.h"

#include <span>

namespace focuskit {

/// Whether what was in front of the user counts as work under a list of rules. Only active time
/// can match. An app rule matches its bundle identifier exactly (case included); a site rule
/// matches its host and every subdomain of it ("docs.example.com" under "example.com", never
/// "badexample.com"), and, when its path prefix is set and not "/", only that path and the paths
/// below it. Texts are compared as composed (NFC) text; hosts are compared as recorded, in lower
/// case, so a rule host in capitals matches nothing.
namespace TargetMatcher {

/// True when the interval is active and some rule matches it; false for an empty list. The host
/// takes part in lower case.
bool matches(const ActivityInterval &interval, std::span<const TargetRule> rules);

} // namespace TargetMatcher
} // namespace focuskit
