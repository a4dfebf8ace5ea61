#include "App/Onboarding/OnboardingFlowModel.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Shared/Accessibility/Announcement.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Main/QuickWindowFactory.h"
#include "tests/App/Onboarding/OnboardingRig.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quillmark {
namespace {

using Step = OnboardingStep;

class QuickEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::testQuickApplication(); }
};
::testing::Environment *const quick = ::testing::AddGlobalTestEnvironment(new QuickEnvironment);

/** The real onboarding window of the real factory over the rig, with motion reduced so steps swap
    at once. */
class FocusOnboardingViewTest : public ::testing::Test
{
protected:
    FocusOnboardingViewTest()
    {
        rig.motion.setReduce(true);
        factory.setMotionPreference(&rig.motion);
        factory.setWorkPickerSources(rig.pickerSources);
    }

    void open()
    {
        handle = factory.openOnboarding(rig.focus, rig.permissions(), [this] { ++finishes; });
        ASSERT_TRUE(handle);
        window = &handle->window();
        flow = window->contentItem()->childItems().value(0)->property("flow").value<OnboardingFlowModel *>();
        ASSERT_TRUE(flow);
        render();
    }

    void render() { image = testsupport::renderWindow(*window); }

    /** The visible item of that name, in the step shown or a popup over it. The item tree is
        walked (repeated delegates have no QObject parent). */
    QQuickItem *item(const QString &name)
    {
        return visibleItem(window->contentItem(), [&name](QQuickItem *child) { return child->objectName() == name; });
    }
    /** The visible item that shows exactly this text. */
    QQuickItem *shown(const QString &text)
    {
        return visibleItem(window->contentItem(),
                           [&text](QQuickItem *child) { return child->property("text").toString() == text; });
    }
    static QQuickItem *visibleItem(QQuickItem *under, const std::function<bool(QQuickItem *)> &matches)
    {
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (matches(child))
                return child;
            if (QQuickItem *found = visibleItem(child, matches))
                return found;
        }
        return nullptr;
    }
    /** A visible text that speaks of a notch, which a desktop screen does not have. */
    QString notchText()
    {
        QQuickItem *found = visibleItem(window->contentItem(), [](QQuickItem *child) {
            return child->property("text").toString().contains(QStringLiteral("notch"), Qt::CaseInsensitive);
        });
        return found ? found->property("text").toString() : QString();
    }
    QString text(const QString &name)
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }
    void click(const QString &name) { click(item(name), name); }
    void click(QQuickItem *target, const QString &what)
    {
        ASSERT_TRUE(target) << what.toStdString();
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        render();
    }
    QColor colourIn(const QString &name, QPointF at)
    {
        QQuickItem *target = item(name);
        return target ? image.pixelColor(target->mapToScene(at).toPoint()) : QColor();
    }
    /** How many of the five progress marks are green. */
    int greenMarks()
    {
        QQuickItem *marks = item(QStringLiteral("marks"));
        int green = 0;
        for (int i = 0; i < 5; ++i) {
            const double width = (marks->width() - 20) / 5;
            const QPointF middle = marks->mapToScene(QPointF(i * (width + 5) + width / 2, 1));
            green += image.pixelColor(middle.toPoint()) == QColor(Palette::green) ? 1 : 0;
        }
        return green;
    }

    test::OnboardingRig rig;
    QuickWindowFactory factory{testsupport::testQmlEngine(), focuskit::systemNow};
    std::unique_ptr<QuickWindowHandle> handle;
    QQuickWindow *window = nullptr;
    OnboardingFlowModel *flow = nullptr;
    QImage image;
    int finishes = 0;
};

