#include "App/Shell/Models/FocusModel.h"

#include "FocusKit/Facade/SessionPlanError.h"
#include "tests/App/Shell/ShellRig.h"

#include <QSettings>
#include <QSignalSpy>

#include <limits>
#include <memory>

using namespace quillmark;
using namespace quillmark::test;
using focuskit::SessionEndReason;

namespace {

class FocusModelTest : public ShellRig
{
protected:
    FocusModel &model()
    {
        if (!m_model) {
            m_model = std::make_unique<FocusModel>(FocusModel::Dependencies{
                database, settings,
                [](const QString &id) -> std::optional<QString> {
                    if (id == editor)
                        return QStringLiteral("Notes");
                    return std::nullopt;
                },
                calendar});
        }
        return *m_model;
    }

    /** Counts every signal of the model, by name. */
    void watch()
    {
        const QMetaObject &meta = FocusModel::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QString name = QString::fromLatin1(method.name());
            m_spies.push_back(std::make_unique<QSignalSpy>(&model(), method));
            m_names.push_back(name);
        }
    }
    std::map<QString, int> counts() const
    {
        std::map<QString, int> result;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            if (m_spies[i]->count() > 0)
                result[m_names[i]] = int(m_spies[i]->count());
        }
        return result;
    }

    qint64 storedSessions()
    {
        return database.read([](focuskit::Connection &db) {
            return db.scalar(QStringLiteral("SELECT count(*) FROM session")).toLongLong();
        });
    }

private:
    std::unique_ptr<FocusModel> m_model;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    std::vector<QString> m_names;
};

TEST_F(FocusModelTest, NewModelOnAnEmptyStore)
{
    EXPECT_TRUE(model().goals().empty());
    EXPECT_TRUE(model().targets().empty());
    EXPECT_EQ(model().session(), std::nullopt);
    EXPECT_EQ(model().live(), std::nullopt);
    EXPECT_EQ(model().today(), focuskit::RangeQuery::Totals::zero);
    EXPECT_EQ(model().lastError(), std::nullopt);
    EXPECT_EQ(model().remainingSeconds(), std::nullopt);
    EXPECT_FALSE(model().isTimeUp());
}

TEST_F(FocusModelTest, RefreshNotifiesOnlyWhatChanged)
{
    storeRunningSession(1500, true);
    storeActivity(editor, tenAm, std::nullopt);
    model();
    watch();

    model().refresh(); // same store, same clock
    EXPECT_EQ(counts(), (std::map<QString, int>{}));

    clock += 10; // only the live outcome grows
    model().refresh();
    EXPECT_EQ(counts(), (std::map<QString, int>{{QStringLiteral("liveChanged"), 1}}));
    EXPECT_DOUBLE_EQ(model().live()->focused, 10);
}

TEST_F(FocusModelTest, AFailedRefreshKeepsTheStateUntilOneSucceeds)
{
    const focuskit::Session session = storeRunningSession(1500, true);
    model();
    breakTable(QStringLiteral("goal"));
    model().refresh();
    ASSERT_TRUE(model().lastError());
    EXPECT_TRUE(model().lastErrorIsFromRefresh());
    EXPECT_EQ(model().session(), session);
    EXPECT_EQ(model().goals().size(), 1u);

    restoreTable(QStringLiteral("goal"));
    model().refresh();
    EXPECT_EQ(model().lastError(), std::nullopt);
    EXPECT_FALSE(model().lastErrorIsFromRefresh());
}

TEST_F(FocusModelTest, TheLiveOutcomeUsesTheUsersGraceWithinItsBounds)
{
    // 100 s of chat between two stretches in the editor: folded only by a grace of 100 s or more
    storeRunningSession(1500, true);
    storeActivity(editor, tenAm, tenAm + 100);
    storeActivity(chat, tenAm + 100, tenAm + 200);
    storeActivity(editor, tenAm + 200, tenAm + 300);
    clock = tenAm + 300;
    struct Case { double grace; double drift; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Case &c : {Case{301, 0}, Case{5, 100}, Case{-1, 100}, Case{nan, 100}, Case{infinity, 100}}) {
        SCOPED_TRACE(c.grace);
        settings.setGraceSeconds(c.grace);
        model().tick();
        ASSERT_TRUE(model().live());
        EXPECT_DOUBLE_EQ(model().live()->drift, c.drift);
    }
}

