#include "FocusKit/Base/TimeOrderError.h"

namespace focuskit {

TimeOrderError::TimeOrderError(const QString &what, double startedAt, double endedAt)
    : std::runtime_error(QStringLiteral("Refused to store %1 ending %2 s before it starts (start %3, end %4).")
                             .arg(what)
                             .arg(startedAt - endedAt, 0, 'f', 3)
                             .arg(startedAt, 0, 'f', 3)
                             .arg(endedAt, 0, 'f', 3)
                             .toStdString())
{
}

void TimeOrderError::check(const QString &what, double startedAt, double endedAt)
{
    if (endedAt < startedAt)
        throw TimeOrderError(what, startedAt, endedAt);
}

} // namespace focuskit
