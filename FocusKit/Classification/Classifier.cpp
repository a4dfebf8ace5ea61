#include "FocusKit/Classification/Classifier.h"

#include <algorithm>

namespace focuskit {

std::vector<Classification> Classifier::merged(const std::vector<Classification> &rows)
{
    QHash<QString, qsizetype> indexByKey;
    std::vector<Classification> result;
    for (const Classification &row : rows) {
        const QString key = toString(row.kind) + QLatin1Char('|') + row.match;
        const auto found = indexByKey.constFind(key);
        if (found == indexByKey.constEnd()) {
            indexByKey.insert(key, qsizetype(result.size()));
            result.push_back(row);
            continue;
        }
        Classification &stored = result[size_t(*found)];
        if (stored.source == ClassificationSource::user && row.source == ClassificationSource::bundled)
            continue; // a bundled rule never replaces the user's
        stored = row;
    }
    return result;
}

Classifier::Classifier(const std::vector<Classification> &rows)
{
    for (const Classification &row : merged(rows)) {
        switch (row.kind) {
        case TargetKind::site:
            m_hosts.push_back({row.match, row.category});
            m_hostIndex.insert(row.match, row.category);
            break;
        case TargetKind::app:
            m_apps.insert(row.match, row.category);
            break;
        }
    }
    std::stable_sort(m_hosts.begin(), m_hosts.end(),
                     [](const HostRule &a, const HostRule &b) { return a.suffix.size() > b.suffix.size(); });
}

QString Classifier::category(const std::optional<QString> &bundleId, const std::optional<QString> &host) const
{
    if (host && !m_hostIndex.isEmpty()) {
        // Equivalent to walking m_hosts longest first: a rule covers the host when it equals the host
        // or the text after one of the host's dots, and at most one rule has each of those texts.
        const QString &text = *host;
        if (const auto found = m_hostIndex.constFind(text); found != m_hostIndex.constEnd())
            return *found;
        for (qsizetype dot = text.indexOf(QLatin1Char('.')); dot >= 0; dot = text.indexOf(QLatin1Char('.'), dot + 1)) {
            if (const auto found = m_hostIndex.constFind(text.mid(dot + 1)); found != m_hostIndex.constEnd())
                return *found;
        }
    }
    if (bundleId) {
        if (const auto found = m_apps.constFind(*bundleId); found != m_apps.constEnd())
            return *found;
    }
    return fallbackCategory();
}

} // namespace focuskit
