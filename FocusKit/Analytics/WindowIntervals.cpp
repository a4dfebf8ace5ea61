#include "FocusKit/Analytics/WindowIntervals.h"

#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/DatabaseError.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace focuskit::WindowIntervals {

namespace {

// Ordered by the index alone: adding "id" to the ORDER BY made SQLite sort every row in a temporary
// b-tree, which cost more than the rest of the read.
const char *const sql = "SELECT id, started_at, ended_at, state, bundle_id, app_name, host, path, is_browser "
                        "FROM activity_interval WHERE started_at < ? AND (ended_at IS NULL OR ended_at > ?) "
                        "ORDER BY started_at";

enum Column { id, startedAt, endedAt, state, bundleId, appName, host, path, isBrowser };

struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// One QString per distinct text, shared by every interval that holds it.
class Texts
{
public:
    std::optional<QString> column(sqlite3_stmt *statement, int index)
    {
        if (sqlite3_column_type(statement, index) == SQLITE_NULL)
            return std::nullopt;
        return text(statement, index);
    }

    const QString &text(sqlite3_stmt *statement, int index)
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
        const std::string_view view(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(statement, index)));
        auto found = m_texts.find(view);
        if (found == m_texts.end())
            found = m_texts.emplace(std::string(view), QString::fromUtf8(view.data(), qsizetype(view.size()))).first;
        return found->second;
    }

private:
    std::unordered_map<std::string, QString, TextHash, std::equal_to<>> m_texts;
};

[[noreturn]] void fail(sqlite3 *db)
{
    const int extended = sqlite3_extended_errcode(db);
    throw DatabaseError(extended & 0xff, extended, QString::fromUtf8(sqlite3_errmsg(db)), QString::fromUtf8(sql));
}

struct Finalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

} // namespace

void visit(double from, double to, Connection &connection, const std::function<bool(ActivityInterval &)> &keep,
           const std::function<void(ActivityInterval &&)> &visit)
{
    sqlite3 *db = connection.handle();
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        fail(db);
    const std::unique_ptr<sqlite3_stmt, Finalizer> statement(raw);
    if (sqlite3_bind_double(raw, 1, to) != SQLITE_OK || sqlite3_bind_double(raw, 2, from) != SQLITE_OK)
        fail(db);

    Texts texts;
    std::unordered_map<const QChar *, ActivityState> states; // by the shared text's data
    int result;
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        ActivityInterval interval;
        interval.id = sqlite3_column_int64(raw, Column::id);
        interval.startedAt = sqlite3_column_double(raw, Column::startedAt);
        if (sqlite3_column_type(raw, Column::endedAt) != SQLITE_NULL)
            interval.endedAt = sqlite3_column_double(raw, Column::endedAt);
        const QString &stateText = texts.text(raw, Column::state);
        auto state = states.find(stateText.constData());
        if (state == states.end()) {
            const std::optional<ActivityState> parsed = parseEnum<ActivityState>(stateText);
            if (!parsed)
                throw DecodingError(QStringLiteral("activity_interval.state holds \"%1\", which names no case").arg(stateText));
            state = states.emplace(stateText.constData(), *parsed).first;
        }
        interval.state = state->second;
        if (!keep(interval))
            continue;
        interval.bundleId = texts.column(raw, Column::bundleId);
        interval.appName = texts.column(raw, Column::appName);
        interval.host = texts.column(raw, Column::host);
        interval.path = texts.column(raw, Column::path);
        interval.isBrowser = sqlite3_column_int64(raw, Column::isBrowser) != 0;
        visit(std::move(interval));
    }
    if (result != SQLITE_DONE)
        fail(db);
}

} // namespace focuskit::WindowIntervals
