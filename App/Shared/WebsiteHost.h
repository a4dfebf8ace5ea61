#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/**
 * What the user typed as a website, turned into a host: trimmed and lower-cased; a full address
 * with "://" that SiteParser accepts gives its host (port, path and query dropped, no leading
 * "www."); other text is cut at its first "/" and loses a leading "www.". May be empty, and is not
 * checked: ports, blanks and queries of bare text stay (see websiteHostFromInput).
 */
[[nodiscard]] QString normalizeWebsiteInput(const QString &typed);

/** Whether host can be stored as a website: "localhost", or a name with a dot and no "..", made of
    lower-case letters, digits, dots and hyphens, with a letter or digit at each end. */
[[nodiscard]] bool isValidWebsiteHost(const QString &host);

/** The one check every website entry makes: the normalised host when it is valid, else none
    ("example.com:8080", "exa mple.com", "intranet" and "ftp://example.com" give none). */
[[nodiscard]] std::optional<QString> websiteHostFromInput(const QString &typed);

/** The key a website's icon is cached under: the lower-cased host of a host, domain or address
    ("https://Example.com/docs" gives "example.com"; a leading "www." stays). None for empty text
    or text without a host. */
[[nodiscard]] std::optional<QString> websiteIconHost(const std::optional<QString> &text);

} // namespace quillmark
