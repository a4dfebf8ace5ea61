#include "FocusKit/Storage/ClassificationStore.h"

#include "FocusKit/Storage/ClassificationMapping.h"
#include "FocusKit/Storage/Connection.h"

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