TEST_F(FocusOnboardingViewTest, WalksTheStepsWithTheKeyboardAndTheMouse)
{
    rig.installBrowser(QStringLiteral("chromium"), "Chromium");
    rig.desktop.accessibility.reachable = {QStringLiteral("chromium")};
    open();

    // welcome: no back, "Make it mine" in green, one mark
    EXPECT_EQ(text("counter"), "1 of 5 \u00B7 Meet Pip");
    EXPECT_TRUE(item("caption"));
    EXPECT_FALSE(item("back"));
    EXPECT_EQ(text("continue"), "Make it mine");
    EXPECT_EQ(colourIn("continue", {4, 4}), QColor(Palette::green));
    EXPECT_EQ(greenMarks(), 1);
    EXPECT_EQ(notchText(), QString());

    // a practice goal typed in the planner
    click("pip");
    QQuickItem *field = item("goalField");
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    for (const char letter : {'E', 's', 's', 'a', 'y'})
        QTest::keyClick(window, letter);
    EXPECT_EQ(flow->goalName(), "Essay");
    QTest::keyClick(window, Qt::Key_Return); // starts the practice, not the next step
    EXPECT_EQ(flow->step(), Step::welcome);
    render();
    EXPECT_EQ(text("deskTitle"), "Essay");

    // Return presses continue once no text field has the focus
    window->contentItem()->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(flow->step(), Step::tracking);
    render();
    EXPECT_EQ(text("trackingTitle"), "Activity tracking");
    EXPECT_EQ(text("continue"), "Enable & continue");
    EXPECT_EQ(greenMarks(), 2);

    // skip, then Cancel: still here, tracking off; skip again, and Return presses the alert's
    // green default, "Enable tracking"
    click("skip");
    ASSERT_TRUE(flow->confirmingSkipTracking());
    click("alertCancel");
    EXPECT_FALSE(flow->confirmingSkipTracking());
    EXPECT_EQ(flow->step(), Step::tracking);
    EXPECT_FALSE(rig.permissions().trackingEnabled());
    click("skip");
    ASSERT_TRUE(flow->confirmingSkipTracking());
    EXPECT_EQ(colourIn("alertEnable", {5, 5}), QColor(Palette::green));
    QTest::keyClick(window, Qt::Key_Return);
    render();
    EXPECT_FALSE(flow->confirmingSkipTracking());
    EXPECT_EQ(flow->step(), Step::browsers);
    EXPECT_TRUE(rig.settings.store().value("trackingEnabled").toBool());
    EXPECT_FALSE(item("trackingOffNote"));

    // Connect, the prompt says yes; then Disconnect
    click("connect");
    ASSERT_EQ(rig.desktop.prompt.waiting(), 1);
    rig.desktop.prompt.answer(true);
    render();
    EXPECT_EQ(rig.desktop.accessibility.enableCalls, 1);
    EXPECT_EQ(text("status"), "Connected \u00B7 websites can be identified");
    click("disconnect");
    EXPECT_EQ(text("status"), "App tracking only \u00B7 websites not allowed");
    EXPECT_EQ(rig.desktop.consents.consent(QStringLiteral("chromium")), BrowserConsentStore::Consent::declined);

    // back and forward keeps the goal
    click("back");
    click("back");
    EXPECT_EQ(flow->step(), Step::welcome);
    EXPECT_EQ(text("deskTitle"), "Essay");
    for (int i = 0; i < 3; ++i)
        click("continue");
    EXPECT_EQ(flow->step(), Step::extras);
    EXPECT_EQ(notchText(), QString());

    // the login switch writes the autostart entry; a blocked folder reads back off
    click("launchAtLogin");
    EXPECT_TRUE(rig.permissions().launchAtLogin());
    EXPECT_TRUE(item("launchAtLogin")->property("checked").toBool());
    click("launchAtLogin");
    EXPECT_FALSE(rig.permissions().launchAtLogin());
    const QString autostart = rig.root.filePath(QStringLiteral("config/autostart"));
    ASSERT_TRUE(QDir(autostart).removeRecursively());
    QFile blocker(autostart);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    click("launchAtLogin");
    EXPECT_FALSE(rig.permissions().launchAtLogin());
    EXPECT_FALSE(item("launchAtLogin")->property("checked").toBool());

    // the last step: nothing chosen, so continue is grey and Return does nothing
    click("continue");
    EXPECT_EQ(flow->step(), Step::firstGoal);
    EXPECT_EQ(greenMarks(), 5);
    EXPECT_EQ(text("continue"), "Save & finish");
    EXPECT_EQ(colourIn("continue", {4, 4}), QColor(Palette::stroke));
    // and a screen reader hears it unavailable, in its place in the tree
    QAccessible::setActive(true);
    QAccessibleInterface *proceed = QAccessible::queryAccessibleInterface(item("continue"));
    ASSERT_TRUE(proceed);
    EXPECT_EQ(proceed->text(QAccessible::Name), "Save & finish");
    EXPECT_TRUE(proceed->state().disabled);
    EXPECT_FALSE(proceed->state().focusable);
    ASSERT_TRUE(proceed->parent());
    EXPECT_GE(proceed->parent()->indexOfChild(proceed), 0);
    window->contentItem()->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Return);
    click("continue");
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(item("goalExplanation"));
    EXPECT_FALSE(item("goalChips"));

    // the picker over the window, on its apps tab; Escape closes it and it opens again
    click("choose");
    ASSERT_TRUE(flow->picking());
    QObject *popup = window->contentItem()->findChild<QObject *>(QStringLiteral("pickerPopup"));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->property("visible").toBool());
    EXPECT_EQ(QSizeF(popup->property("width").toReal(), popup->property("height").toReal()), QSizeF(520, 560));
    EXPECT_TRUE(flow->picker()->tab() == WorkPickerTab::apps);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(flow->picking());
    ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }));
    // opened by a click, it gives the keyboard to the link that opened it, not whatever had it
    EXPECT_EQ(window->activeFocusItem(), item("choose"));
    click("choose");
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->property("visible").toBool(); }));

    // an app and a site; Return in the picker never presses continue
    ASSERT_TRUE(QTest::qWaitFor([this] { return !flow->picker()->loading(); }));
    render();
    click(shown("Editor"), "Editor");
    click("sitesTab");
    QQuickItem *siteField = item("websiteField")->property("field").value<QQuickItem *>();
    click(siteField, "websiteField");
    for (const char letter : QByteArrayLiteral("docs.example.org"))
        QTest::keyClick(window, letter);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(flow->goalApps()->count(), 2);
    EXPECT_EQ(finishes, 0);
    click(shown("Done"), "Done");
    EXPECT_FALSE(flow->picking());

    // two chips side by side; Save & finish turns green, stores them in order and finishes once
    QQuickItem *chips = item("goalChips");
    ASSERT_TRUE(chips);
    EXPECT_FALSE(item("goalExplanation"));
    EXPECT_TRUE(shown("Editor"));
    EXPECT_TRUE(shown("docs.example.org"));
    EXPECT_EQ(colourIn("continue", {4, 4}), QColor(Palette::green));
    EXPECT_FALSE(proceed->state().disabled);
    EXPECT_FALSE(item("savedNote")) << "chosen, not saved yet";
    click("continue");
    EXPECT_TRUE(item("savedNote"));
    click("continue");
    EXPECT_EQ(finishes, 1);
    const std::vector<focuskit::WorkTarget> stored = rig.database.defaultWorkList();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].bundleId, test::editor);
    EXPECT_EQ(stored[1].host, "docs.example.org");
}

