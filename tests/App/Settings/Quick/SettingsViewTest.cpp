// The settings window as the application opens it, rendered offscreen over a real coordinator
// (or none), a database file and settings in a temporary folder.
#include "App/Settings/SettingsChoices.h"
#include "App/Settings/SettingsDataActionsModel.h"
#include "App/Settings/SettingsSection.h"
#include "App/Settings/SettingsViewModel.h"
#include "App/Settings/SettingsWorkAppsModel.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "tests/App/Settings/SettingsRig.h"
#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace quillmark {
namespace {

class SettingsViewTest : public test::SettingsRig
{
protected:
    // before the rig makes a plain QCoreApplication
    static void SetUpTestSuite() { testsupport::testQuickApplication(); }

    std::unique_ptr<QuickWindowHandle> open(bool withCoordinator)
    {
        FocusCoordinator *shared = withCoordinator ? coordinator.get() : nullptr;
        auto window = factory.openSettings({settings, app, desktop.launchAtLogin, [shared] { return shared; },
                                            [this] { ++updateChecks; }, {}, QStringLiteral("2.1"),
                                            QStringLiteral("57"), pickerSources});
        EXPECT_TRUE(window);
        if (window)
            testsupport::renderWindow(window->window());
        return window;
    }

    /// The window with a coordinator, active and holding the keyboard.
    std::unique_ptr<QuickWindowHandle> openWithKeyboard()
    {
        auto window = open(true);
        if (window) {
            window->window().requestActivate();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window->window()));
        }
        return window;
    }

    /// The visible item of that name, through the visual tree (a Repeater's rows are not QObject
    /// children of their column); the overlay of popups included.
    static QQuickItem *item(QuickWindowHandle &window, const QString &name)
    {
        return find(window.window().contentItem(), name);
    }
    static QQuickItem *find(QQuickItem *parent, const QString &name)
    {
        for (QQuickItem *child : parent->childItems()) {
            if (child->objectName() == name && child->isVisible())
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    static void click(QuickWindowHandle &window, const QString &name, QPointF at = {-1, -1})
    {
        QQuickItem *target = item(window, name);
        ASSERT_TRUE(target) << name.toStdString();
        ASSERT_TRUE(target->isVisible()) << name.toStdString();
        scrollIntoView(*target);
        const QPointF local = at.x() < 0 ? target->boundingRect().center() : at;
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, target->mapToScene(local).toPoint());
        QCoreApplication::processEvents();
    }

    /// Scrolls the pane area (the nearest flickable above) until the item is in the window.
    static void scrollIntoView(QQuickItem &target)
    {
        for (QQuickItem *up = target.parentItem(); up; up = up->parentItem()) {
            if (!up->property("contentY").isValid())
                continue;
            const double top = target.mapToItem(up->property("contentItem").value<QQuickItem *>(), QPointF()).y();
            if (top + target.height() > up->property("contentY").toDouble() + up->height())
                up->setProperty("contentY", top + target.height() - up->height());
            QCoreApplication::processEvents();
            return;
        }
    }

    static QString text(QuickWindowHandle &window, const QString &name)
    {
        QQuickItem *target = item(window, name);
        return target ? target->property("text").toString() : QString();
    }

    /// A visible text that mentions the word, in any case.
    static QString textMentioning(QQuickItem *parent, const QString &word)
    {
        for (QQuickItem *child : parent->childItems()) {
            if (!child->isVisible())
                continue;
            const QString text = child->property("text").toString();
            if (text.contains(word, Qt::CaseInsensitive))
                return text;
            if (const QString found = textMentioning(child, word); !found.isEmpty())
                return found;
        }
        return {};
    }

    static QColor background(QuickWindowHandle &window)
    {
        const QImage image = testsupport::renderWindow(window.window());
        return image.pixelColor(image.width() - 6, image.height() - 6);
    }

    /// The labels of the work-apps chips on screen, in order.
    static QStringList chipLabels(QuickWindowHandle &window)
    {
        QStringList labels;
        collectChips(window.window().contentItem(), labels);
        return labels;
    }
    static void collectChips(QQuickItem *parent, QStringList &labels)
    {
        for (QQuickItem *child : parent->childItems()) {
            if (child->objectName() == QLatin1String("workAppChip") && child->isVisible())
                labels.append(child->property("label").toString());
            collectChips(child, labels);
        }
    }

    /// The picker's window over the settings window, once it shows.
    static QQuickWindow *pickerWindow(QuickWindowHandle &settingsWindow)
    {
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (candidate->transientParent() == &settingsWindow.window() && candidate->isVisible())
                return qobject_cast<QQuickWindow *>(candidate);
        }
        return nullptr;
    }

    QuickWindowFactory factory{testsupport::testQmlEngine(), focuskit::systemNow};
    AppModel app;
    int updateChecks = 0;
    WorkPickerSources pickerSources{
        [] { return QList<InstalledApp>{{test::chat, "Chat"}, {test::editor, "Editor"}}; },
        [](const QString &id) -> std::optional<QString> {
            return id == test::editor ? std::optional(QStringLiteral("Editor")) : std::nullopt;
        },
        [](const QString &) { return false; },
        [this] { return clock; },
    };
};

