#pragma once

#include <optional>

namespace focuskit {

class Connection;

/** The single row (id 1) of the table `maintenance`: when the daily maintenance last completed.
    Runs on the caller's connection; errors pass on unchanged. */
namespace MaintenanceStore {

/** The instant of the last completed maintenance, or none before the first one. */
std::optional<double> lastRun(Connection &db);
/** Creates or refreshes the row with `at`. */
void recordRun(double at, Connection &db);

} // namespace MaintenanceStore
} // namespace focuskit
