#include "FocusKit/Focus/TargetMatcher.h"

#include "FocusKit/Focus/TextOrder.h"

namespace focuskit::TargetMatcher {

namespace {
// What matching reads of a snapshot: `host` already in lower case; no host means no site.
struct Subject
{
    ActivityState state;
    const std::optional<QString> &bundleId;
    std::optional<QString> host;
    const std::optional<QString> &path;
};

bool hostMatches(const QString &host, const QString &ruleHost)
{
    const QString site = TextOrder::composed(host);
    const QString rule = TextOrder::composed(ruleHost);
    if (site == rule)
        return true;
    // A subdomain at any depth, but never a host that merely ends with the same letters.
    return site.size() > rule.size() && site.endsWith(rule) && site.at(site.size() - rule.size() - 1) == u'.';
}

bool pathMatches(const std::optional<QString> &path, const std::optional<QString> &pathPrefix)
{
    if (!pathPrefix || pathPrefix->isEmpty() || *pathPrefix == u"/")
        return true;
    if (!path)
        return false;
    const QString page = TextOrder::composed(*path);
    const QString prefix = TextOrder::composed(*pathPrefix);
    if (page == prefix)
        return true;
    // The prefix covers the pages below it, never a sibling that merely starts with its letters.
    if (prefix.endsWith(u'/'))
        return page.startsWith(prefix);
    return page.size() > prefix.size() && page.startsWith(prefix) && page.at(prefix.size()) == u'/';
}

bool ruleMatches(const Subject &subject, const TargetRule &rule)
{
    switch (rule.kind) {
    case TargetKind::app:
        return rule.bundleId && subject.bundleId && TextOrder::isEqual(*rule.bundleId, *subject.bundleId);
    case TargetKind::site:
        return rule.host && subject.host && hostMatches(*subject.host, *rule.host)
               && pathMatches(subject.path, rule.pathPrefix);
    }
    return false;
}

const TargetRule *firstMatchingRule(const Subject &subject, std::span<const TargetRule> rules)
{
    if (subject.state != ActivityState::active)
        return nullptr;
    for (const TargetRule &rule : rules)
        if (ruleMatches(subject, rule))
            return &rule;
    return nullptr;
}

Subject subjectOf(const ActivitySnapshot &snapshot)
{
    static const std::optional<QString> noPath;
    const std::optional<Site> &site = snapshot.site();
    return Subject{snapshot.state(), snapshot.bundleID(), site ? std::optional<QString>(site->host) : std::nullopt,
                   site ? site->path : noPath};
}

std::optional<QString> lowerCaseHost(const std::optional<QString> &host)
{
    if (!host)
        return std::nullopt;
    return host->toLower();
}
} // namespace

bool matches(const ActivitySnapshot &snapshot, std::span<const TargetRule> rules)
{
    return firstMatchingRule(subjectOf(snapshot), rules) != nullptr;
}

bool matches(const ActivityInterval &interval, std::span<const TargetRule> rules)
{
    // Reads the interval as its snapshot would, without building one: the labeller asks this of
    // every interval of the session every second.
    const Subject subject{interval.state, interval.bundleId, lowerCaseHost(interval.host), interval.path};
    return firstMatchingRule(subject, rules) != nullptr;
}

std::optional<TargetRule> firstMatch(const ActivitySnapshot &snapshot, std::span<const TargetRule> rules)
{
    const TargetRule *rule = firstMatchingRule(subjectOf(snapshot), rules);
    return rule ? std::optional<TargetRule>(*rule) : std::nullopt;
}

ActivitySnapshot snapshot(const ActivityInterval &interval)
{
    std::optional<Site> site;
    if (interval.host)
        site = Site{interval.host->toLower(), interval.path};
    return ActivitySnapshot(interval.startedAt, interval.state, interval.bundleId, interval.appName, std::move(site),
                            interval.isBrowser);
}

} // namespace focuskit::TargetMatcher
