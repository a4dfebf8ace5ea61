#pragma once

#include <QString>

#include <optional>

namespace focuskit {

/** The drift time of one app or site within a session. */
struct DriftBucket
{
    /** The shared identity of the bucket's segments; absent when they have neither host nor
        bundle identifier. */
    std::optional<QString> identity;
    /** The first segment's host, else its app name, else its bundle identifier, else "Unknown". */
    QString label;
    double seconds = 0;
    /** The bucket's segments that count as a visit (see Visit); a sliver adds only its seconds. */
    qint64 visits = 0;

    friend bool operator==(const DriftBucket &, const DriftBucket &) = default;
};

} // namespace focuskit