TEST_F(FocusOnboardingViewTest, TheKeyboardAloneGoesThroughEveryStep)
{
    rig.installBrowser(QStringLiteral("chromium"), "Chromium");
    rig.desktop.accessibility.reachable = {QStringLiteral("chromium")};
    open();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto focusName = [this] { return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(); };
    const auto tabTo = [&](const char *name) {
        for (int i = 0; i < 40 && focusName() != QLatin1String(name); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        return focusName() == QLatin1String(name);
    };
    const auto press = [&](const char *name, Qt::Key key) {
        if (!tabTo(name))
            return false;
        QTest::keyClick(window, key);
        render();
        return true;
    };

    // welcome: Pip opens the practice planner with the keyboard in its field; Return starts it
    ASSERT_TRUE(press("pip", Qt::Key_Space));
    EXPECT_EQ(focusName(), "goalField");
    for (const char letter : QByteArray("Essay"))
        QTest::keyClick(window, letter);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(flow->step(), Step::welcome);
    ASSERT_TRUE(press("continue", Qt::Key_Return));
    ASSERT_EQ(flow->step(), Step::tracking);

    // tracking, then a browser connected by Space and the prompt's yes
    ASSERT_TRUE(press("continue", Qt::Key_Return));
    ASSERT_EQ(flow->step(), Step::browsers);
    EXPECT_TRUE(rig.permissions().trackingEnabled());
    ASSERT_TRUE(press("connect", Qt::Key_Space));
    ASSERT_EQ(rig.desktop.prompt.waiting(), 1);
    rig.desktop.prompt.answer(true);
    render();
    EXPECT_EQ(text("status"), "Connected \u00B7 websites can be identified");
    ASSERT_TRUE(press("continue", Qt::Key_Return));
    ASSERT_EQ(flow->step(), Step::extras);

    // extras: the login switch by Space
    ASSERT_TRUE(press("launchAtLogin", Qt::Key_Space));
    EXPECT_TRUE(rig.permissions().launchAtLogin());
    ASSERT_TRUE(press("continue", Qt::Key_Return));
    ASSERT_EQ(flow->step(), Step::firstGoal);

    // the picker takes the keyboard; its app list by Tab, the arrows and Space; Escape keeps it
    ASSERT_TRUE(press("choose", Qt::Key_Space));
    ASSERT_TRUE(flow->picking());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !flow->picker()->loading(); }));
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_TRUE(item(QStringLiteral("workPicker"))->isAncestorOf(window->activeFocusItem()));
    for (int i = 0; i < 20 && !item(QStringLiteral("appList"))->isAncestorOf(window->activeFocusItem()); ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(item(QStringLiteral("appList"))->isAncestorOf(window->activeFocusItem()));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(flow->goalApps()->count(), 1);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(flow->picking());
    EXPECT_EQ(focusName(), "choose") << "the closed picker gives the keyboard back";

    // Save & finish: the first Return saves, the second finishes
    ASSERT_TRUE(press("continue", Qt::Key_Return));
    EXPECT_TRUE(item(QStringLiteral("savedNote")));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(rig.database.defaultWorkList().size(), 1u);
}

