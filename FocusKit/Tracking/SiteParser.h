#pragma once

#include "FocusKit/Tracking/Site.h"

#include <QString>

#include <optional>

namespace focuskit {

/** Turns URL text (a browser's address, or a website the user typed) into a Site. */
namespace SiteParser {

/** The site of an http or https URL with a host, or none. Surrounding blanks are ignored; the URL is
    parsed strictly (RFC 3986), so text with unescaped spaces or other invalid characters is no site.
    Query, fragment, port and user information never reach the result. The host is written by
    `host`, so a URL whose host that refuses (as "http://www./") is no site. */
std::optional<Site> parse(const QString &text);

/** The host a site records for bare host text: one leading "www." dropped (after lower-casing),
    then HostName::canonical. None when nothing is left or canonical refuses it. Typed websites go
    through this too, so what a user stores and what tracking records are the same set. */
std::optional<QString> host(QStringView text);

/** The path without trailing slashes, or none when that leaves "" or "/". "/a//" becomes "/a". */
std::optional<QString> normalizedPath(const QString &path);

} // namespace SiteParser
} // namespace focuskit