TEST_F(SettingsViewTest, EverySectionShowsItsPaneLightAndDark)
{
    struct Case { const char *raw; const char *title; };
    const Case sections[] = {{"general", "General"}, {"privacy", "Privacy"}, {"appearance", "Appearance"},
                             {"notifications", "Notifications"}, {"about", "About"}};
    for (int style : {0, 1}) {
        for (bool withCoordinator : {true, false}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", coordinator " << withCoordinator);
            settings.setWidgetStyle(style);
            auto window = open(withCoordinator);
            ASSERT_TRUE(window);
            EXPECT_EQ(text(*window, QStringLiteral("paneTitle")), QStringLiteral("General"));
            for (const Case &c : sections) {
                SCOPED_TRACE(c.raw);
                click(*window, QStringLiteral("section-") + QLatin1String(c.raw));
                EXPECT_EQ(text(*window, QStringLiteral("paneTitle")), QLatin1String(c.title));
                EXPECT_EQ(background(*window), style == 1 ? QColor(Qt::black) : QColor(Qt::white));
                // a desktop screen has no notch: the island sits at its top
                EXPECT_EQ(textMentioning(window->window().contentItem(), QStringLiteral("notch")), QString());
            }
            click(*window, QStringLiteral("section-privacy"));
            EXPECT_EQ(text(*window, QStringLiteral("paneSubtitle")),
                      withCoordinator ? QStringLiteral("What Quillmark records, and for how long.")
                                      : QStringLiteral("Available once Quillmark has finished starting up."));
            click(*window, QStringLiteral("section-general"));
            EXPECT_EQ(item(*window, QStringLiteral("workAppsSlot")) != nullptr, withCoordinator);
        }
    }
}

TEST_F(SettingsViewTest, PrivacyShowsTheRealPaneOnceTheCoordinatorExists)
{
    FocusCoordinator *shared = nullptr;
    auto window = factory.openSettings({settings, app, desktop.launchAtLogin, [&shared] { return shared; }, {}, {}, {}, {}, {}});
    ASSERT_TRUE(window);
    testsupport::renderWindow(window->window());
    click(*window, QStringLiteral("section-privacy"));
    EXPECT_EQ(text(*window, QStringLiteral("paneSubtitle")), QStringLiteral("Available once Quillmark has finished starting up."));

    shared = coordinator.get();
    click(*window, QStringLiteral("section-privacy")); // selecting it again looks again
    EXPECT_EQ(text(*window, QStringLiteral("paneSubtitle")), QStringLiteral("What Quillmark records, and for how long."));
}

