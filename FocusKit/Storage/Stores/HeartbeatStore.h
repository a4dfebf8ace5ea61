#pragma once

#include <optional>

namespace focuskit {

class Connection;

/** The single heartbeat row (id 1) that a running tracker refreshes, so that crash recovery knows
    how far a crashed run got. Runs on the caller's connection; errors pass on unchanged. */
namespace HeartbeatStore {

/** The instant of the last beat, or none when no beat was ever written. */
std::optional<double> lastBeat(Connection &db);
/** Creates or refreshes the row with `at`. */
void beat(double at, Connection &db);

} // namespace HeartbeatStore
} // namespace focuskit
