#pragma once

#include "FocusKit/Records/TargetKind.h"

#include <QString>

#include <optional>

namespace focuskit {

/** The part of a work target or session target that matching reads, so one matcher serves a
    goal's current work list and a session's stored targets alike (`WorkTarget::rule()`,
    `SessionTarget::rule()`). An app rule uses `bundleId`; a site rule uses `host` and, when set,
    `pathPrefix`. */
struct TargetRule
{
    TargetKind kind = TargetKind::app;
    std::optional<QString> bundleId;
    std::optional<QString> host;
    std::optional<QString> pathPrefix;

    bool operator==(const TargetRule &) const = default;
};

} // namespace focuskit
