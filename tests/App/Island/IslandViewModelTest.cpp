#include "App/Island/IslandViewModel.h"

#include "App/Shared/Text/StorageFailure.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "tests/App/Fakes/FakeIslandWindow.h"
#include "tests/App/Shell/ShellRig.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <functional>

#include <memory>

using namespace quillmark;
using namespace quillmark::test;

namespace {

// The island measures text in real fonts, so the application must be a GUI one, made before the rig.
struct GuiApplicationFirst
{
    GuiApplicationFirst() { testsupport::testGuiApplication(); }
};

class IslandViewModelTest : private GuiApplicationFirst, public ShellRig
{
protected:
    IslandViewModelTest()
    {
        actions.onToggle = [this] { ++toggles; };
        actions.onContact = [this] { ++contacts; };
    }

    IslandViewModel &viewModel(const QString &contactDomain = {})
    {
        if (!m_viewModel) {
            m_viewModel = std::make_unique<IslandViewModel>(model, cargo, panel, actions, contactDomain);
            panel.install();
        }
        return *m_viewModel;
    }

    /** The island host's once-a-second call. */
    void nextTick() { m_viewModel->advanceClock(); }

    FocusModel model{FocusModel::Dependencies{database, settings, [](const QString &) { return std::nullopt; },
                                              calendar}};
    DailyShipModel cargo{database, calendar};
    FakeIslandWindow window;
    IslandPanel panel{window, nullptr, [this] { return m_viewModel->facts(); }};
    IslandHost::Actions actions;
    int toggles = 0;
    int contacts = 0;

private:
    std::unique_ptr<IslandViewModel> m_viewModel;
};

/** The names of object's own signals that step emitted, sorted. */
QStringList emittedDuring(QObject &object, const std::function<void()> &step)
{
    const QMetaObject *meta = object.metaObject();
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            spies.emplace_back(QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(&object, method));
    }
    step();
    QStringList emitted;
    for (const auto &[name, spy] : spies) {
        if (!spy->isEmpty())
            emitted.append(name);
    }
    emitted.sort();
    return emitted;
}

} // namespace

TEST_F(IslandViewModelTest, ASecondOfSessionEmitsOnlyWhatChanged)
{
    const focuskit::Session session = storeRunningSession(2 * 3600, true);
    storeActivity(editor, clock, std::nullopt);
    model.refresh();
    IslandViewModel &island = viewModel();
    // A second as the coordinator's tick runs it: the live outcome, then the island's pass.
    const auto secondAt = [&](double elapsed) {
        clock = session.startedAt + elapsed;
        model.tick();
        island.advanceClock();
    };
    struct Case { double elapsed; QStringList emitted; };
    for (const Case &c : {
             Case{101, {"clockTextChanged", "progressChanged"}},
             // 1 % of a two-hour plan is 72 s
             Case{144, {"clockTextChanged", "progressChanged", "progressPercentChanged"}},
             // "2m" focused becomes "3m"
             Case{180, {"clockTextChanged", "progressChanged", "statsChanged"}},
         }) {
        SCOPED_TRACE(c.elapsed);
        secondAt(c.elapsed - 1);
        EXPECT_EQ(emittedDuring(island, [&] { secondAt(c.elapsed); }), c.emitted);
    }
    // The same instant again changes nothing.
    EXPECT_EQ(emittedDuring(island, [&] { secondAt(180); }), QStringList());
}

TEST_F(IslandViewModelTest, SidesFollowTheSessionAndDrift)
{
    IslandViewModel &island = viewModel();
    const double pipSide = IslandLayout::pipSide(window.panelMetrics());
    EXPECT_DOUBLE_EQ(island.leading(), pipSide);
    EXPECT_EQ(island.trailing(), 12) << "without a notch the body goes an ear past Pip";
    EXPECT_DOUBLE_EQ(island.islandWidth(), pipSide + 12);
    EXPECT_NEAR(island.leadingOffset() + island.leading(), 240, 1e-9) << "Pip's side ends at the screen's middle";
    EXPECT_FALSE(island.running());

    storeRunningSession(25 * 60, true);
    model.refresh();
    EXPECT_TRUE(island.running());
    EXPECT_EQ(island.clockText(), "25:00");
    const IslandLayout::TextWidths widths = IslandLayout::measure(QStringLiteral("25:00"));
    EXPECT_DOUBLE_EQ(island.trailing(), widths.clock + 20);
    EXPECT_DOUBLE_EQ(island.islandHeight(), 24 + 1.5);

    // Another app in front: the last live segment is drift; the tag widens the leading side.
    storeActivity(chat, clock, std::nullopt);
    clock += 30;
    model.tick();
    EXPECT_TRUE(island.drifting());
    EXPECT_DOUBLE_EQ(island.leading(), pipSide + widths.driftTag + 6);
    EXPECT_EQ(island.clockColor(), Palette::driftText);
}

