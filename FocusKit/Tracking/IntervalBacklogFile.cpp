#include "FocusKit/Tracking/IntervalBacklogFile.h"

#include "FocusKit/Storage/Files/PrivateFiles.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace focuskit::IntervalBacklogFile {

namespace {

constexpr int format = 1;

QJsonValue text(const std::optional<QString> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

std::optional<QString> textOf(const QJsonValue &value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

QJsonObject toJson(const ActivityInterval &interval)
{
    QJsonObject object{{QStringLiteral("startedAt"), interval.startedAt},
                       {QStringLiteral("state"), toString(interval.state)},
                       {QStringLiteral("bundleId"), text(interval.bundleId)},
                       {QStringLiteral("appName"), text(interval.appName)},
                       {QStringLiteral("host"), text(interval.host)},
                       {QStringLiteral("path"), text(interval.path)},
                       {QStringLiteral("isBrowser"), interval.isBrowser}};
    if (interval.id)
        object.insert(QStringLiteral("id"), double(*interval.id)); // row ids stay far below 2^53
    return object;
}

[[noreturn]] void refuse(const QString &path, const QString &why)
{
    throw DecodingError(QStringLiteral("%1 holds no changes of Quillmark's (%2)").arg(path, why));
}

ActivityInterval intervalOf(const QJsonValue &value, const QString &path)
{
    const QJsonObject object = value.toObject();
    const std::optional<ActivityState> state = parseEnum<ActivityState>(object.value(QStringLiteral("state")).toString());
    if (!object.value(QStringLiteral("startedAt")).isDouble() || !state)
        refuse(path, QStringLiteral("an interval without a start or a state"));
    ActivityInterval interval;
    if (const QJsonValue id = object.value(QStringLiteral("id")); id.isDouble())
        interval.id = qint64(id.toDouble());
    interval.startedAt = object.value(QStringLiteral("startedAt")).toDouble();
    interval.state = *state;
    interval.bundleId = textOf(object.value(QStringLiteral("bundleId")));
    interval.appName = textOf(object.value(QStringLiteral("appName")));
    interval.host = textOf(object.value(QStringLiteral("host")));
    interval.path = textOf(object.value(QStringLiteral("path")));
    interval.isBrowser = object.value(QStringLiteral("isBrowser")).toBool();
    return interval;
}

} // namespace

QString pathBeside(const QString &databasePath)
{
    return databasePath + QStringLiteral("-waiting");
}

bool save(const IntervalBacklog &backlog, const QString &path)
{
    QJsonArray changes;
    for (const IntervalBacklog::Change &change : backlog.changes) {
        QJsonObject object = toJson(change.next);
        object.insert(QStringLiteral("previousEndsAt"), change.previousEndsAt);
        changes.append(object);
    }
    QJsonObject root{{QStringLiteral("format"), format}, {QStringLiteral("changes"), changes}};
    if (backlog.open)
        root.insert(QStringLiteral("open"), toJson(*backlog.open));
    if (backlog.closeAt)
        root.insert(QStringLiteral("closeAt"), *backlog.closeAt);
    return PrivateFiles::replaceWhole(path, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<IntervalBacklog> load(const QString &path)
{
    const std::optional<QJsonObject> kept = PrivateFiles::readKept(path, format, QStringLiteral("changes of Quillmark's"));
    if (!kept)
        return std::nullopt;
    const QJsonObject &root = *kept;

    IntervalBacklog backlog;
    if (root.contains(QStringLiteral("open")))
        backlog.open = intervalOf(root.value(QStringLiteral("open")), path);
    for (const QJsonValue &value : root.value(QStringLiteral("changes")).toArray()) {
        const QJsonValue previousEndsAt = value.toObject().value(QStringLiteral("previousEndsAt"));
        if (!previousEndsAt.isDouble())
            refuse(path, QStringLiteral("a change without the end of the one before"));
        backlog.changes.push_back({intervalOf(value, path), previousEndsAt.toDouble()});
    }
    if (const QJsonValue closeAt = root.value(QStringLiteral("closeAt")); closeAt.isDouble())
        backlog.closeAt = closeAt.toDouble();
    return backlog;
}

bool remove(const QString &path)
{
    return PrivateFiles::removeFile(path);
}

} // namespace focuskit::IntervalBacklogFile