TEST_F(FocusModelTest, AFailedLiveOutcomeIsAbsentAndLoggedOnce)
{
    storeRunningSession(1500, true);
    storeActivity(editor, tenAm, std::nullopt);
    model();
    LogLines log;
    breakTable(QStringLiteral("activity_interval"));
    for (int second = 0; second < 3; ++second) {
        clock += 1;
        model().tick();
    }
    EXPECT_EQ(model().live(), std::nullopt);
    EXPECT_EQ(model().lastError(), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.front().startsWith(QStringLiteral("[Quillmark] live outcome failed: ")));

    restoreTable(QStringLiteral("activity_interval"));
    model().tick();
    EXPECT_TRUE(model().live());
}

TEST_F(FocusModelTest, RemainingTimeIsUnclampedAndOnlyAHardStopRunsOut)
{
    struct Case { qint64 planned; bool hardStop; double elapsed; double remaining; bool timeUp; };
    for (const Case &c : {Case{1500, true, 1800, -300, true}, Case{1500, false, 1800, -300, false},
                          Case{1500, true, 1499.5, 0.5, false}, Case{1500, true, 1500, 0, true}}) {
        SCOPED_TRACE(c.elapsed);
        clock = tenAm;
        database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DELETE FROM session")); });
        storeRunningSession(c.planned, c.hardStop);
        model().refresh();
        clock = tenAm + c.elapsed;
        EXPECT_EQ(model().remainingSeconds(), c.remaining);
        EXPECT_EQ(model().isTimeUp(), c.timeUp);
    }
}

TEST_F(FocusModelTest, StartRefusesBadPlansWithoutTouchingTheStore)
{
    model().setLastError(QStringLiteral("earlier"));
    EXPECT_EQ(model().startSession({}, 0, true, std::nullopt, {app(editor)}), std::nullopt);
    EXPECT_EQ(model().startSession({}, 721, true, std::nullopt, {app(editor)}), std::nullopt);
    EXPECT_EQ(model().startSession({}, 25, true, std::nullopt, {}), std::nullopt);
    EXPECT_EQ(storedSessions(), 0);
    EXPECT_EQ(model().lastError(), QStringLiteral("earlier"));

    const std::optional<focuskit::Session> started = model().startSession({}, 720, true, std::nullopt, {app(editor)});
    ASSERT_TRUE(started);
    EXPECT_EQ(started->plannedSeconds, 43200);
    EXPECT_EQ(model().startSession({}, 25, true, std::nullopt, {app(chat)}), std::nullopt); // one runs
    EXPECT_EQ(storedSessions(), 1);
}

TEST_F(FocusModelTest, StartChoosesOrCreatesTheGoal)
{
    // a title makes a new goal named after it, without the blanks around it
    auto session = model().startSession(QStringLiteral("  Chapter three\n"), 25, true, std::nullopt, {app(editor)});
    ASSERT_TRUE(session);
    EXPECT_EQ(session->title, QStringLiteral("Chapter three"));
    ASSERT_EQ(model().goals().size(), 1u);
    const focuskit::Goal chapter = model().goals().front();
    EXPECT_EQ(chapter.name, QStringLiteral("Chapter three"));
    EXPECT_EQ(chapter.colorHex, QStringLiteral("#4CD676"));
    EXPECT_EQ(model().targets().at(chapter.id).size(), 1u);
    ASSERT_TRUE(model().endSession(SessionEndReason::endedEarly));

    // a blank title and the same work list: that goal again, no title
    session = model().startSession(QStringLiteral(" "), 25, false, std::nullopt, {app(editor)});
    ASSERT_TRUE(session);
    EXPECT_EQ(session->goalId, chapter.id);
    EXPECT_EQ(session->title, std::nullopt);
    EXPECT_EQ(model().goals().size(), 1u);
    ASSERT_TRUE(model().endSession(SessionEndReason::endedEarly));

    // another work list: a new goal named after it, with the next colour
    session = model().startSession({}, 25, false, std::nullopt, {app(editor), site(QStringLiteral("github.com"))});
    ASSERT_TRUE(session);
    ASSERT_EQ(model().goals().size(), 2u);
    EXPECT_EQ(model().goals().back().name, QStringLiteral("Notes & github.com"));
    EXPECT_EQ(model().goals().back().colorHex, QStringLiteral("#3B9EF5"));
    EXPECT_EQ(model().goals().back().sortOrder, chapter.sortOrder + 1);
}

