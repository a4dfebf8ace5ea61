#pragma once

#include "FocusKit/Records/Classification.h"

#include <vector>

namespace focuskit {

class Connection;

/// The two operations on the classification table. They run on the caller's connection inside its
/// read or write and throw the access layer's errors.
namespace ClassificationStore {

/// Every rule, in no particular order.
[[nodiscard]] std::vector<Classification> all(Connection &db);

/// Saves each row by its key (kind, match): updated in every column, or inserted. Stops at the first
/// failing row with its error; the caller's write rolls back the rows saved before it.
void upsert(const std::vector<Classification> &rows, Connection &db);

} // namespace ClassificationStore
} // namespace focuskit
