// Every host tracking records can become work and then matches what was recorded: addresses go
// through the browser reader and the interval writer, the hosts come back as the goals window's
// suggestions and typed entries, and everything lives in a real database file.
#include "App/Goals/GoalsWindowModel.h"

#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/BrowserURLReader.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Focus/TargetMatcher.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Tracking/IntervalWriter.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using namespace focuskit;

struct Visit
{
    const char *address; // as the browser's address bar holds it
    const char *typed; // the same site as a user may type it, in its other form
};

const Visit visits[] = {
    {"http://intranet/wiki", "intranet"},
    {"https://xn--bcher-kva.de/", "bücher.de"},
    {"https://bücher.xyz/", "xn--bcher-kva.xyz"},
    {"http://my_host.example.com/", "http://MY_HOST.example.com/x"},
    {"https://Sub.Example.COM./a", "sub.example.com."},
    {"http://[::1]:8080/", "[::1]"},
    {"http://127.0.0.1:8000/x", "127.0.0.1"},
    {"http://localhost:3000/", "LocalHost"},
};

TEST(WebsiteRoundTripTest, EveryRecordedHostCanBeAddedAndMatchesWhatWasRecorded)
{
    testsupport::testApplication();
    QTemporaryDir home;
    testsupport::ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", home.path().toUtf8());
    const double now = 1709632800; // 10:00 UTC on 5 March 2024
    {
        AppDatabase tracked(DatabaseLocation::production(), [&] { return now; });
        IntervalWriter writer(tracked.writer());
        double at = now - 3600;
        for (const Visit &visit : visits) {
            const std::optional<Site> site = BrowserURLReader::siteOf(QString::fromUtf8(visit.address));
            ASSERT_TRUE(site) << visit.address;
            writer.apply(ActivitySnapshot(at, ActivityState::active, QStringLiteral("firefox-esr"),
                                          QStringLiteral("Firefox"), site, true));
            at += 60;
        }
        writer.close(at);
    }

    AppDatabase database(DatabaseLocation::production(), [&] { return now; });
    Settings settings(home.filePath(QStringLiteral("Quillmark.ini")));
    const auto noName = [](const QString &) -> std::optional<QString> { return std::nullopt; };
    FocusModel focus({database, settings, noName, Calendar{QTimeZone::utc(), Qt::Monday}});
    GoalsWindowModel window(focus, {noName, [] { return QList<InstalledApp>(); }});
    window.newGoal();
    window.editor()->setName(QStringLiteral("Read"));
    window.editor()->save();
    window.edit(0);
    GoalEditorModel &editor = *window.editor();
    const QString goalId = focus.goals().front().id;

    // every recorded host is offered, and each "Add" stores it
    WorkListSuggestionsModel &suggestions = *editor.suggestions();
    ASSERT_EQ(suggestions.rowCount(), int(std::size(visits)));
    while (suggestions.rowCount() > 0) {
        const int before = suggestions.rowCount();
        suggestions.add(0);
        ASSERT_EQ(suggestions.rowCount(), before - 1) << "Add did nothing";
    }

    // the file as the next launch reads it: each recorded visit matches the target of its own host
    const auto [intervals, targets] = database.read([&](Connection &db) {
        return std::pair(Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id")),
                         GoalStore::workTargets(goalId, db));
    });
    ASSERT_EQ(intervals.size(), std::size(visits));
    std::vector<TargetRule> rules;
    for (const WorkTarget &target : targets)
        rules.push_back(target.rule());
    ASSERT_EQ(rules.size(), std::size(visits));
    for (const ActivityInterval &interval : intervals) {
        SCOPED_TRACE(interval.host.value_or(QString()).toStdString());
        const std::optional<TargetRule> match = TargetMatcher::firstMatch(TargetMatcher::snapshot(interval), rules);
        ASSERT_TRUE(match);
        EXPECT_EQ(match->host, interval.host);
    }

    // typing the site in its other form finds it already listed
    for (const Visit &visit : visits) {
        SCOPED_TRACE(visit.typed);
        editor.startAdding();
        AddWorkTargetModel &sheet = *editor.adding();
        sheet.setWebsite(true);
        sheet.setHost(QString::fromUtf8(visit.typed));
        EXPECT_FALSE(sheet.canAdd());
        EXPECT_EQ(sheet.websiteProblem(), AddWorkTargetModel::alreadyListedMessage());
        sheet.cancel();
    }
}

} // namespace
} // namespace quillmark
