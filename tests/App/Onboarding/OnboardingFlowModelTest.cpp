#include "App/Onboarding/OnboardingFlowModel.h"

#include "App/Planner/PlannerRuleListModel.h"
#include "App/Planner/WorkRuleList.h"
#include "tests/App/Onboarding/OnboardingRig.h"
#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Step = OnboardingStep;

focuskit::WorkTarget app(const QString &id, const QString &bundleId)
{
    return {id, QString(), focuskit::TargetKind::app, bundleId, std::nullopt, std::nullopt, 1'765'000'000.0};
}

focuskit::WorkTarget site(const QString &id, const QString &host)
{
    return {id, QString(), focuskit::TargetKind::site, std::nullopt, host, std::nullopt, 1'765'000'000.0};
}

class OnboardingFlowModelTest : public ::testing::Test
{
protected:
    OnboardingFlowModelTest() { testsupport::testGuiApplication(); }

    OnboardingFlowModel &flow()
    {
        if (!m_flow)
            m_flow = std::make_unique<OnboardingFlowModel>(
                OnboardingFlowModel::Dependencies{rig.focus, rig.permissions(), rig.pickerSources,
                                                  [this] { ++finishes; }});
        return *m_flow;
    }

    test::OnboardingRig rig;
    int finishes = 0;

private:
    std::unique_ptr<OnboardingFlowModel> m_flow;
};

TEST_F(OnboardingFlowModelTest, EventsMoveThroughTheStepsWithTheirFooters)
{
    enum class Event { none, proceed, back, skip, alertEnable, alertWithout, alertCancel };
    struct Row {
        Event event;
        Step step;
        const char *continueTitle;
        const char *skipTitle;
        bool tracking;
        bool alert;
        bool forward;
    };
    const Row rows[] = {
        {Event::none, Step::welcome, "Make it mine", "", false, false, true},
        {Event::back, Step::welcome, "Make it mine", "", false, false, true}, // nothing before welcome
        {Event::skip, Step::welcome, "Make it mine", "", false, false, true}, // no skip here
        {Event::proceed, Step::tracking, "Enable & continue", "Skip for now", false, false, true},
        {Event::skip, Step::tracking, "Enable & continue", "Skip for now", false, true, true},
        {Event::alertCancel, Step::tracking, "Enable & continue", "Skip for now", false, false, true},
        {Event::skip, Step::tracking, "Enable & continue", "Skip for now", false, true, true},
        {Event::alertWithout, Step::browsers, "Continue", "", false, false, true},
        {Event::back, Step::tracking, "Enable & continue", "Skip for now", false, false, false},
        {Event::skip, Step::tracking, "Enable & continue", "Skip for now", false, true, false},
        {Event::alertEnable, Step::browsers, "Continue", "", true, false, true},
        // once on, the step offers continue and no skip, also when the user comes back
        {Event::back, Step::tracking, "Continue", "", true, false, false},
        {Event::proceed, Step::browsers, "Continue", "", true, false, true},
        {Event::proceed, Step::extras, "Continue", "", true, false, true},
        {Event::proceed, Step::firstGoal, "Save & finish", "Set up later", true, false, true},
        {Event::proceed, Step::firstGoal, "Save & finish", "Set up later", true, false, true}, // nothing chosen
    };
    int line = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(line++);
        switch (row.event) {
        case Event::none:
            break;
        case Event::proceed:
            flow().handleContinue();
            break;
        case Event::back:
            flow().goBack();
            break;
        case Event::skip:
            flow().handleSkip();
            break;
        case Event::alertEnable:
            flow().enableTrackingFromAlert();
            break;
        case Event::alertWithout:
            flow().continueWithoutTracking();
            break;
        case Event::alertCancel:
            flow().cancelSkipTracking();
            break;
        }
        EXPECT_EQ(flow().step(), row.step);
        EXPECT_EQ(flow().continueTitle(), QString::fromUtf8(row.continueTitle));
        EXPECT_EQ(flow().skipTitle(), QString::fromUtf8(row.skipTitle));
        EXPECT_EQ(rig.permissions().trackingEnabled(), row.tracking);
        EXPECT_EQ(rig.settings.store().value("trackingEnabled", false).toBool(), row.tracking);
        EXPECT_EQ(flow().confirmingSkipTracking(), row.alert);
        EXPECT_EQ(flow().movingForward(), row.forward);
        EXPECT_EQ(flow().canGoBack(), row.step != Step::welcome);
        EXPECT_EQ(flow().canContinue(), row.step != Step::firstGoal);
        EXPECT_EQ(flow().continueSymbol(), row.step == Step::firstGoal ? "checkmark" : "arrow.right");
    }
    EXPECT_EQ(finishes, 0);
}

TEST_F(OnboardingFlowModelTest, ContinueWithTrackingAlreadyOnDoesNotSetItAgain)
{
    rig.settings.store().setValue("trackingEnabled", true);
    int calls = 0;
    rig.permissions().onTrackingChanged = [&](bool) { ++calls; };
    flow().handleContinue();
    EXPECT_EQ(flow().continueTitle(), "Continue");
    EXPECT_TRUE(flow().skipTitle().isEmpty());
    flow().handleContinue();
    EXPECT_EQ(flow().step(), Step::browsers);
    EXPECT_EQ(calls, 0);
}

TEST_F(OnboardingFlowModelTest, BandCountsFiveAndNamesTheStep)
{
    EXPECT_EQ(flow().stepCounter(), "1 of 5 \u00B7 Meet Pip");
    EXPECT_EQ(flow().stepTitle(), "Meet your little focus companion.");
    for (int i = 0; i < 4; ++i)
        flow().handleContinue();
    EXPECT_EQ(flow().stepCounter(), "5 of 5 \u00B7 Your apps");
    EXPECT_EQ(flow().stepTagline(), "Choose the apps and sites you work in. Every session starts from this list.");
    EXPECT_EQ(onboardingStepFromRaw(-1), std::nullopt);
    EXPECT_EQ(onboardingStepFromRaw(5), std::nullopt);
    EXPECT_EQ(onboardingStepFromRaw(2), Step::browsers);
    EXPECT_EQ(allOnboardingSteps().size(), 5);
}

TEST_F(OnboardingFlowModelTest, SaveAndFinishStoresTheListInOrderAndFinishesOnce)
{
    for (int i = 0; i < 4; ++i)
        flow().handleContinue();
    flow().setGoalName(QStringLiteral("Draft"));
    const std::vector<focuskit::WorkTarget> chosen{app("A", "org.gnome.TextEditor"), site("B", "docs.example.org"),
                                                   app("C", "code")};
    flow().goalApps()->setRules(chosen);
    EXPECT_TRUE(flow().canContinue());
    // stored behind the focus model's back: the finish refreshes the model, so it shows
    focuskit::Goal goal;
    goal.id = QStringLiteral("G");
    goal.name = QStringLiteral("Essay");
    goal.colorHex = QStringLiteral("#4CD676");
    rig.database.saveGoal(goal);
    ASSERT_TRUE(rig.focus.goals().empty());

    flow().handleContinue();
    flow().handleContinue();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(rig.focus.goals().size(), 1u);
    EXPECT_TRUE(flow().finished());
    const std::vector<focuskit::WorkTarget> stored = rig.database.defaultWorkList();
    ASSERT_EQ(stored.size(), 3u);
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].id, chosen[i].id);
        EXPECT_EQ(stored[i].rule(), chosen[i].rule());
    }
    // "Set up later" after the end does nothing more
    flow().handleSkip();
    EXPECT_EQ(finishes, 1);
}