TEST_F(SettingsViewTest, GraceRowsSelectOnlyTheStoredPreset)
{
    settings.setGraceSeconds(7);
    auto window = open(true);
    ASSERT_TRUE(window);
    const auto marks = [&] {
        QStringList selected;
        for (const char *seconds : {"0", "5", "12", "30", "60"}) {
            QQuickItem *row = item(*window, QStringLiteral("grace-") + QLatin1String(seconds));
            if (row && row->property("isSelected").toBool())
                selected.append(QLatin1String(seconds));
        }
        return selected;
    };
    EXPECT_EQ(marks(), QStringList());
    EXPECT_EQ(settings.graceSeconds(), 7); // showing the pane wrote nothing

    // a click on the empty right end of the row selects it too
    QQuickItem *row = item(*window, QStringLiteral("grace-12"));
    ASSERT_TRUE(row);
    click(*window, QStringLiteral("grace-12"), QPointF(row->width() - 6, row->height() / 2));
    EXPECT_EQ(settings.graceSeconds(), 12);
    EXPECT_EQ(marks(), QStringList{"12"});
}

TEST_F(SettingsViewTest, EachSectionAndGraceRowShowsAndSpeaksItsOwnFields)
{
    auto window = open(true);
    ASSERT_TRUE(window);
    QAccessible::setActive(true); // offscreen turns it off again; on, the controls get their facts
    for (SettingsSection section : allSettingsSections) {
        const QString raw = settingsSectionRaw(section);
        SCOPED_TRACE(raw.toStdString());
        QQuickItem *row = item(*window, QStringLiteral("section-") + raw);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->property("title").toString(), settingsSectionTitle(section));
        QStringList symbols;
        for (QQuickItem *part : row->childItems())
            if (part->property("name").isValid())
                symbols.append(part->property("name").toString());
        EXPECT_EQ(symbols, QStringList{settingsSectionSymbol(section)});
    }
    for (const SettingsChoices::GraceRow &grace : SettingsChoices::graceRows()) {
        SCOPED_TRACE(grace.seconds);
        QQuickItem *row = item(*window, QStringLiteral("grace-%1").arg(grace.seconds));
        ASSERT_TRUE(row);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(row);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name), grace.title);
        EXPECT_EQ(spoken->text(QAccessible::Description), grace.subtitle);
    }
}

TEST_F(SettingsViewTest, CancelChangesNothingAndConfirmingShowsTheOutcome)
{
    auto window = open(true);
    ASSERT_TRUE(window);
    click(*window, QStringLiteral("section-privacy"));
    auto *actions = window->window().findChild<SettingsDataActionsModel *>();
    ASSERT_TRUE(actions);

    click(*window, QStringLiteral("deleteButton"));
    EXPECT_TRUE(actions->confirming());
    QQuickItem *cancel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        cancel = item(*window, QStringLiteral("cancelDelete"));
        return cancel && cancel->isVisible() && cancel->opacity() == 1;
    }, 5000));
    click(*window, QStringLiteral("cancelDelete"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !actions->confirming(); }, 5000));
    EXPECT_TRUE(actions->result().isEmpty());
    EXPECT_FALSE(item(*window, QStringLiteral("deleteResult")));
    EXPECT_EQ(count("session"), 2);
    EXPECT_TRUE(settings.trackingEnabled());

    click(*window, QStringLiteral("deleteButton"));
    QQuickItem *confirm = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        confirm = item(*window, QStringLiteral("confirmDelete"));
        return confirm && confirm->isVisible() && confirm->opacity() == 1;
    }, 5000));
    click(*window, QStringLiteral("confirmDelete"));
    ASSERT_TRUE(testsupport::waitFor([&] { return !actions->deleting(); })) << "the erase runs on a worker";
    EXPECT_EQ(count("session"), 0);
    EXPECT_EQ(text(*window, QStringLiteral("deleteResult")),
              QStringLiteral("Deleted. Tracking is off until you turn it back on."));
    // the tracking switch follows the model
    QQuickItem *trackingRow = item(*window, QStringLiteral("trackingRow"));
    ASSERT_TRUE(trackingRow);
    EXPECT_FALSE(trackingRow->property("checked").toBool());
}

