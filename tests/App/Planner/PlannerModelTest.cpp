#include "App/Planner/PlannerDuration.h"
#include "App/Planner/PlannerModel.h"
#include "App/Planner/PlannerRuleListModel.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Shell/Models/FocusModel.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/Waits.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quillmark;
using namespace quillmark::test;
using focuskit::TargetKind;
using focuskit::WorkTarget;

namespace {

// A planner over a real focus model on an in-memory database.
class PlannerModelTest : public ShellRig
{
protected:
    PlannerModel &planner()
    {
        if (!m_planner) {
            m_planner = std::make_unique<PlannerModel>(PlannerModel::Dependencies{
                model, settings, WorkPickerSources{[] { return QList<InstalledApp>(); }, {}, {}, [this] { return clock; }},
                [this](bool) { ++starts; }});
            m_tester = std::make_unique<QAbstractItemModelTester>(m_planner->ruleRows(),
                                                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        return *m_planner;
    }

    /// Presses Start and waits for the start to run.
    void pressStart()
    {
        planner().start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !planner().starting(); }));
    }

    FocusModel model{FocusModel::Dependencies{database, settings, [](const QString &) { return std::nullopt; }, calendar}};
    int starts = 0;

private:
    std::unique_ptr<PlannerModel> m_planner;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(PlannerModelTest, CanStartWithAValidDurationSomeWorkAndNoSession)
{
    struct Case { const char *name; bool custom; QString text; bool withRules; bool running; bool canStart; };
    for (const Case &c : {Case{"preset", false, "garbage", true, false, true},
                          Case{"custom 90", true, "90", true, false, true},
                          Case{"custom 720", true, "720", true, false, true},
                          Case{"custom 721", true, "721", true, false, false},
                          Case{"custom 0", true, "0", true, false, false},
                          Case{"custom between blanks", true, " 5 ", true, false, true},
                          Case{"custom fraction", true, "4.5", true, false, false},
                          Case{"no work", true, "90", false, false, false},
                          Case{"running", false, "", true, true, false}}) {
        SCOPED_TRACE(c.name);
        PlannerModel fresh({model, settings, {}, {}});
        fresh.setCustomDuration(c.custom);
        fresh.setCustomMinutes(c.text);
        fresh.rules()->setRules(c.withRules ? std::vector<WorkTarget>{app(editor)} : std::vector<WorkTarget>{});
        if (c.running) {
            storeRunningSession(3600, true);
            model.refresh();
        }
        EXPECT_EQ(fresh.canStart(), c.canStart);
        EXPECT_EQ(fresh.startTooltip(), c.canStart ? "Start this focus session"
                                                   : "Choose at least one app or website, and a valid duration.");
        if (c.running) {
            model.endSession(focuskit::SessionEndReason::endedEarly);
        }
    }
}

TEST_F(PlannerModelTest, DurationIsThePresetOrTheCustomTextWithItsEndTime)
{
    PlannerModel &p = planner();
    EXPECT_EQ(p.duration(), 60);
    EXPECT_EQ(p.durationDetail(), PlannerDuration::endsAtText(clock, 60));
    QSignalSpy changes(&p, &PlannerModel::durationChanged);
    p.setCustomDuration(true);
    p.setCustomDuration(true);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(p.duration(), 60); // the custom text starts at "60"
    p.setCustomMinutes("-5");
    EXPECT_EQ(p.duration(), -5);
    EXPECT_EQ(p.durationDetail(), "");
    EXPECT_EQ(p.durationError(), "Choose a duration from 1 to 720 minutes.");
    p.selectPreset(25);
    EXPECT_FALSE(p.customDuration());
    EXPECT_EQ(p.duration(), 25);
    EXPECT_EQ(p.customMinutes(), "-5");
    EXPECT_EQ(p.durationError(), "");
}

TEST_F(PlannerModelTest, AcceptedPressStartsOnceWithAnEmptyTitleAndStoresTheLineStyle)
{
    settings.setIslandProgressStyle(IslandProgressStyle::rim);
    settings.setAutomaticStop(false);
    PlannerModel &p = planner();
    p.start(); // nothing to work in yet: refused without a trace
    EXPECT_FALSE(p.starting());
    EXPECT_EQ(settings.islandProgressStyle(), IslandProgressStyle::rim);

    p.rules()->setRules({app(editor), site("example.com")});
    p.setCustomDuration(true);
    p.setCustomMinutes("+90");
    p.start();
    EXPECT_TRUE(p.starting());
    EXPECT_FALSE(p.canStart());
    EXPECT_EQ(p.startLabel(), "Starting…");
    EXPECT_EQ(settings.islandProgressStyle(), IslandProgressStyle::line);
    p.start(); // a second press while starting does nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.starting(); }));
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(model.session());
    EXPECT_EQ(model.session()->title, std::nullopt);
    EXPECT_EQ(model.session()->plannedSeconds, 90 * 60);
    EXPECT_FALSE(model.session()->hardStop);
    EXPECT_EQ(p.startError(), std::nullopt);
    EXPECT_FALSE(p.canStart()); // a session runs now
}

TEST_F(PlannerModelTest, ARejectedStartShowsTheStoreMessageUntilTheNextPress)
{
    storeRunningSession(3600, true); // stored behind the model's back: the model still sees none
    PlannerModel &p = planner();
    p.rules()->setRules({app(editor)});
    pressStart();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(p.startError(), model.lastError());
    EXPECT_EQ(p.startError(), "Couldn't start the session. A session is already running. End it before starting another.");
    EXPECT_EQ(p.rules()->count(), 1);
    EXPECT_EQ(p.duration(), 60);

    model.refresh();
    model.endSession(focuskit::SessionEndReason::endedEarly);
    p.start();
    EXPECT_EQ(p.startError(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.starting(); }));
    EXPECT_EQ(starts, 1);
}