TEST_F(OnboardingFlowModelTest, AFailedSaveSaysSoKeepsTheStepAndTheStoredList)
{
    rig.database.replaceDefaultWorkList({app("OLD", "gedit")});
    for (int i = 0; i < 4; ++i)
        flow().handleContinue();
    // two targets sharing an id cannot both be stored
    flow().goalApps()->setRules({app("SAME", "code"), site("SAME", "docs.example.org")});
    testsupport::CapturedLog log;
    flow().handleContinue();

    EXPECT_EQ(flow().saveError(), "Your work apps couldn\u2019t be saved. Please try again, or choose Set up later.");
    EXPECT_EQ(flow().step(), Step::firstGoal);
    EXPECT_EQ(finishes, 0);
    ASSERT_EQ(rig.database.defaultWorkList().size(), 1u);
    EXPECT_EQ(rig.database.defaultWorkList().front().id, "OLD");
    EXPECT_EQ(log.linesStartingWith(QStringLiteral("[Quillmark] Your work apps couldn\u2019t be saved.")).size(), 1)
        << log.messages().join('\n').toStdString();

    // changing step clears the message
    flow().goBack();
    EXPECT_TRUE(flow().saveError().isEmpty());
    flow().handleContinue();
    EXPECT_TRUE(flow().saveError().isEmpty());

    // "Set up later" ends at once and stores nothing
    flow().handleSkip();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(rig.database.defaultWorkList().front().id, "OLD");
}