// The confirmation is heard by its title, not as a bare "dialog", and opens with the keyboard on
// Cancel, ringed as Tab rings it.
TEST_F(SettingsViewTest, TheDeleteConfirmationIsNamedAndOpensOnCancel)
{
    auto window = open(true);
    ASSERT_TRUE(window);
    click(*window, QStringLiteral("section-privacy"));
    click(*window, QStringLiteral("deleteButton"));
    QQuickItem *cancel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        cancel = item(*window, QStringLiteral("cancelDelete"));
        return cancel && cancel->isVisible() && cancel->opacity() == 1;
    }, 5000));
    EXPECT_TRUE(cancel->hasActiveFocus());
    EXPECT_TRUE(cancel->property("visualFocus").toBool());

    QAccessible::setActive(true);
    QQuickItem *dialog = cancel->parentItem();
    while (dialog && !dialog->inherits("QQuickPopupItem"))
        dialog = dialog->parentItem();
    ASSERT_TRUE(dialog);
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(dialog);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->role(), QAccessible::Dialog);
    EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("Delete all Quillmark data?"));
}

TEST_F(SettingsViewTest, PrivacyListsTheBrowsersOrSaysThereAreNone)
{
    auto window = open(true);
    ASSERT_TRUE(window);
    click(*window, QStringLiteral("section-privacy"));
    EXPECT_TRUE(item(*window, QStringLiteral("noBrowsers")));
    EXPECT_FALSE(item(*window, QStringLiteral("browserRow")));

    // showing the pane again reads the browsers again
    installBrowser(QStringLiteral("chromium"), "Chromium");
    desktop.accessibility.reachable = {QStringLiteral("chromium")};
    click(*window, QStringLiteral("section-general"));
    click(*window, QStringLiteral("section-privacy"));
    EXPECT_FALSE(item(*window, QStringLiteral("noBrowsers")));
    EXPECT_EQ(text(*window, QStringLiteral("status")), QStringLiteral("Connect to identify websites"));

    // the answer to Connect shows in the row without leaving the pane
    click(*window, QStringLiteral("connect"));
    ASSERT_EQ(desktop.prompt.waiting(), 1);
    desktop.prompt.answer(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(*window, QStringLiteral("status")), QStringLiteral("Connected \u00B7 websites can be identified"));
    click(*window, QStringLiteral("disconnect"));
    EXPECT_EQ(desktop.consents.consent(QStringLiteral("chromium")), BrowserConsentStore::Consent::declined);
}

// General shows the autostart entry as it is now, and asks the desktop for nothing else before
// its first frame: the browsers and the notification service are Privacy's to read.
TEST_F(SettingsViewTest, GeneralReadsOnlyTheLoginEntry)
{
    const qsizetype readsBefore = desktop.notifications.waiting();
    desktop.launchAtLogin.setLaunchAtLogin(true);
    auto window = open(true);
    ASSERT_TRUE(window);
    EXPECT_TRUE(item(*window, QStringLiteral("launchAtLoginRow"))->property("checked").toBool());
    EXPECT_EQ(desktop.notifications.waiting(), readsBefore);

    // removed by another program meanwhile: showing General again reads it afresh
    desktop.launchAtLogin.setLaunchAtLogin(false);
    click(*window, QStringLiteral("section-about"));
    click(*window, QStringLiteral("section-general"));
    EXPECT_FALSE(item(*window, QStringLiteral("launchAtLoginRow"))->property("checked").toBool());
    EXPECT_EQ(desktop.notifications.waiting(), readsBefore);

    click(*window, QStringLiteral("section-privacy"));
    EXPECT_EQ(desktop.notifications.waiting(), readsBefore + 1);
}

