#pragma once

#include "FocusKit/Records/Classification.h"
#include "FocusKit/Records/TargetKind.h"

#include <QString>

#include <map>
#include <vector>

namespace focuskit {

class Connection;

/** The operations on the classification table. They run on the caller's connection inside its
    read or write and throw the access layer's errors. */
namespace ClassificationStore {

/** Every rule, in no particular order. */
[[nodiscard]] std::vector<Classification> all(Connection &db);

/** Saves each row by its key (kind, match): updated in every column, or inserted. Stops at the first
    failing row with its error; the caller's write rolls back the rows saved before it. */
void upsert(const std::vector<Classification> &rows, Connection &db);

/** Saves bundled rules of one kind, `rules` mapping each match to its category: a new match is
    inserted with source bundled, a bundled rule takes the new category, and a rule the user made is
    left alone. Returns how many rows were inserted or updated. */
qint64 upsertBundled(TargetKind kind, const std::map<QString, QString> &rules, Connection &db);

/** Whether `upsertBundled(kind, rules)` would leave every rule as it is: each match is stored, as a
    rule the user made or as a bundled rule with the same category. Reads without writing. */
[[nodiscard]] bool holdsBundled(TargetKind kind, const std::map<QString, QString> &rules, Connection &db);

} // namespace ClassificationStore
} // namespace focuskit
