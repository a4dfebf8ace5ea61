#include "App/Shell/Coordinator/UnseenSitesNotice.h"

#include "App/Shell/Models/FocusModel.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "App/Tracking/KnownBrowsers.h"
#include "App/Tracking/TrackingEngine.h"
#include "tests/App/Fakes/FakeAccessibilityConsentPrompt.h"
#include "tests/App/Fakes/FakeBrowserAccessibility.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/SilentActivitySource.h"
#include "tests/App/Shell/ShellRig.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::test;
using Status = AutomationPermission::Status;
using Consent = BrowserConsentStore::Consent;

namespace {

const QString firefox = QStringLiteral("firefox-esr");
const QString epiphany = QStringLiteral("org.gnome.Epiphany");

class UnseenSitesNoticeTest : public ShellRig
{
protected:
    UnseenSitesNoticeTest() { engine.start(); }

    /** A session of a new goal whose work list is `targets`, started now. */
    void startSession(const std::vector<focuskit::WorkTarget> &targets)
    {
        focuskit::Goal goal;
        goal.id = QStringLiteral("G-%1").arg(++m_sessions);
        goal.name = goal.id;
        goal.colorHex = QStringLiteral("#4CD676");
        std::vector<focuskit::WorkTarget> owned = targets;
        for (focuskit::WorkTarget &target : owned) {
            target.id += goal.id;
            target.goalId = goal.id;
        }
        focuskit::Session session;
        session.id = QStringLiteral("S-%1").arg(m_sessions);
        session.goalId = goal.id;
        session.startedAt = clock;
        session.plannedSeconds = 1500;
        database.startSession(session, goal, owned);
        model.refresh();
        QCoreApplication::processEvents();
    }

    /** The app in front, as the desktop reports it, and what the notice made of it. */
    void front(const QString &bundleId, const QString &name, std::optional<focuskit::Site> site = std::nullopt)
    {
        clock += 10;
        source.onChange(focuskit::ActivitySnapshot(clock, focuskit::ActivityState::active, bundleId, name, site,
                                                   KnownBrowsers::isBrowser(bundleId)));
        QCoreApplication::processEvents();
    }

    BrowserConsentStore consents{settings.store()};
    FakeBrowserAccessibility accessibility;
    FakeAccessibilityConsentPrompt prompt;
    AutomationPermission permission{consents, accessibility, prompt};
    FocusModel model{{database, settings, {}, calendar}};
    SilentActivitySource source;
    TrackingEngine engine{database, source, clock};
    FakeNotificationSink notifications;
    UnseenSitesNotice notice{model, engine, permission, notifications};

private:
    int m_sessions = 0;
};

} // namespace

// The desktop's accessibility switch turned off after Firefox was allowed: its work on a listed
// website was counted as drift with no word anywhere.
TEST_F(UnseenSitesNoticeTest, ABrowserWhoseWebsitesCannotBeSeenIsToldOnceWhileASessionCountsWebsites)
{
    consents.setConsent(firefox, Consent::granted);
    accessibility.enabled = false;
    startSession({site(QStringLiteral("github.com"))});

    front(firefox, QStringLiteral("Firefox"));
    const QString told = QStringLiteral(
        "The desktop\u2019s accessibility switch is off, so Quillmark can\u2019t see which website Firefox shows: time "
        "in it counts as drift in this session. To turn it on again, connect Firefox in Settings \u2192 Privacy, then "
        "restart it.");
    EXPECT_EQ(model.sitesWarning(), told);
    EXPECT_EQ(notifications.posted(), (QList<FakeNotificationSink::Notification>{
                                          {QStringLiteral("Quillmark can\u2019t see your websites"), told}}));

    // another app and back: still said, but told once
    front(editor, QStringLiteral("Notes"));
    front(firefox, QStringLiteral("Firefox"));
    EXPECT_EQ(model.sitesWarning(), told);
    EXPECT_EQ(notifications.posted().size(), 1);

    // switched on again and the browser restarted: its site is read, and the warning goes
    accessibility.enabled = true;
    front(firefox, QStringLiteral("Firefox"), focuskit::Site{QStringLiteral("github.com"), std::nullopt});
    EXPECT_EQ(model.sitesWarning(), QString());

    // a new session tells again; its end clears what it said
    accessibility.enabled = false;
    (void)model.endSession(focuskit::SessionEndReason::endedEarly);
    startSession({site(QStringLiteral("github.com"))});
    front(firefox, QStringLiteral("Firefox"));
    EXPECT_EQ(notifications.posted().size(), 2);
    (void)model.endSession(focuskit::SessionEndReason::endedEarly);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.sitesWarning(), QString());
}

TEST_F(UnseenSitesNoticeTest, EachReasonIsSaidAndASeenBrowserOrAnAppOnlySessionSaysNothing)
{
    struct Case {
        const char *what;
        QString browser;
        QString name;
        Consent consent;
        std::optional<bool> enabled;
        bool reachable;
        std::optional<QString> told; // none: nothing is said
    };
    const QString name = QStringLiteral("Firefox");
    const Case cases[] = {
        {"never asked", firefox, name, Consent::notAsked, true, true, unseenSitesSentence(name, true, Status::notDetermined)},
        {"declined", firefox, name, Consent::declined, true, true, unseenSitesSentence(name, true, Status::denied)},
        {"started before accessibility was on", firefox, name, Consent::granted, true, false,
         unseenSitesSentence(name, true, Status::targetNotRunning)},
        {"the accessibility bus silent", firefox, name, Consent::granted, std::nullopt, true,
         unseenSitesSentence(name, true, Status::unknown)},
        {"a browser never read", epiphany, QStringLiteral("Web"), Consent::granted, true, true,
         unseenSitesSentence(QStringLiteral("Web"), false, Status::unknown)},
        // allowed and reachable: a page of its own, such as a new tab, is no website to count
        {"allowed, no website shown", firefox, name, Consent::granted, true, true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        consents.setConsent(c.browser, c.consent);
        accessibility.enabled = c.enabled;
        accessibility.reachable = c.reachable ? QSet<QString>{c.browser} : QSet<QString>{};
        const qsizetype before = notifications.posted().size();

        startSession({app(editor)});
        front(c.browser, c.name);
        EXPECT_EQ(model.sitesWarning(), QString()) << "a session of apps only counts no website";
        (void)model.endSession(focuskit::SessionEndReason::endedEarly);

        startSession({app(editor), site(QStringLiteral("github.com"))});
        front(c.browser, c.name);
        EXPECT_EQ(model.sitesWarning(), c.told.value_or(QString()));
        EXPECT_EQ(notifications.posted().size(), before + (c.told ? 1 : 0));
        (void)model.endSession(focuskit::SessionEndReason::endedEarly);
        QCoreApplication::processEvents();
    }
}
