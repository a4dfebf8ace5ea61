#include "App/Session/SessionAppRows.h"

#include "App/Session/SessionTimeline.h"
#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"
#include "FocusKit/Focus/Visit.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace quillmark {

namespace {

QString identityKey(const focuskit::Segment &segment)
{
    if (segment.host)
        return QStringLiteral("site:") + *segment.host;
    return QStringLiteral("app:") + segment.bundleId.value_or(segment.appName.value_or(QStringLiteral("unknown")));
}

} // namespace

QString SessionAppRow::detailText() const
{
    return QCoreApplication::translate("SessionAppRows", "%1 · %2 focused · %3 drift")
        .arg(countText("SessionAppRows", "%n visit", "%n visits", visits), formatCompactDuration(focused),
             formatCompactDuration(drift));
}

QString SessionAppRow::hoverText() const
{
    return QCoreApplication::translate("SessionAppRows", "%1: %2 focused, %3 drift")
        .arg(label, formatMinutesSeconds(focused), formatMinutesSeconds(drift));
}

std::vector<SessionAppRow> SessionAppRows::build(std::span<const focuskit::Segment> segments)
{
    std::vector<SessionAppRow> rows;
    QHash<QString, size_t> indexByKey;
    for (const focuskit::Segment &segment : segments) {
        if (segment.kind == focuskit::RunKind::idle)
            continue;
        const QString key = identityKey(segment);
        auto found = indexByKey.constFind(key);
        if (found == indexByKey.cend()) {
            found = indexByKey.insert(key, rows.size());
            rows.push_back({key, segment.bundleId, segment.host,
                            shownLabel(segment).value_or(QCoreApplication::translate("SessionAppRows", "Unknown app"))});
        }
        SessionAppRow &row = rows[*found];
        const double seconds = SessionTimeline::countedSeconds(segment);
        if (focuskit::Visit::counts(seconds))
            ++row.visits;
        (segment.kind == focuskit::RunKind::drift ? row.drift : row.focused) += seconds;
    }
    // An app or site met only in slivers was never visited.
    std::erase_if(rows, [](const SessionAppRow &row) { return row.visits == 0; });
    // Sort positions, not rows: g++ 12 warns falsely about swapping optional QStrings.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&rows](size_t a, size_t b) {
        return rows[a].total() != rows[b].total() ? rows[a].total() > rows[b].total() : rows[a].id < rows[b].id;
    });
    std::vector<SessionAppRow> sorted;
    sorted.reserve(rows.size());
    for (const size_t index : order)
        sorted.push_back(std::move(rows[index]));
    return sorted;
}

QString SessionAppRows::showAllText(int rowCount)
{
    return QCoreApplication::translate("SessionAppRows", "Show all %n apps & websites", nullptr, rowCount);
}

} // namespace quillmark
