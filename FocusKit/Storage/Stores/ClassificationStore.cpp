#include "FocusKit/Storage/Stores/ClassificationStore.h"

#include "FocusKit/Storage/Mappings/ClassificationMapping.h"
#include "FocusKit/Storage/Sqlite/Connection.h"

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

qint64 upsertBundled(TargetKind kind, const std::map<QString, QString> &rules, Connection &db)
{
    qint64 changed = 0;
    Statement statement = db.prepare(QStringLiteral("INSERT INTO classification (kind, match, category, source)\n"
                                                    "VALUES (?, ?, ?, 'bundled')\n"
                                                    "ON CONFLICT(kind, match) DO UPDATE SET category = excluded.category\n"
                                                    "WHERE classification.source = 'bundled'"));
    for (const auto &[match, category] : rules) {
        statement.execute({toString(kind), match, category});
        changed += db.changes();
    }
    return changed;
}

bool holdsBundled(TargetKind kind, const std::map<QString, QString> &rules, Connection &db)
{
    Statement statement = db.prepare(QStringLiteral("SELECT match, category, source = 'bundled' FROM classification "
                                                    "WHERE kind = ?"));
    statement.bind({toString(kind)});
    std::size_t held = 0;
    while (statement.step()) {
        const auto rule = rules.find(statement.text(0));
        if (rule == rules.end())
            continue;
        if (statement.boolean(2) && statement.text(1) != rule->second)
            return false;
        ++held; // (kind, match) is the key: each rule is counted once
    }
    return held == rules.size();
}

} // namespace focuskit::ClassificationStore