TEST_F(FocusModelTest, AStartTheStoreRefusesShowsItsMessage)
{
    model();
    storeRunningSession(1500, true); // started elsewhere: the model has not seen it
    EXPECT_EQ(model().startSession({}, 25, true, std::nullopt, {app(editor)}), std::nullopt);
    EXPECT_EQ(model().lastError(),
              QStringLiteral("Couldn't start the session. ")
                  + QString::fromUtf8(focuskit::SessionPlanError(focuskit::SessionPlanError::Kind::alreadyRunning).what()));
    EXPECT_EQ(model().session(), std::nullopt); // not reloaded
}

TEST_F(FocusModelTest, AStoredStartIsReportedEvenWhenTheReloadFails)
{
    model();
    breakTable(QStringLiteral("day_rollup")); // the snapshot reads today's totals from it
    const std::optional<focuskit::Session> started = model().startSession({}, 25, true, std::nullopt, {app(editor)});
    ASSERT_TRUE(started);
    EXPECT_EQ(storedSessions(), 1);
    EXPECT_TRUE(model().lastErrorIsFromRefresh());

    restoreTable(QStringLiteral("day_rollup"));
    model().refresh();
    EXPECT_EQ(model().session(), started);
}

TEST_F(FocusModelTest, AFailedWriteDoesNotStopTheCatchUpAfterAFailedRefresh)
{
    model();
    breakTable(QStringLiteral("day_rollup"));
    const std::optional<focuskit::Session> started = model().startSession({}, 25, true, std::nullopt, {app(editor)});
    ASSERT_TRUE(started);
    ASSERT_EQ(model().session(), std::nullopt); // behind the store

    focuskit::Goal unknown = model().newGoalDraft();
    unknown.id = QStringLiteral("no such goal");
    model().addAppTarget(chat, unknown); // the store's foreign key refuses it
    ASSERT_TRUE(model().lastError());

    // the ticker must go on reloading, or the stored session would never be seen running
    restoreTable(QStringLiteral("day_rollup"));
    model().tickOrCatchUp();
    EXPECT_EQ(model().session(), started);
    EXPECT_EQ(model().lastError(), std::nullopt);
}

TEST_F(FocusModelTest, EndReturnsTheSessionAsStoredWithItsOutcome)
{
    storeRunningSession(1500, true);
    storeActivity(editor, tenAm, std::nullopt);
    model();
    clock = tenAm + 600;
    const auto ended = model().endSession(SessionEndReason::endedEarly, tenAm + 300);
    ASSERT_TRUE(ended);
    // the report shows the end and its reason: the same session as one read back later
    EXPECT_EQ(ended->first, database.recentSessions(1).front());
    EXPECT_EQ(ended->first.endReason, SessionEndReason::endedEarly);
    EXPECT_EQ(ended->first.endedAt, tenAm + 300);
    EXPECT_DOUBLE_EQ(ended->second.focused, 300);
    EXPECT_EQ(model().session(), std::nullopt);
    EXPECT_EQ(model().live(), std::nullopt);
    EXPECT_EQ(model().endSession(SessionEndReason::endedEarly), std::nullopt);
}

