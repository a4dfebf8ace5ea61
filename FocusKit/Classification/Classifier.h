#pragma once

#include "FocusKit/Records/Classification.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

/** The category lookup built from the classification rules: site rules by host (a rule's host covers
    that host and every subdomain of it, the most specific rule winning), then app rules by bundle
    identifier, else "other". Matching is exact and case-sensitive. Immutable once built. */
class Classifier
{
public:
    /** One site rule: the host it covers (with its subdomains) and its category. */
    struct HostRule
    {
        QString suffix;
        QString category;

        friend bool operator==(const HostRule &, const HostRule &) = default;
    };

    /** The category of everything no rule covers. */
    static QString fallbackCategory() { return QStringLiteral("other"); }

    Classifier() = default;
    /** Builds the lookup from stored rows; a user rule always wins over a bundled rule of the same
        kind and match, whatever their order. */
    explicit Classifier(const std::vector<Classification> &rows);

    /** The rows with one rule per kind and match: a later row replaces an earlier one, except that a
        bundled row never replaces a user row. In no particular order. */
    [[nodiscard]] static std::vector<Classification> merged(const std::vector<Classification> &rows);

    /** Host rules first (longest suffix first), then the app rule of the bundle identifier, else
        `fallbackCategory()`. */
    [[nodiscard]] QString category(const std::optional<QString> &bundleId, const std::optional<QString> &host) const;

    [[nodiscard]] const QHash<QString, QString> &apps() const { return m_apps; }
    /** The site rules, longest suffix first. */
    [[nodiscard]] const std::vector<HostRule> &hosts() const { return m_hosts; }

private:
    QHash<QString, QString> m_apps;
    std::vector<HostRule> m_hosts;
    // The same site rules keyed by suffix: a host's candidate suffixes are the host itself and
    // the text after each of its dots, tried from the longest, which gives the order of m_hosts.
    QHash<QString, QString> m_hostIndex;
};

} // namespace focuskit