TEST_F(IslandViewModelTest, ClockAndProgressFollowTheTime)
{
    storeRunningSession(300, true);
    model.refresh();
    IslandViewModel &island = viewModel();
    EXPECT_EQ(island.clockColor(), Palette::textPrimary);
    EXPECT_EQ(island.clockAccessibleName(), "Time remaining, 5 minutes");

    clock += 171;
    nextTick();
    EXPECT_EQ(island.clockText(), "2:09");
    EXPECT_EQ(island.progressAccessibleValue(), "57 percent");
    EXPECT_DOUBLE_EQ(island.progress(), 0.57);

    clock += 134;
    nextTick();
    EXPECT_EQ(island.clockText(), "+0:05");
    EXPECT_EQ(island.clockColor(), Palette::overtime);
    EXPECT_EQ(island.clockAccessibleName(), "Session overtime, less than a minute");
    EXPECT_EQ(island.progress(), 1);
}

// Every control of the running island says the time left in its description, so where-am-I on
// any of them tells it; it changes with the spoken clock, and goes with the session.
TEST_F(IslandViewModelTest, ControlsCarryTheTimeLeftWhileASessionRuns)
{
    IslandViewModel &island = viewModel();
    EXPECT_EQ(island.controlDescription(), "");
    model.setDataFileWarning(StorageFailure::diskFullNotice());
    EXPECT_EQ(island.pipDescription(), StorageFailure::diskFullNotice());

    storeRunningSession(300, true);
    model.refresh();
    EXPECT_EQ(island.controlDescription(), "Time remaining, 5 minutes");
    EXPECT_EQ(island.pipDescription(), StorageFailure::diskFullNotice() + " Time remaining, 5 minutes");
    model.setDataFileWarning(QString());
    EXPECT_EQ(island.pipDescription(), "Time remaining, 5 minutes");

    QSignalSpy changed(&island, &IslandViewModel::descriptionsChanged);
    clock += 1;
    nextTick();
    EXPECT_EQ(island.controlDescription(), "Time remaining, 4 minutes");
    clock += 30;
    nextTick();
    EXPECT_EQ(changed.count(), 1) << "once a minute, not a second";

    model.endSession(focuskit::SessionEndReason::endedEarly);
    EXPECT_EQ(island.controlDescription(), "");
    EXPECT_EQ(island.pipDescription(), "");
}

TEST_F(IslandViewModelTest, RunningViewTexts)
{
    storeRunningSession(600, false, editor, QStringLiteral("Write the report"));
    model.refresh();
    IslandViewModel &island = viewModel();
    EXPECT_EQ(island.sessionTitle(), "Write the report");
    EXPECT_EQ(island.stopLine(), "Keep going when time is up");

    storeActivity(editor, clock, std::nullopt);
    clock += 3725;
    model.tick();
    EXPECT_TRUE(island.hasLive());
    EXPECT_EQ(island.focusedText(), "1h 02m");
    EXPECT_EQ(island.interruptionsText(), "0");
    // heard in whole minutes, so a figure's seconds send a screen reader nothing
    EXPECT_EQ(island.focusedSpoken(), "Focused, 1 hour 2 minutes");
    EXPECT_EQ(island.driftSpoken(), "Drift, less than a minute");
}

// A screen reader reads the announcement after the refresh that shows the new session: it must
// still be there then, and goes once the user opens the island.
TEST_F(IslandViewModelTest, AnAnnouncementOutlastsTheStartItTellsOf)
{
    IslandViewModel &island = viewModel();
    island.announce(QStringLiteral("Session started"));
    storeRunningSession(600, true);
    model.refresh();
    EXPECT_EQ(island.announcement(), "Session started");
    model.islandState().setIslandExpanded(true);
    EXPECT_EQ(island.announcement(), "");
}

TEST_F(IslandViewModelTest, UntitledSessionTakesItsGoalsName)
{
    storeRunningSession(600, true);
    model.refresh();
    EXPECT_EQ(viewModel().sessionTitle(), "Goal 1");
    EXPECT_EQ(viewModel().stopLine(), "Stops automatically when time is up");
}

TEST_F(IslandViewModelTest, ExpandedHeightIsTheNaturalHeightClamped)
{
    IslandViewModel &island = viewModel();
    struct Case { double reported; double stored; };
    for (const Case &c : {Case{100, 260}, Case{300, 300}, Case{900, 576}}) {
        island.reportExpandedContentHeight(c.reported);
        EXPECT_EQ(model.islandState().islandExpandedHeight(), c.stored);
    }
}