TEST_F(FocusModelTest, ANewGoalTakesTheFirstUnusedColour)
{
    struct Case { std::vector<const char *> used; const char *expected; qint64 sortOrder; };
    const std::vector<const char *> all{"#4CD676", "#3B9EF5", "#A855F7", "#F59E0B",
                                        "#E0554A", "#EC4899", "#14B8A6", "#94A3B8"};
    for (const Case &c : {Case{{}, "#4CD676", 1}, Case{{"#4CD676", "#3B9EF5"}, "#A855F7", 3},
                          Case{all, "#4CD676", 9}, Case{{"#4cd676"}, "#4CD676", 2}}) {
        SCOPED_TRACE(c.expected);
        database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DELETE FROM goal")); });
        qint64 order = 0;
        for (const char *color : c.used) {
            focuskit::Goal goal;
            goal.id = QString::fromLatin1(color);
            goal.name = goal.id;
            goal.colorHex = goal.id;
            goal.sortOrder = ++order;
            database.saveGoal(goal);
        }
        model().refresh();
        const focuskit::Goal draft = model().newGoalDraft();
        EXPECT_EQ(draft.colorHex, QString::fromLatin1(c.expected));
        EXPECT_EQ(draft.sortOrder, c.sortOrder);
        EXPECT_EQ(draft.name, QString());
        EXPECT_EQ(draft.id.size(), 36);
    }
}

TEST_F(FocusModelTest, SiteTargetsTakeTheHostOfWhatWasTyped)
{
    model().startSession(QStringLiteral("Read"), 25, false, std::nullopt, {app(editor)});
    const focuskit::Goal goal = model().goals().front();
    model().setLastError(QStringLiteral("earlier"));
    model().addSiteTarget(QStringLiteral("exa mple.com"), std::nullopt, goal);
    model().addSiteTarget(QStringLiteral("example.com:8080"), std::nullopt, goal);
    EXPECT_EQ(model().targets().at(goal.id).size(), 1u);
    EXPECT_EQ(model().lastError(), QStringLiteral("earlier"));

    model().addSiteTarget(QStringLiteral("https://www.Example.com:8080/docs?q=1"), QStringLiteral("/docs"), goal);
    const std::vector<focuskit::WorkTarget> &targets = model().targets().at(goal.id);
    ASSERT_EQ(targets.size(), 2u);
    const auto added = std::find_if(targets.begin(), targets.end(), [](const auto &t) { return t.host.has_value(); });
    ASSERT_NE(added, targets.end());
    EXPECT_EQ(added->host, QStringLiteral("example.com"));
    EXPECT_EQ(added->pathPrefix, QStringLiteral("/docs"));
    EXPECT_EQ(model().lastError(), std::nullopt); // cleared by the reload

    focuskit::Goal unknown = goal;
    unknown.id = QStringLiteral("no such goal");
    model().addAppTarget(chat, unknown);
    EXPECT_TRUE(model().lastError()); // the store's foreign key refused it
}

TEST_F(FocusModelTest, TargetSummaryNamesTheWorkList)
{
    focuskit::WorkTarget unnamed = site(QStringLiteral("x"));
    unnamed.host.reset();
    struct Case { std::vector<focuskit::WorkTarget> targets; const char *expected; };
    for (const Case &c : {Case{{}, "Focus session"}, Case{{site(QStringLiteral("github.com"))}, "github.com"},
                          Case{{unnamed}, "Website"}, Case{{app(chat)}, "org.example.Chat"},
                          Case{{app(editor), app(chat), unnamed}, "Notes & 2 more"}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(model().targetSummary(c.targets), QString::fromUtf8(c.expected));
    }
}

TEST_F(FocusModelTest, RecentActivityIsEmptyWhenTheStoreFails)
{
    storeActivity(chat, tenAm - 3600, tenAm - 60);
    EXPECT_EQ(model().recentSessions(8).size(), 1u);
    breakTable(QStringLiteral("activity_interval"));
    EXPECT_TRUE(model().recentSessions(8).empty());
    EXPECT_EQ(model().lastError(), std::nullopt);
}

} // namespace