TEST_F(SettingsViewTest, GeneralIsReachedByTabInReadingOrderUnderTheNamesAScreenReaderHears)
{
    settings.setGraceSeconds(12);
    auto window = openWithKeyboard();
    ASSERT_TRUE(window);
    QQuickWindow &settingsWindow = window->window();
    QAccessible::setActive(true); // offscreen turns it off again; on, the controls get their facts
    QStringList heard;
    for (QQuickItem *stop : testsupport::tabStops(settingsWindow)) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(stop);
        ASSERT_TRUE(spoken);
        const QAccessible::State state = spoken->state();
        heard.append(QStringLiteral("%1 %2%3").arg(spoken->role()).arg(spoken->text(QAccessible::Name),
                                                   state.checked ? QStringLiteral(" (checked)") : QString()));
    }
    heard = testsupport::fromFirst(heard, QStringLiteral("%1 General (checked)").arg(QAccessible::PageTab));
    const QString tab = QString::number(QAccessible::PageTab) + u' ';
    const QString toggle = QString::number(QAccessible::CheckBox) + u' ';
    const QString radio = QString::number(QAccessible::RadioButton) + u' ';
    const QString button = QString::number(QAccessible::Button) + u' ';
    EXPECT_EQ(heard, (QStringList{tab + "General (checked)", tab + "Privacy", tab + "Appearance", tab + "Notifications",
                                  tab + "About", toggle + "Open Quillmark at login", toggle + "Automatic stop (checked)",
                                  button + "Choose apps", button + "Add websites", radio + "Count every switch",
                                  radio + "5 seconds", radio + "12 seconds (checked)", radio + "30 seconds",
                                  radio + "60 seconds"}))
        << heard.join(u'|').toStdString();

    // each row is as tall as its wrapped lines, and the rows stand one under another
    for (const char *name : {"launchAtLoginRow", "automaticStopRow", "grace-0", "grace-5", "grace-12", "grace-60"}) {
        SCOPED_TRACE(name);
        QQuickItem *row = item(*window, QLatin1String(name));
        ASSERT_TRUE(row);
        for (QQuickItem *part : row->childItems()) {
            if (!part->isVisible() || part->objectName() == QLatin1String("selectionMark"))
                continue;
            const QRectF inRow = part->mapRectToItem(row, part->childrenRect().united(part->boundingRect()));
            EXPECT_GE(inRow.top(), 0) << part->metaObject()->className();
            EXPECT_LE(inRow.bottom(), row->height()) << part->metaObject()->className();
        }
    }
}

TEST_F(SettingsViewTest, PrivacySaysWhyTrackingCannotSeeTheDesktop)
{
    auto window = open(true);
    ASSERT_TRUE(window);
    click(*window, QStringLiteral("section-privacy"));
    EXPECT_FALSE(item(*window, QStringLiteral("trackingUnavailable")));

    desktop.unavailableReason = QStringLiteral("There is no X display.");
    click(*window, QStringLiteral("section-general"));
    click(*window, QStringLiteral("section-privacy"));
    EXPECT_EQ(text(*window, QStringLiteral("trackingUnavailableReason")), QStringLiteral("There is no X display."));
    // the switch still shows the stored choice
    QQuickItem *trackingRow = item(*window, QStringLiteral("trackingRow"));
    ASSERT_TRUE(trackingRow);
    EXPECT_TRUE(trackingRow->property("checked").toBool());
}

