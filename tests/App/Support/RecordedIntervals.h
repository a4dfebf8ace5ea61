#pragma once

#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "tests/App/Support/Waits.h"

#include <QFile>

#include <string>
#include <vector>

namespace quillmark::testsupport {

/** What a tracking driver recorded in the database at path, read as the test goes. */
class RecordedIntervals
{
public:
    explicit RecordedIntervals(QString path)
        : m_path(std::move(path))
    {
    }

    /** "state bundle name", or "state" for an interval without app. */
    static std::string describe(const focuskit::ActivityInterval &i)
    {
        QString text = toString(i.state);
        if (i.bundleId)
            text += u' ' + *i.bundleId;
        if (i.appName)
            text += u' ' + *i.appName;
        return text.toStdString();
    }

    [[nodiscard]] std::vector<focuskit::ActivityInterval> all() const
    {
        if (!QFile::exists(m_path))
            return {};
        focuskit::DatabaseQueue database = focuskit::DatabaseQueue::openFile(m_path);
        return database.read([](focuskit::Connection &db) {
            return focuskit::Records::fetchAll<focuskit::ActivityInterval>(
                db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
        });
    }

    [[nodiscard]] std::vector<std::string> described() const
    {
        std::vector<std::string> lines;
        for (const focuskit::ActivityInterval &i : all())
            lines.push_back(describe(i));
        return lines;
    }

    /** Waits until the newest interval is open and reads `expected`. */
    [[nodiscard]] bool waitForOpen(const std::string &expected, int timeoutMs = generousWaitMs) const
    {
        return waitFor(
            [&] {
                const auto intervals = all();
                return !intervals.empty() && !intervals.back().endedAt && describe(intervals.back()) == expected;
            },
            timeoutMs);
    }

    /** Where the next change will be recorded: the position of the open interval, or past the
        last one when none is open. */
    [[nodiscard]] std::size_t nextChange() const
    {
        const auto intervals = all();
        return intervals.empty() || intervals.back().endedAt ? intervals.size() : intervals.size() - 1;
    }

    /** Waits until an interval at position `from` or later reads `expected`, whether it is still
        open or a later change already closed it: on a loaded machine a short state (the activity
        before an idle threshold passes) may end before the test reads it. */
    [[nodiscard]] bool waitForRecorded(const std::string &expected, std::size_t from, int timeoutMs = generousWaitMs) const
    {
        return waitFor(
            [&] {
                const auto intervals = all();
                for (std::size_t i = from; i < intervals.size(); ++i) {
                    if (describe(intervals[i]) == expected)
                        return true;
                }
                return false;
            },
            timeoutMs);
    }

private:
    QString m_path;
};

} // namespace quillmark::testsupport
