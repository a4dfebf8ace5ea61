#include "App/Ship/SessionCargoSummary.h"

#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shell/Models/SessionDisplayTitle.h"
#include "App/Ship/CargoCoins.h"

namespace quillmark {

QString sessionCargoSummary(const focuskit::Session &session, double now, const QLocale &locale)
{
    const double elapsed = session.endedAt.value_or(now) - session.startedAt;
    const double focused = double(session.focusedSeconds.value_or(0));
    const qint64 coins = CargoCoins::sessionCoins(session);
    return countText("SessionCargoSummary", "%1 · %2 coin · %3 focused of %4", "%1 · %2 coins · %3 focused of %4",
                     coins)
        .arg(sessionDisplayTitle(session), locale.toString(coins), formatCompactDuration(focused),
             formatCompactDuration(elapsed >= 0 ? elapsed : 0));
}

} // namespace quillmark