TEST_F(FocusOnboardingViewTest, ReturnPressesMakeItMineOnceThePracticePlannerIsClosed)
{
    open();
    click("pip");
    ASSERT_TRUE(item("closePlanner"));
    click("closePlanner");
    EXPECT_FALSE(item("closePlanner"));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(flow->step(), Step::tracking);
}

TEST_F(FocusOnboardingViewTest, TheKeyboardStartsOnTheFirstControlAndIsNeverLostBetweenSteps)
{
    open();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto seen = [&] {
        const QQuickItem *focus = window->activeFocusItem();
        return focus && focus->isVisible() && focus->activeFocusOnTab();
    };
    EXPECT_TRUE(seen()) << "the window opens with the keyboard on a control";

    // a step left while its control had the keyboard without a ring: the next one has it, still
    // without (the screens' renders drew one on "Back" that the window never shows)
    const auto ringed = [&] { return window->activeFocusItem()->property("visualFocus").toBool(); };
    ASSERT_FALSE(ringed());
    flow->handleContinue();
    ASSERT_EQ(flow->step(), Step::tracking);
    EXPECT_TRUE(QTest::qWaitFor(seen));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ringed()) << window->activeFocusItem()->objectName().toStdString();
    flow->goBack();
    ASSERT_EQ(flow->step(), Step::welcome);
    EXPECT_TRUE(QTest::qWaitFor(seen));

    item(QStringLiteral("continue"))->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_EQ(flow->step(), Step::tracking);
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("continue")));

    // "Back" goes away on the first step: the keyboard moves onto that step's first control
    item(QStringLiteral("back"))->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_EQ(flow->step(), Step::welcome);
    EXPECT_TRUE(QTest::qWaitFor(seen));
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_TRUE(item(QStringLiteral("steps"))->isAncestorOf(window->activeFocusItem()));
    EXPECT_TRUE(ringed()) << "Tab showed the ring, so the keyboard's new place shows it";
}

