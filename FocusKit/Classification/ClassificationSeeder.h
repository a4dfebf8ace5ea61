#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <stdexcept>

namespace focuskit {

class Connection;

/** Copies the bundled category rules (the "bundled-categories" resource compiled into FocusKit) into
    table `classification`. Checked at every database open (written where they differ) and written after
    all data is deleted. A rule the user set for the same kind and match is never replaced. */
namespace ClassificationSeeder {

/** The decoded resource: bundle identifier (desktop-file ID) to category, and host to category. */
struct Seed
{
    std::map<QString, QString> apps;
    std::map<QString, QString> sites;

    bool operator==(const Seed &) const = default;
};

/** The bundled resource is not in the library (a packaging fault). */
class SeedError : public std::runtime_error
{
public:
    SeedError();
};

/** The Qt resource path of the bundled rules. */
inline const QString resourcePath = QStringLiteral(":/FocusKit/bundled-categories.json");

/** Decodes one JSON object with the required object members "apps" and "sites" whose values are all
    texts; other members are ignored. Throws DecodingError on malformed JSON or a wrong shape. */
Seed decode(const QByteArray &json);

/** The bundled rules. Throws SeedError when the resource is missing, DecodingError when it is malformed. */
Seed bundled();

/** Upserts every rule as `bundled`: a new rule is inserted, a bundled rule takes the seed's category, a
    user rule is left alone. Returns the number of rows inserted or updated. Throws DatabaseError; the
    caller's write rolls back what was done. */
qint64 seed(const Seed &seed, Connection &db);

/** Whether `seed(seed, db)` would change no row (see ClassificationStore::holdsBundled): the open
    reads this instead of writing every rule again. */
[[nodiscard]] bool isApplied(const Seed &seed, Connection &db);

/** `seed(bundled(), db)`. */
qint64 seed(Connection &db);

} // namespace ClassificationSeeder
} // namespace focuskit
