#include "App/Ship/CargoCoins.h"

#include <algorithm>
#include <limits>

namespace quillmark::CargoCoins {

namespace {

qint64 focusedSeconds(const focuskit::Session &session)
{
    return std::max<qint64>(session.focusedSeconds.value_or(0), 0);
}

} // namespace

qint64 sessionCoins(const focuskit::Session &session)
{
    return focusedSeconds(session) / 60;
}

qint64 dayFocusedSeconds(std::span<const focuskit::Session> sessions)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    qint64 total = 0;
    for (const focuskit::Session &session : sessions) // saturates: corrupt rows must not wrap round
        total = focusedSeconds(session) > most - total ? most : total + focusedSeconds(session);
    return total;
}

qint64 dayCoins(std::span<const focuskit::Session> sessions)
{
    return dayFocusedSeconds(sessions) / 60;
}

} // namespace quillmark::CargoCoins