// A screen reader cuts each utterance off with the next, so a step is said last: after the
// footer's button took the step's name and after the keyboard moved from a control that went
// away, once per step, and as the steps slide.
TEST_F(FocusOnboardingViewTest, EachStepIsSaidOnceAfterTheKeyboardHasSettled)
{
    rig.motion.setReduce(false);
    open();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto *announcement = window->findChild<Announcement *>(QStringLiteral("stepAnnouncement"));
    ASSERT_TRUE(announcement);
    QStringList told;
    const QObject listening; // gone before `told`
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, &listening, [&] {
        told += QStringLiteral("keyboard on ") + (window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString());
    });
    QObject::connect(flow, &OnboardingFlowModel::footerChanged, &listening,
                     [&] { told += QStringLiteral("button named ") + flow->continueTitle(); });
    QObject::connect(announcement, &Announcement::textChanged, &listening, [&] { told += QStringLiteral("said ") + announcement->text(); });

    struct Case {
        const char *button;
        const char *before; // what changed first, heard before the step
        const char *said;
    };
    for (const Case &c : {Case{"continue", "button named Enable & continue", "said 2 of 5"},
                          Case{"continue", "button named Continue", "said 3 of 5"},
                          Case{"back", nullptr, "said 2 of 5"},
                          Case{"back", "keyboard on ", "said 1 of 5"}}) { // "Back" goes with the keyboard on it
        SCOPED_TRACE(c.said);
        QQuickItem *button = item(QString::fromUtf8(c.button));
        ASSERT_TRUE(button);
        button->forceActiveFocus(Qt::TabFocusReason);
        told.clear();
        QTest::keyClick(window, Qt::Key_Space);
        // until the leaving step has slid out and gone
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !told.filter(QStringLiteral("said ")).isEmpty() && !item(QStringLiteral("steps"))->property("busy").toBool();
        })) << told.join(u'\n').toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(told.filter(QStringLiteral("said ")).size(), 1) << told.join(u'\n').toStdString();
        EXPECT_TRUE(told.constLast().startsWith(QString::fromUtf8(c.said))) << told.join(u'\n').toStdString();
        if (c.before) {
            EXPECT_FALSE(told.filter(QString::fromUtf8(c.before)).isEmpty()) << told.join(u'\n').toStdString();
        }
    }
}

TEST_F(FocusOnboardingViewTest, AFailedSaveSaysSoUnderTheStepAndSetUpLaterStillEnds)
{
    open();
    for (int i = 0; i < 4; ++i)
        flow->handleContinue();
    // two targets sharing an id cannot both be stored
    flow->goalApps()->setRules({{"SAME", {}, focuskit::TargetKind::app, test::editor, {}, {}, 0},
                                {"SAME", {}, focuskit::TargetKind::site, {}, "docs.example.org", {}, 0}});
    render();
    EXPECT_EQ(item("savedNote"), nullptr) << "nothing was saved yet";
    click("continue");
    EXPECT_EQ(text("saveError"), OnboardingFlowModel::saveErrorText());
    EXPECT_EQ(item("savedNote"), nullptr) << "the note would claim the list was saved";
    EXPECT_EQ(flow->step(), Step::firstGoal);
    click("skip"); // "Set up later"
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(rig.database.defaultWorkList().empty());
}

