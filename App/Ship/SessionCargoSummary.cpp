#include "App/Ship/SessionCargoSummary.h"

#include "App/Shared/Text/DurationFormat.h"
#include "App/Shell/SessionDisplayTitle.h"
#include "App/Ship/CargoCoins.h"

#include <QCoreApplication>

namespace quillmark {

QString sessionCargoSummary(const focuskit::Session &session, double now, const QLocale &locale)
{
    const double elapsed = session.endedAt.value_or(now) - session.startedAt;
    const double focused = double(session.focusedSeconds.value_or(0));
    return QCoreApplication::translate("SessionCargoSummary", "%1 · %2 coins · %3 focused of %4")
        .arg(sessionDisplayTitle(session), locale.toString(CargoCoins::sessionCoins(session)),
             formatCompactDuration(focused), formatCompactDuration(elapsed >= 0 ? elapsed : 0));
}

} // namespace quillmark
