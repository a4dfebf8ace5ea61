#include "FocusKit/Focus/SessionEndFile.h"

#include "FocusKit/Storage/Files/PrivateFiles.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace focuskit::SessionEndFile {

namespace {

constexpr int format = 1;

} // namespace

QString pathBeside(const QString &databasePath)
{
    return databasePath + QStringLiteral("-ending");
}

bool save(const Kept &end, const QString &path)
{
    const QJsonObject root{{QStringLiteral("format"), format},
                           {QStringLiteral("sessionId"), end.sessionId},
                           {QStringLiteral("reason"), toString(end.reason)},
                           {QStringLiteral("at"), end.at}};
    return PrivateFiles::replaceWhole(path, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<Kept> load(const QString &path)
{
    const std::optional<QJsonObject> root
        = PrivateFiles::readKept(path, format, QStringLiteral("session end of Quillmark's"));
    if (!root)
        return std::nullopt;
    const QJsonValue sessionId = root->value(QStringLiteral("sessionId"));
    const QJsonValue at = root->value(QStringLiteral("at"));
    const std::optional<SessionEndReason> reason = parseEnum<SessionEndReason>(root->value(QStringLiteral("reason")).toString());
    if (!sessionId.isString() || sessionId.toString().isEmpty() || !at.isDouble() || !reason)
        throw DecodingError(QStringLiteral("%1 holds no session end of Quillmark's (a field is missing or unknown)").arg(path));
    return Kept{sessionId.toString(), *reason, at.toDouble()};
}

} // namespace focuskit::SessionEndFile