TEST_F(SettingsViewTest, TheRetentionPickerShowsAStoredValueThatIsNoChoice)
{
    settings.setRetentionDays(45);
    auto window = open(true);
    ASSERT_TRUE(window);
    click(*window, QStringLiteral("section-privacy"));
    QQuickItem *picker = item(*window, QStringLiteral("retentionPicker"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("displayText").toString(), QStringLiteral("45 days"));
    EXPECT_EQ(picker->property("count").toInt(), 5);

    settings.setRetentionDays(365);
    EXPECT_EQ(picker->property("displayText").toString(), QStringLiteral("1 year"));
    EXPECT_EQ(picker->property("count").toInt(), 4);
}

TEST_F(SettingsViewTest, TabbingToARowBelowTheFoldScrollsItIntoView)
{
    auto window = openWithKeyboard();
    ASSERT_TRUE(window);
    QQuickWindow &settingsWindow = window->window();
    QQuickItem *paneArea = item(*window, QStringLiteral("paneArea"));
    ASSERT_TRUE(paneArea);
    auto *flickable = paneArea->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(flickable);

    bool scrolled = false;
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(&settingsWindow, Qt::Key_Tab);
        QQuickItem *focused = settingsWindow.activeFocusItem();
        if (!focused || !paneArea->isAncestorOf(focused))
            continue;
        SCOPED_TRACE(testing::Message() << "press " << press << ": " << focused->metaObject()->className());
        const QRectF shown = focused->mapRectToScene(focused->boundingRect());
        EXPECT_GE(shown.top(), 0);
        EXPECT_LE(shown.bottom(), settingsWindow.height());
        scrolled = scrolled || flickable->property("contentY").toDouble() > 0;
    }
    EXPECT_TRUE(scrolled) << "the General pane is taller than the window";
}

TEST_F(SettingsViewTest, EverySettingChangesByKeyboardAlone)
{
    settings.setGraceSeconds(7);
    auto window = openWithKeyboard();
    ASSERT_TRUE(window);
    QQuickWindow &settingsWindow = window->window();
    const auto keyboardIn = [&](const QString &name) {
        for (QQuickItem *at = settingsWindow.activeFocusItem(); at; at = at->parentItem()) {
            if (at->objectName() == name)
                return true;
        }
        return false;
    };
    // Tab (round the sidebar and the pane) until the keyboard is on or in the named item
    const auto tabTo = [&](const char *name) {
        for (int press = 0; press < 60 && !keyboardIn(QLatin1String(name)); ++press)
            QTest::keyClick(&settingsWindow, Qt::Key_Tab);
        return keyboardIn(QLatin1String(name));
    };
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&settingsWindow, key);
        QCoreApplication::processEvents();
    };
    const auto checked = [&](const char *name) { return item(*window, QLatin1String(name))->property("checked").toBool(); };

    // General: Space flips a switch; Space or Return checks a radio row, and the check moves
    const bool automaticStop = settings.automaticStop();
    ASSERT_TRUE(tabTo("automaticStopRow"));
    press(Qt::Key_Space);
    EXPECT_EQ(settings.automaticStop(), !automaticStop);
    ASSERT_TRUE(tabTo("launchAtLoginRow"));
    press(Qt::Key_Space);
    EXPECT_TRUE(desktop.launchAtLogin.isEnabled());
    ASSERT_TRUE(tabTo("grace-30"));
    press(Qt::Key_Return);
    EXPECT_EQ(settings.graceSeconds(), 30);
    ASSERT_TRUE(tabTo("grace-12"));
    press(Qt::Key_Space);
    EXPECT_EQ(settings.graceSeconds(), 12);
    EXPECT_TRUE(checked("grace-12"));
    EXPECT_FALSE(checked("grace-30"));

    // Privacy: tracking, then the retention picker opened by Space, moved by the arrows
    ASSERT_TRUE(tabTo("section-privacy"));
    press(Qt::Key_Space);
    EXPECT_TRUE(checked("section-privacy"));
    EXPECT_FALSE(checked("section-general"));
    ASSERT_TRUE(tabTo("trackingRow"));
    press(Qt::Key_Space);
    EXPECT_FALSE(coordinator->permissions().trackingEnabled());
    const int retention = settings.retentionDays();
    ASSERT_TRUE(tabTo("retentionPicker"));
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_NE(settings.retentionDays(), retention);
    EXPECT_TRUE(keyboardIn(QStringLiteral("retentionPicker"))) << "the closed menu gives the keyboard back";

    // Appearance and Notifications
    ASSERT_TRUE(tabTo("section-appearance"));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo("style-1"));
    press(Qt::Key_Space);
    EXPECT_EQ(settings.widgetStyle(), 1);
    ASSERT_TRUE(tabTo("section-notifications"));
    press(Qt::Key_Return);
    const bool notifications = settings.notificationsEnabled();
    ASSERT_TRUE(tabTo("notificationsRow"));
    press(Qt::Key_Space);
    EXPECT_EQ(settings.notificationsEnabled(), !notifications);

    // About: Return presses "Check for Updates…"
    ASSERT_TRUE(tabTo("section-about"));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo("checkForUpdates"));
    press(Qt::Key_Return);
    EXPECT_EQ(updateChecks, 1);
}

