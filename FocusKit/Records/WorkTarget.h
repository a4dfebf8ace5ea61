#pragma once

#include "FocusKit/Records/TargetKind.h"
#include "FocusKit/Records/TargetRule.h"

#include <QString>

#include <optional>

namespace focuskit {

/** One app or website that counts as work for a goal; one row of "work_target". An app target
    carries only `bundleId`; a site target carries `host` and, optionally, `pathPrefix` (none covers
    the whole site). Entries of the default work list read back with goalId "default-work-list". */
struct WorkTarget
{
    QString id; // upper-case UUID text
    QString goalId;
    TargetKind kind = TargetKind::app;
    std::optional<QString> bundleId;
    std::optional<QString> host;
    std::optional<QString> pathPrefix;
    double addedAt = 0;

    [[nodiscard]] TargetRule rule() const { return {kind, bundleId, host, pathPrefix}; }

    bool operator==(const WorkTarget &) const = default;
};

} // namespace focuskit
