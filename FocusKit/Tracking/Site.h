#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace focuskit {

/** A website as tracking records it: the host in HostName's written form without a leading "www."
    (SiteParser::host), and the decoded page path in its own case without query, fragment or trailing "/" (absent for "/" or ""). */
struct Site
{
    QString host;
    std::optional<QString> path;

    friend bool operator==(const Site &, const Site &) = default;
};

/** Feeds the host, then one byte 0 for an absent path, or one byte 1 followed by the path. */
size_t qHash(const Site &site, size_t seed = 0) noexcept;

} // namespace focuskit