TEST_F(SettingsViewTest, EveryPaneOpensAtItsTop)
{
    auto window = open(true);
    ASSERT_TRUE(window);
    testsupport::renderWindow(window->window());
    auto *flickable = item(*window, QStringLiteral("paneArea"))->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(flickable);
    for (const char *next : {"privacy", "about", "notifications"}) {
        SCOPED_TRACE(next);
        // General, the tallest pane, scrolled to its bottom
        click(*window, QStringLiteral("section-general"));
        testsupport::renderWindow(window->window());
        const double bottom = flickable->property("contentHeight").toDouble() - flickable->height();
        ASSERT_GT(bottom, 0);
        flickable->setProperty("contentY", bottom);
        click(*window, QStringLiteral("section-") + QLatin1String(next));
        testsupport::renderWindow(window->window());
        EXPECT_EQ(flickable->property("contentY").toDouble(), 0);
        QQuickItem *title = item(*window, QStringLiteral("paneTitle"));
        EXPECT_GE(title->mapToScene(QPointF()).y(), 0) << "the title shows";
    }
}

TEST_F(SettingsViewTest, AboutShowsTheVersionAndChecksForUpdates)
{
    auto window = open(true);
    ASSERT_TRUE(window);
    click(*window, QStringLiteral("section-about"));
    EXPECT_EQ(text(*window, QStringLiteral("versionText")), QStringLiteral("2.1 (57)"));
    // a build without a site shows no links rather than dead ones
    EXPECT_FALSE(item(*window, QStringLiteral("link-0")));

    QQuickItem *check = item(*window, QStringLiteral("checkForUpdates"));
    ASSERT_TRUE(check);
    click(*window, QStringLiteral("checkForUpdates"), QPointF(check->width() - 40, check->height() / 2));
    EXPECT_EQ(updateChecks, 1);
    app.setUpdateCheckMessage(QStringLiteral("You're up to date."));
    QCoreApplication::processEvents();
    EXPECT_EQ(text(*window, QStringLiteral("updateCheckMessage")), QStringLiteral("You're up to date."));
}

TEST_F(SettingsViewTest, AppearanceRowsStoreTheStyleAndReskinAtOnce)
{
    settings.setWidgetStyle(5);
    auto window = open(true);
    ASSERT_TRUE(window);
    click(*window, QStringLiteral("section-appearance"));
    EXPECT_TRUE(item(*window, QStringLiteral("style-0"))->property("isSelected").toBool());
    EXPECT_EQ(settings.widgetStyle(), 5);

    click(*window, QStringLiteral("style-1"));
    EXPECT_EQ(settings.widgetStyle(), 1);
    EXPECT_EQ(background(*window), QColor(Qt::black));
    click(*window, QStringLiteral("style-0"));
    EXPECT_EQ(settings.widgetStyle(), 0);
    EXPECT_EQ(background(*window), QColor(Qt::white));
}