TEST_F(PlannerModelTest, AStartRefusedWithoutAMessageShowsTheFallback)
{
    PlannerModel &p = planner();
    p.rules()->setRules({app(editor)});
    p.start();
    // Another window starts a session before the planner's start runs: the model refuses quietly.
    storeRunningSession(3600, true);
    model.refresh();
    ASSERT_EQ(model.lastError(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.starting(); }));
    EXPECT_EQ(p.startError(), "Could not start the session. Please try again.");
    EXPECT_EQ(starts, 0);
}

TEST_F(PlannerModelTest, TheStartIsDroppedWhenThePlannerGoesFirst)
{
    {
        PlannerModel p({model, settings, {}, [this](bool) { ++starts; }});
        p.rules()->setRules({app(editor)});
        p.start();
    }
    ASSERT_TRUE(testsupport::runQueuedCalls());
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(model.hasSession());
}

TEST_F(PlannerModelTest, LoadsTheDefaultListOnlyIntoAnEmptyPlanner)
{
    database.replaceDefaultWorkList({app(editor), app(chat), site("example.com")});
    PlannerModel &p = planner();
    p.rules()->setRules({app("org.example.Other")});
    p.loadDefaultWorkList();
    EXPECT_EQ(p.rules()->count(), 1);

    PlannerModel fresh({model, settings, {}, {}});
    fresh.loadDefaultWorkList();
    EXPECT_EQ(fresh.rules()->count(), 3);
    EXPECT_EQ(fresh.workDetail(), "3 selected");
    EXPECT_TRUE(fresh.hasDefaults());
    EXPECT_FALSE(fresh.diverges());
    fresh.rules()->setRules({});
    fresh.loadDefaultWorkList(); // its copy of the defaults is not empty
    EXPECT_EQ(fresh.rules()->count(), 0);
}

