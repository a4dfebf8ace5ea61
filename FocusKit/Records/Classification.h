#pragma once

#include "FocusKit/Records/ClassificationSource.h"
#include "FocusKit/Records/TargetKind.h"

#include <QString>

namespace focuskit {

/** One rule that puts an app (match: its desktop-file ID) or a website (match: a host, covering
    its subdomains) into a category; one row of "classification", keyed by (kind, match). */
struct Classification
{
    TargetKind kind = TargetKind::app;
    QString match;
    QString category; // the stored name of a category
    ClassificationSource source = ClassificationSource::bundled;

    bool operator==(const Classification &) const = default;
};

} // namespace focuskit