TEST_F(SettingsViewTest, TheWorkPickerWindowEditsTheChipsAndStoresOnceWhenItCloses)
{
    database->replaceDefaultWorkList({{QStringLiteral("T-1"), {}, focuskit::TargetKind::app, test::editor, {}, {}, 1}});
    auto window = open(true);
    ASSERT_TRUE(window);
    EXPECT_EQ(chipLabels(*window), QStringList{QStringLiteral("Editor")});
    auto *workApps = window->window().findChild<SettingsWorkAppsModel *>();
    ASSERT_TRUE(workApps);
    const std::vector<focuskit::WorkTarget> elsewhere{
        {QStringLiteral("T-9"), QStringLiteral("default-work-list"), focuskit::TargetKind::app,
         QStringLiteral("org.example.Elsewhere"), {}, {}, 9}};

    // "Add websites": a modal window of its own on the websites tab with the keyboard in the
    // address field; Escape closes it and stores
    click(*window, QStringLiteral("addWebsites"));
    QQuickWindow *picker = pickerWindow(*window);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->modality(), Qt::WindowModal);
    EXPECT_EQ(picker->size(), QSize(520, 620));
    testsupport::renderWindow(*picker);
    picker->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
    EXPECT_TRUE(picker->findChild<QQuickItem *>(QStringLiteral("sitesTab"))->property("selected").toBool());
    QQuickItem *field = picker->findChild<QQuickItem *>(QStringLiteral("websiteField"))->property("field").value<QQuickItem *>();
    EXPECT_TRUE(field->hasActiveFocus());
    for (const char key : QByteArray("docs.example.org"))
        QTest::keyClick(picker, key);
    QTest::keyClick(picker, Qt::Key_Return);
    // the chips behind follow at once; the list is stored when the window closes
    EXPECT_EQ(chipLabels(*window), (QStringList{QStringLiteral("Editor"), QStringLiteral("docs.example.org")}));
    EXPECT_EQ(database->defaultWorkList().size(), 1u);
    QTest::keyClick(picker, Qt::Key_Escape);
    EXPECT_FALSE(workApps->picking());
    ASSERT_EQ(database->defaultWorkList().size(), 2u);
    EXPECT_EQ(database->defaultWorkList()[1].host, QStringLiteral("docs.example.org"));
    database->replaceDefaultWorkList(elsewhere);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pickerWindow(*window) == nullptr; }));
    EXPECT_EQ(database->defaultWorkList(), elsewhere) << "stored once";

    // "Choose apps", then the window manager's close: the apps tab, stored as Done stores
    click(*window, QStringLiteral("chooseApps"));
    picker = pickerWindow(*window);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->findChild<QQuickItem *>(QStringLiteral("appsTab"))->property("selected").toBool());
    workApps->picker()->toggleApp(test::chat);
    picker->close();
    EXPECT_FALSE(workApps->picking());
    const std::vector<focuskit::WorkTarget> stored = database->defaultWorkList();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [](const auto &target) { return target.bundleId == test::chat; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pickerWindow(*window) == nullptr; }));
    testsupport::renderWindow(window->window());
    EXPECT_EQ(chipLabels(*window).size(), 3);

    // a chip's remove button stores at once
    QQuickItem *chip = item(*window, QStringLiteral("workAppChip"));
    ASSERT_TRUE(chip);
    QQuickItem *remove = nullptr;
    for (QQuickItem *child : chip->findChildren<QQuickItem *>()) {
        if (child->property("label").toString().startsWith(QStringLiteral("Remove ")))
            remove = child;
    }
    ASSERT_TRUE(remove);
    scrollIntoView(*remove);
    QTest::mouseClick(&window->window(), Qt::LeftButton, {},
                      remove->mapToScene(remove->boundingRect().center()).toPoint());
    EXPECT_EQ(chipLabels(*window).size(), 2);
    EXPECT_EQ(database->defaultWorkList().size(), 2u);
}

} // namespace
} // namespace quillmark
