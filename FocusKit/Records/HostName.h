#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace focuskit {

/** The one written form of a website host, shared by what tracking records and what a user stores
    as work, so the two compare as plain text: lower case, internationalised names in Unicode (a
    punycode label such as "xn--bcher-kva" is decoded, "bücher"), no trailing dot, and IP literals
    as QUrl writes them ("127.0.0.1", "::1" without brackets). */
namespace HostName {

/** The longest name DNS allows, counted in its ASCII (punycode) form. */
inline constexpr qsizetype maxAsciiLength = 253;

/** The written form of host text (a bare host: no scheme, user information, port or path), or none
    when it cannot be a host: empty, blanks, control or other characters a host cannot hold, "..",
    a label longer than 63 or a name longer than 253 characters in ASCII form. Single labels
    ("intranet"), underscores, "localhost" and IP literals ("[::1]", "127.1") are hosts. A leading
    "www." stays: dropping it is the website rule (SiteParser::host). canonical of its own result
    gives that result again. */
[[nodiscard]] std::optional<QString> canonical(QStringView host);

} // namespace HostName
} // namespace focuskit
