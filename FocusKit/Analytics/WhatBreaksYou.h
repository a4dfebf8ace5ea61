#pragma once

#include "FocusKit/Analytics/RunStatistics.h"

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

/** The apps and websites into which focus breaks most often. */
namespace WhatBreaksYou {

struct Thief
{
    /** The host, or for an app its bundle identifier (no "site:"/"app:" prefix). */
    QString identity;
    /** The host, else the app name, else the bundle identifier of the first drift into it. */
    QString label;
    std::optional<QString> bundleId;
    std::optional<QString> host;
    /** Broken focus runs whose drift went into it: the first drift run after the break that counts
        as a visit (see Visit), so a sliver before it is passed over. */
    int breaks = 0;
    /** Seconds of those drift runs. */
    qint64 totalSeconds = 0;
    double averageSeconds = 0;

    friend bool operator==(const Thief &, const Thief &) = default;
};

/** Every broken focus run counts, also one followed by no drift run or by one that names nothing. */
[[nodiscard]] int totalBreaks(const RunsBySession &runsBySession);
/** At most `limit` thieves, most breaks first, then most seconds. */
[[nodiscard]] std::vector<Thief> thieves(const RunsBySession &runsBySession, int limit);

} // namespace WhatBreaksYou
} // namespace focuskit