TEST_F(PlannerModelTest, AnUnreadableDefaultListStartsEmptyWithoutAMessage)
{
    breakTable("default_work_target");
    PlannerModel &p = planner();
    p.loadDefaultWorkList();
    EXPECT_EQ(p.rules()->count(), 0);
    EXPECT_EQ(p.startError(), std::nullopt);
    EXPECT_EQ(p.workDetail(), "");
}

TEST_F(PlannerModelTest, DivergesBySignatureFromTheDefaults)
{
    database.replaceDefaultWorkList({app(editor), site("example.com")});
    PlannerModel &p = planner();
    p.loadDefaultWorkList();
    EXPECT_EQ(p.savePrompt(), "Keep these for next time?");
    WorkTarget docs = site("example.com");
    docs.pathPrefix = "/docs";
    struct Case { const char *name; std::vector<WorkTarget> rules; bool diverges; };
    for (const Case &c : {Case{"reordered with a repeat", {site("example.com"), app(editor), app(editor)}, false},
                          Case{"one removed", {app(editor)}, true},
                          Case{"another path", {app(editor), docs}, true},
                          Case{"empty", {}, false}}) {
        SCOPED_TRACE(c.name);
        p.rules()->setRules(c.rules);
        EXPECT_EQ(p.diverges(), c.diverges);
    }
    PlannerModel none({model, settings, {}, {}});
    database.replaceDefaultWorkList({});
    none.loadDefaultWorkList();
    none.rules()->setRules({app(chat)});
    EXPECT_TRUE(none.diverges());
    EXPECT_EQ(none.savePrompt(), "Use these every time?");
}

TEST_F(PlannerModelTest, SavingMakesTheListTheDefaultUntilTheNextEdit)
{
    PlannerModel &p = planner();
    p.loadDefaultWorkList();
    p.rules()->setRules({app(editor), app(chat)});
    p.saveDefaults();
    EXPECT_TRUE(p.savedToDefaults());
    EXPECT_FALSE(p.diverges());
    EXPECT_EQ(database.defaultWorkList().size(), 2u);

    p.removeRule(app(chat).id);
    EXPECT_FALSE(p.savedToDefaults());
    EXPECT_TRUE(p.diverges());

    PlannerModel next({model, settings, {}, {}});
    next.loadDefaultWorkList();
    EXPECT_EQ(next.rules()->count(), 2);
}

TEST_F(PlannerModelTest, AFailedSaveShowsAboveStartAndKeepsThePrompt)
{
    PlannerModel &p = planner();
    p.rules()->setRules({app(editor)});
    breakTable("default_work_target");
    p.saveDefaults();
    EXPECT_EQ(p.startError(), "Those couldn’t be saved as your work apps.");
    EXPECT_FALSE(p.savedToDefaults());
    EXPECT_TRUE(p.diverges());
    EXPECT_FALSE(p.hasDefaults());
}

TEST_F(PlannerModelTest, APickerVisitCountsAsAnEditOnlyWhenTheListChanged)
{
    PlannerModel &p = planner();
    p.rules()->setRules({app(editor)});
    p.saveDefaults();
    QSignalSpy pickers(&p, &PlannerModel::pickerChanged);

    p.openPicker("Websites");
    ASSERT_TRUE(p.picking());
    EXPECT_EQ(p.pickerTabText(), "Websites");
    p.picker()->done();
    EXPECT_FALSE(p.picking());
    EXPECT_TRUE(p.savedToDefaults());

    p.openPicker("Apps");
    p.picker()->toggleApp(chat);
    p.picker()->toggleApp(chat);
    p.picker()->done(); // the same list again
    EXPECT_TRUE(p.savedToDefaults());

    p.openPicker("Apps");
    p.picker()->toggleApp(chat);
    EXPECT_EQ(p.rules()->count(), 2); // edited in place
    p.picker()->done();
    EXPECT_FALSE(p.savedToDefaults());
    EXPECT_TRUE(p.diverges());
    EXPECT_EQ(pickers.count(), 6);

    p.openPicker("Calendar");
    EXPECT_FALSE(p.picking());
}

} // namespace
