#include "FocusKit/Classification/ClassificationSeeder.h"

#include "FocusKit/Storage/Stores/ClassificationStore.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace focuskit::ClassificationSeeder {

namespace {

std::map<QString, QString> textMember(const QJsonObject &root, const QString &member)
{
    const QJsonValue value = root.value(member);
    if (!value.isObject())
        throw DecodingError(QStringLiteral("bundled-categories: member \"%1\" must be an object").arg(member));
    std::map<QString, QString> result;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            throw DecodingError(
                QStringLiteral("bundled-categories: the value of \"%1\" in \"%2\" must be a text").arg(it.key(), member));
        result.emplace(it.key(), it.value().toString());
    }
    return result;
}

} // namespace

SeedError::SeedError()
    : std::runtime_error("The bundled classification rules (bundled-categories) are missing from FocusKit")
{
}

Seed decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw DecodingError(QStringLiteral("bundled-categories: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw DecodingError(QStringLiteral("bundled-categories: the top level must be an object"));
    const QJsonObject root = document.object();
    return Seed{textMember(root, QStringLiteral("apps")), textMember(root, QStringLiteral("sites"))};
}

Seed bundled()
{
    QFile file(resourcePath);
    if (!file.exists())
        throw SeedError();
    if (!file.open(QIODevice::ReadOnly))
        throw DecodingError(QStringLiteral("bundled-categories: %1").arg(file.errorString()));
    return decode(file.readAll());
}

qint64 seed(const Seed &seed, Connection &db)
{
    return ClassificationStore::upsertBundled(TargetKind::app, seed.apps, db)
           + ClassificationStore::upsertBundled(TargetKind::site, seed.sites, db);
}

bool isApplied(const Seed &seed, Connection &db)
{
    return ClassificationStore::holdsBundled(TargetKind::app, seed.apps, db)
           && ClassificationStore::holdsBundled(TargetKind::site, seed.sites, db);
}

qint64 seed(Connection &db)
{
    return seed(bundled(), db);
}

} // namespace focuskit::ClassificationSeeder
