#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/** Why typed text gives no website host. */
enum class WebsiteEntryProblem {
    none,
    empty,
    scheme, // an address of another kind than http or https ("ftp://…", "about:blank")
    userInfo, // "user:pass@example.com", "mailto:me@example.com"
    port, // "example.com:8080"; a full address keeps only its host
    spaces, // blanks, line breaks or control characters inside
    tooLong, // more than a host can hold
    notAHost, // anything else ("example..com", "-example.com", "/docs")
};

/** What the user typed as a website: the host it stores, or why there is none. */
struct WebsiteEntry
{
    std::optional<QString> host;
    WebsiteEntryProblem problem = WebsiteEntryProblem::none;
};

/**
 * The one check every website entry makes. Blanks at both ends are ignored. A full address with
 * "://" gives the host SiteParser::parse records for it (port, user information, path and query
 * dropped); other text is cut at its first "/" and goes through SiteParser::host. So whatever
 * tracking records can be typed back, in either form of an internationalised name.
 */
[[nodiscard]] WebsiteEntry readWebsiteEntry(const QString &typed);

/** readWebsiteEntry's host: none for every problem. */
[[nodiscard]] std::optional<QString> websiteHostFromInput(const QString &typed);

/** A fixed sentence that says what to change; empty for `none` and `empty`. */
[[nodiscard]] QString websiteEntryProblemText(WebsiteEntryProblem problem);

/** The key a website's icon is cached under: the lower-cased host of a host, domain or address
    ("https://Example.com/docs" gives "example.com"; a leading "www." stays). None for empty text
    or text without a host. */
[[nodiscard]] std::optional<QString> websiteIconHost(const std::optional<QString> &text);

} // namespace quillmark
