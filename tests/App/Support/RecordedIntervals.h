#pragma once

#include "FocusKit/Storage/ActivityIntervalMapping.h"
#include "FocusKit/Storage/DatabaseQueue.h"

#include <QFile>
#include <QString>

#include <string>
#include <vector>

/** What a tracker process wrote, read back from its database file by a test. */
namespace quillmark::testsupport::RecordedIntervals {

/** "state bundle name", or "state" for an interval without app. */
inline std::string describe(const focuskit::ActivityInterval &i)
{
    std::string text = focuskit::toString(i.state).toStdString();
    if (i.bundleId)
        text += " " + i.bundleId->toStdString();
    if (i.appName)
        text += " " + i.appName->toStdString();
    return text;
}

/** Every activity interval in the database at path, oldest first; none before the file exists. */
inline std::vector<focuskit::ActivityInterval> read(const QString &path)
{
    if (!QFile::exists(path))
        return {};
    focuskit::DatabaseQueue database = focuskit::DatabaseQueue::openFile(path);
    return database.read([](focuskit::Connection &db) {
        return focuskit::Records::fetchAll<focuskit::ActivityInterval>(
            db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
    });
}

} // namespace quillmark::testsupport::RecordedIntervals