TEST_F(OnboardingFlowModelTest, ThePickerEditsTheChosenListInPlaceAndAlwaysOpensOnApps)
{
    for (int i = 0; i < 4; ++i)
        flow().handleContinue();
    QSignalSpy footer(&flow(), &OnboardingFlowModel::footerChanged);
    flow().openPicker();
    ASSERT_TRUE(flow().picking());
    IslandWorkPickerModel *picker = flow().picker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->tab(), WorkPickerTab::apps);
    picker->loadAppsNow();
    picker->toggleApp(test::editor);
    EXPECT_TRUE(flow().canContinue());
    EXPECT_EQ(footer.count(), 1);
    picker->setTab(WorkPickerTab::sites);
    picker->setSite(QStringLiteral("https://Docs.Example.org/guide?page=2"));
    picker->addWebsite();
    flow().openPicker(); // already open: the same picker
    EXPECT_EQ(flow().picker(), picker);
    picker->done();
    EXPECT_FALSE(flow().picking());

    // the chips show the list in the order chosen
    PlannerRuleListModel &chips = *flow().goalAppRows();
    ASSERT_EQ(chips.count(), 2);
    EXPECT_EQ(chips.index(0).data(PlannerRuleListModel::LabelRole).toString(), "Editor");
    EXPECT_EQ(chips.index(1).data(PlannerRuleListModel::LabelRole).toString(), "docs.example.org");

    // a new picker each time, on the apps tab, over the same list
    flow().openPicker();
    ASSERT_NE(flow().picker(), picker);
    EXPECT_EQ(flow().picker()->tab(), WorkPickerTab::apps);
    EXPECT_EQ(flow().picker()->appCount(), 1);
    EXPECT_EQ(flow().picker()->siteCount(), 1);
    flow().goBack(); // the picker belongs to its step
    EXPECT_FALSE(flow().picking());
}

TEST_F(OnboardingFlowModelTest, ChosenAppsAndThePracticeGoalSurviveStepChanges)
{
    flow().setGoalName(QStringLiteral("  "));
    for (int i = 0; i < 4; ++i)
        flow().handleContinue();
    flow().goalApps()->setRules({app("A", "code"), app("B", "gedit"), app("A", "code")});
    flow().goalApps()->removeById(QStringLiteral("A")); // a chip's remove
    ASSERT_EQ(flow().goalApps()->count(), 1);
    EXPECT_EQ(flow().goalApps()->rules().front().id, "B");
    for (int i = 0; i < 4; ++i)
        flow().goBack();
    EXPECT_EQ(flow().step(), Step::welcome);
    EXPECT_EQ(flow().goalName(), "  ");
    EXPECT_EQ(flow().goalApps()->count(), 1);
    for (int i = 0; i < 4; ++i)
        flow().handleContinue();
    EXPECT_TRUE(flow().canContinue());
    flow().goalApps()->removeById(QStringLiteral("B"));
    EXPECT_FALSE(flow().canContinue()); // the last one gone
}

TEST_F(OnboardingFlowModelTest, PermissionsAreReadWhenShownAndOnReturnToTheApplication)
{
    flow();
    rig.installBrowser(QStringLiteral("chromium"), "Chromium");
    EXPECT_TRUE(rig.permissions().browsers().isEmpty());
    flow().handleContinue();
    flow().handleContinue();
    EXPECT_EQ(flow().step(), Step::browsers);
    EXPECT_EQ(rig.permissions().browsers().size(), 1); // read as the step shows

    rig.installBrowser(QStringLiteral("firefox-esr"), "Firefox ESR");
    // what the platform reports when the user comes back (the x11 tests do it for real)
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(application);
    Q_EMIT application->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(rig.permissions().browsers().size(), 1);
    Q_EMIT application->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(rig.permissions().browsers().size(), 2);
}

} // namespace
} // namespace quillmark
