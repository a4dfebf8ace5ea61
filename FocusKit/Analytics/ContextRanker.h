#pragma once

#include "FocusKit/Records/TargetKind.h"

#include <QString>

#include <vector>

namespace focuskit {

class Connection;

/** The apps and websites used most in a window that no goal's work list holds yet: suggestions
    for a work list, each with its category. */
namespace ContextRanker {

struct Candidate
{
    /** The website host as recorded, or the app's bundle identifier. */
    QString id;
    /** The host, or the app's name (else its bundle identifier) in its latest interval. */
    QString label;
    TargetKind kind = TargetKind::app;
    /** Active seconds in the window, each interval rounded on its own. */
    qint64 seconds = 0;
    /** A category name as of the latest interval; "other" when no rule applies. */
    QString category;

    friend bool operator==(const Candidate &, const Candidate &) = default;
};

/** At most `limit` candidates over [from, to], most seconds first, equal seconds by label. Leaves
    out what any goal's work list holds (compared as whole host or bundle identifier), apps and
    sites classified "system", browser time without a website, and hosts that are not in
    HostName's form (they could not be stored as work). Runs inside the caller's read;
    throws storage errors. */
[[nodiscard]] std::vector<Candidate> rank(double from, double to, qint64 limit, Connection &db);

} // namespace ContextRanker
} // namespace focuskit