TEST_F(IslandViewModelTest, UpdateBannerOnlyWhileExpandedWithoutASession)
{
    IslandViewModel &island = viewModel();
    model.islandState().setPendingUpdateVersion(QStringLiteral("2.1"));
    EXPECT_FALSE(island.showsUpdateBanner()) << "collapsed";
    model.islandState().setIslandExpanded(true);
    EXPECT_TRUE(island.showsUpdateBanner());
    EXPECT_EQ(island.updateVersion(), "2.1");
    storeRunningSession(600, true);
    model.refresh();
    EXPECT_FALSE(island.showsUpdateBanner()) << "a session runs";
}

TEST_F(IslandViewModelTest, ThePlannerIsMadeOnlyForAnIslandThatStaysOpenWithoutASession)
{
    IslandViewModel &island = viewModel();
    const auto settle = [] { QCoreApplication::processEvents(); };
    EXPECT_FALSE(island.showsPlanner()) << "collapsed";
    model.islandState().setIslandExpanded(true);
    EXPECT_TRUE(island.showsPlanner()) << "opened: at once, before the opened content is built";
    model.islandState().setIslandExpanded(false);
    EXPECT_TRUE(island.showsPlanner()) << "kept while the content fades out";
    storeRunningSession(1500, true);
    model.refresh();
    EXPECT_FALSE(island.showsPlanner()) << "a session runs";

    // An end that closes the island in the same turn, as the end from the island does, makes no
    // planner for the fading content; one that leaves it open brings it a turn later.
    struct Case { const char *end; bool closes; bool planner; };
    for (const Case &c : {Case{"from the island", true, false}, Case{"elsewhere", false, true}}) {
        SCOPED_TRACE(c.end);
        if (!model.hasSession()) {
            clock += 60;
            storeRunningSession(1500, true);
            model.refresh();
        }
        model.islandState().setIslandExpanded(true);
        ASSERT_FALSE(island.showsPlanner());
        QSignalSpy changes(&island, &IslandViewModel::showsPlannerChanged);
        clock += 60;
        ASSERT_TRUE(model.endSession(focuskit::SessionEndReason::endedEarly));
        if (c.closes)
            model.islandState().setIslandExpanded(false);
        EXPECT_FALSE(island.showsPlanner());
        settle();
        EXPECT_EQ(island.showsPlanner(), c.planner);
        EXPECT_EQ(changes.size(), c.planner ? 1 : 0);
        model.islandState().setIslandExpanded(true);
        EXPECT_TRUE(island.showsPlanner()) << "opened again";
        model.islandState().setIslandExpanded(false);
    }
}

TEST_F(IslandViewModelTest, ContactNeedsASite)
{
    IslandViewModel &island = viewModel();
    EXPECT_FALSE(island.contactAvailable());
    island.contact();
    EXPECT_EQ(contacts, 0);
    island.toggle();
    EXPECT_EQ(toggles, 1);
}

TEST_F(IslandViewModelTest, ContactWithASite)
{
    IslandViewModel &island = viewModel(QStringLiteral("quillmark.example"));
    EXPECT_EQ(island.contactHelp(), "Open the contact page at quillmark.example");
    island.contact();
    EXPECT_EQ(contacts, 1);
}

TEST_F(IslandViewModelTest, CargoActionsFindTheSessionAndTheDay)
{
    std::vector<QString> opened;
    std::vector<QDate> explored;
    actions.onOpenCargoSession = [&](const focuskit::Session &session) { opened.push_back(session.id); };
    actions.onExploreCargoDay = [&](QDate day) { explored.push_back(day); };
    IslandViewModel &island = viewModel();
    EXPECT_EQ(island.cargo(), &cargo);

    const focuskit::Session session = storeRunningSession(600, true);
    clock += 600;
    database.endSession(session.id, clock, focuskit::SessionEndReason::completed, calendar, 0);
    cargo.reload(std::nullopt);
    island.openCargoSession(session.id);
    island.openCargoSession(QStringLiteral("S-unknown"));
    EXPECT_EQ(opened, std::vector<QString>{session.id});

    // The cargo moved on to the day before: the session is no longer there.
    cargo.moveSelection(-1);
    island.openCargoSession(session.id);
    EXPECT_EQ(opened.size(), 1u);

    island.exploreCargoDay(tenAm - 11 * 3600);
    EXPECT_EQ(explored, std::vector<QDate>{QDate(2024, 3, 4)});
}
