#include "FocusKit/Storage/ClassificationStore.h"

#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/RecordMapping.h"

namespace focuskit::ClassificationStore {

std::vector<Classification> all(Connection &db)
{
    return Records::fetchAll<Classification>(db, QStringLiteral("SELECT * FROM classification"));
}

void upsert(const std::vector<Classification> &rows, Connection &db)
{
    for (Classification row : rows)
        Records::save(row, db);
}

} // namespace focuskit::ClassificationStore
