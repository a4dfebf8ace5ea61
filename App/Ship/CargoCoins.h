#pragma once

#include "FocusKit/Records/Session.h"

#include <span>

namespace quillmark::CargoCoins {

/** One coin per whole focused minute; missing or negative focused seconds count as none. */
qint64 sessionCoins(const focuskit::Session &session);

/** The focused seconds of the day's finished sessions, each missing or negative value as 0. */
qint64 dayFocusedSeconds(std::span<const focuskit::Session> sessions);

/** The day's coins: its summed focused seconds divided once, so two sessions of 90 s make 3 coins
    although each of them alone makes 1. */
qint64 dayCoins(std::span<const focuskit::Session> sessions);

} // namespace quillmark::CargoCoins
