// Every window by keyboard alone: Tab from its first control round to it again, over the demo
// history, and check what a user sees and hears at each stop.
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Screens/ScreenRegistry.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

// the windows of the dashboards (the compact one holds the cargo), the goals, settings, onboarding,
// the start-up window and the consent prompt
const char *const walkedScreens[] = {
    "dashboard", "dashboard-expanded", "compact-dashboard", "goals", "goal-editor-new", "goal-editor-stored",
    "goal-add-app", "goal-add-website", "settings-general-dark", "settings-privacy-light", "settings-appearance-dark",
    "settings-notifications-light", "settings-about-light", "onboarding-welcome", "onboarding-tracking-off",
    "onboarding-browsers", "onboarding-extras-authorised", "onboarding-first-goal-chosen",
    "onboarding-first-goal-picker", "startup-error", "browser-consent",
};

class KeyboardWalkTest : public ::testing::Test
{
protected:
    KeyboardWalkTest()
    {
        testsupport::testQmlEngine();
        QAccessible::setActive(true);
        environment.set("XDG_DATA_HOME", home.filePath(u"data"_qs).toUtf8());
        environment.set("XDG_CONFIG_HOME", home.filePath(u"config"_qs).toUtf8());
    }

    QTemporaryDir home;
    testsupport::ScopedEnvironment environment;
};

const screens::Screen *screenNamed(const char *name)
{
    for (const screens::Screen &screen : screens::registeredScreens()) {
        if (qstrcmp(screen.name, name) == 0)
            return &screen;
    }
    return nullptr;
}

TEST_F(KeyboardWalkTest, EveryTabStopIsScrolledIntoViewAndNoTwoShareAName)
{
    const focuskit::DatabaseLocation location = focuskit::DatabaseLocation::production();
    demo::writeDemoDatabase(location);
    focuskit::AppDatabase database(location, [] { return demo::demoNow(); });
    screens::ScreenContext context(testsupport::testQmlEngine(), database, demo::demoCalendar());

    for (const char *name : walkedScreens) {
        SCOPED_TRACE(name);
        const screens::Screen *screen = screenNamed(name);
        ASSERT_TRUE(screen);
        std::unique_ptr<QuickWindowHandle> handle = screen->open(context);
        ASSERT_TRUE(handle);
        QQuickWindow &window = handle->window();
        testsupport::renderWindow(window);
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        QHash<QString, int> named;
        const QList<QQuickItem *> stops = testsupport::tabStops(window, [&](QQuickItem &stop) {
            const QString spoken = testsupport::accessibleName(stop);
            SCOPED_TRACE(testing::Message() << stop.metaObject()->className() << " \"" << spoken.toStdString() << '"');
            EXPECT_TRUE(stop.isVisible());
            EXPECT_TRUE(testsupport::shownWhole(stop));
            // Qt 6.4 gives a button its text as name only once a screen reader is attached;
            // unnamed stops are the accessibility audit's to judge
            if (!spoken.isEmpty())
                named[spoken] += 1;
        });
        EXPECT_GT(stops.size(), 1);
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << '"' << it.key().toStdString() << "\" names several controls";
    }
}

} // namespace