TEST_F(FocusOnboardingViewTest, TheTrackingCardSaysWhenItCannotSeeTheDesktop)
{
    rig.settings.store().setValue("trackingEnabled", true);
    rig.desktop.unavailableReason = QStringLiteral("KWin did not run Quillmark\u2019s window script.");
    open();
    flow->handleContinue();
    render();
    EXPECT_EQ(text("trackingTitle"), "Activity tracking can\u2019t see this desktop");
    EXPECT_EQ(text("trackingExplanation"), rig.desktop.unavailableReason);
    EXPECT_EQ(item("trackingNote"), nullptr) << "one sentence, not a second paragraph";
    QQuickItem *symbol = item("trackingSymbol");
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->property("color").value<QColor>(), QColor(Palette::driftText));
}

TEST_F(FocusOnboardingViewTest, ExtrasShowWhatTheNotificationServiceSays)
{
    open();
    for (int i = 0; i < 3; ++i)
        flow->handleContinue();
    render();
    EXPECT_EQ(text("notificationCardSubtitle"), "Get a notification when your time is up.");
    EXPECT_FALSE(item("checkAgain"));
    rig.desktop.notifications.answer(NotificationPermission::Status::denied);
    render();
    EXPECT_EQ(text("notificationCardSubtitle"), "No notification service is running on this desktop.");
    click("checkAgain");
    EXPECT_EQ(rig.desktop.notifications.waiting(), 1); // read again
    rig.desktop.notifications.answer(NotificationPermission::Status::authorized);
    render();
    EXPECT_EQ(text("notificationCardSubtitle"), "Enabled. A notification when your session ends.");
    EXPECT_TRUE(item("notificationsOn"));
}

TEST_F(FocusOnboardingViewTest, ChipsFillTwoColumnsAndEachRemovesItsOwnTarget)
{
    open();
    for (int i = 0; i < 4; ++i)
        flow->handleContinue();
    const auto app = [](const char *id, const QString &bundleId) {
        return focuskit::WorkTarget{id, {}, focuskit::TargetKind::app, bundleId, {}, {}, 0};
    };
    flow->goalApps()->setRules({app("A", test::editor), app("B", test::chat), app("C", "firefox-esr")});
    render();

    // three chips: two in the first row, then one in the left column, each half the width
    QQuickItem *chips = item("goalChips");
    ASSERT_TRUE(chips);
    QList<QQuickItem *> row = chips->childItems();
    row.removeIf([](QQuickItem *child) { return child->objectName() != QStringLiteral("goalChip"); });
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0]->y(), row[1]->y());
    EXPECT_GT(row[1]->x(), row[0]->x() + row[0]->width());
    EXPECT_EQ(row[2]->x(), row[0]->x());
    EXPECT_GT(row[2]->y(), row[0]->y());
    EXPECT_NEAR(row[0]->width() * 2 + 8, chips->width(), 0.5);

    const auto remove = [this](const QString &label) {
        click(visibleItem(window->contentItem(),
                          [&label](QQuickItem *child) { return child->property("label").toString() == label; }),
              label);
    };
    remove(QStringLiteral("Remove ") + test::chat);
    ASSERT_EQ(flow->goalApps()->count(), 2);
    EXPECT_EQ(flow->goalApps()->rules()[0].id, "A");
    EXPECT_EQ(flow->goalApps()->rules()[1].id, "C");
    remove(QStringLiteral("Remove Editor"));
    remove(QStringLiteral("Remove firefox-esr"));
    EXPECT_TRUE(item("goalExplanation"));
    EXPECT_FALSE(item("goalChips"));
    EXPECT_EQ(colourIn("continue", {4, 4}), QColor(Palette::stroke));
}

} // namespace
} // namespace quillmark
