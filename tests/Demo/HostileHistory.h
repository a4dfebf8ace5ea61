#pragma once

#include "FocusKit/Rollups/Calendar.h"

#include <QString>
#include <QStringList>

namespace focuskit {
class AppDatabase;
}

namespace quillmark::demo {

/**
 * Two names that another program or a web page could choose, made to attack a view that shows
 * text, each starting with `label` and ": " so a test can find it. The first holds markup that
 * styles (`<b>`, `<font size=7 color=red>`), links (`<a href>`) and loads each of `images` (`<img
 * src>`), an entity (`&amp;`), a right-to-left override, a NUL, a tab, a line break and invalid
 * UTF-8 (decoded, so U+FFFD); the second is 10,000 characters long.
 */
QStringList hostileNames(const QString &label, const QStringList &images);

/** The first hostile name without a line break, for a desktop entry's one-line Name=. */
QByteArray hostileDesktopName(const QString &label, const QStringList &images);

/** The hostile apps: each has a desktop entry in the test (its Name= from hostileDesktopName),
    and is recorded with hostileNames("app") as its name. */
inline const QStringList hostileAppIds{QStringLiteral("org.example.Hostile"), QStringLiteral("org.example.HostileLong")};

/**
 * Writes a short history whose every outside name is hostile into `database` at `now`, through the
 * facade: two goals named hostileNames("goal") working in the hostile apps, in apps known only by a
 * window class (hostileNames("class") as the ID) and on sites with hostileNames("host") as host;
 * the same as the default work list; two finished sessions today titled hostileNames("title") with
 * activity in all of them; unlogged work in them afterwards; and a session running at `now` titled
 * with the first title. Throws what the facade throws.
 */
void writeHostileHistory(focuskit::AppDatabase &database, double now, const focuskit::Calendar &calendar,
                         const QStringList &images);

} // namespace quillmark::demo
