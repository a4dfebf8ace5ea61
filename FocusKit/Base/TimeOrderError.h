#pragma once

#include <QString>

#include <stdexcept>

namespace focuskit {

/** A session or an activity interval that would end before it starts; nothing of it was stored.
    Seen only when a clock gave the end from another timeline than the start. */
class TimeOrderError : public std::runtime_error
{
public:
    TimeOrderError(const QString &what, double startedAt, double endedAt);

    /** Throws when `endedAt` is before `startedAt`; `what` names the record ("session S-1"). */
    static void check(const QString &what, double startedAt, double endedAt);
};

} // namespace focuskit
