#include "FocusKit/Analytics/ContextRanker.h"

#include "FocusKit/Classification/Classifier.h"
#include "FocusKit/Focus/IntervalClipper.h"
#include "FocusKit/Focus/TextOrder.h"
#include "FocusKit/Records/HostName.h"
#include "FocusKit/Storage/Stores/ClassificationStore.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace focuskit::ContextRanker {

namespace {

QString siteCategory(const Classifier &classifier, const QString &host)
{
    for (const Classifier::HostRule &rule : classifier.hosts()) {
        if (host == rule.suffix || host.endsWith(QLatin1Char('.') + rule.suffix))
            return rule.category;
    }
    return Classifier::fallbackCategory();
}

QSet<QString> workListIdentities(Connection &db)
{
    QSet<QString> identities;
    for (const WorkTarget &target : GoalStore::allWorkTargets(db)) {
        if (target.host)
            identities.insert(*target.host);
        else if (target.bundleId)
            identities.insert(*target.bundleId);
    }
    return identities;
}

} // namespace

std::vector<Candidate> rank(double from, double to, qint64 limit, Connection &db)
{
    const Classifier classifier(ClassificationStore::all(db));
    const QSet<QString> listed = workListIdentities(db);

    std::vector<Candidate> candidates;
    QHash<QString, std::size_t> indexById;
    for (const ActivityInterval &interval : IntervalClipper::clip(IntervalStore::overlapping(from, to, db), from, to, to)) {
        if (interval.state != ActivityState::active)
            continue;
        const qint64 seconds = std::llround(interval.endedAt.value_or(to) - interval.startedAt);
        if (seconds < 1)
            continue;
        Candidate item;
        item.seconds = seconds;
        if (interval.host) {
            item.id = item.label = *interval.host;
            item.kind = TargetKind::site;
            // a website's category comes from the host rules alone, never from the browser's app rule
            item.category = siteCategory(classifier, *interval.host);
        } else {
            // a browser tab without a website counts for nothing
            if (interval.isBrowser || !interval.bundleId)
                continue;
            item.id = *interval.bundleId;
            item.label = interval.appName.value_or(*interval.bundleId);
            item.kind = TargetKind::app;
            item.category = classifier.apps().value(*interval.bundleId, Classifier::fallbackCategory());
        }
        if (listed.contains(item.id) || item.category == QLatin1String("system"))
            continue;
        const auto found = indexById.constFind(item.id);
        if (found == indexById.cend()) {
            indexById.insert(item.id, candidates.size());
            candidates.push_back(std::move(item));
        } else {
            // the latest interval names it
            Candidate &known = candidates[*found];
            item.seconds += known.seconds;
            known = std::move(item);
        }
    }
    // A host written before hosts had one form, and that this form refuses, could not be stored.
    std::erase_if(candidates, [](const Candidate &candidate) {
        return candidate.kind == TargetKind::site && HostName::canonical(candidate.id) != candidate.id;
    });
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.seconds != b.seconds ? a.seconds > b.seconds : TextOrder::compare(a.label, b.label) < 0;
    });
    if (qint64(candidates.size()) > std::max<qint64>(limit, 0))
        candidates.resize(std::size_t(std::max<qint64>(limit, 0)));
    return candidates;
}

} // namespace focuskit::ContextRanker
