#include "App/Platform/Portal/PortalMotionPreference.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"

#include <gtest/gtest.h>

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSignalSpy>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString mockInterface = QString::fromLatin1(DBusMock::mockInterface);
constexpr int waitMs = 10000;

// A portal on a private session bus whose Settings.Read answers from a table the test fills
// (double-wrapped, as xdg-desktop-portal's Read does) and fails for unknown keys.
class PortalMotionPreferenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
        ASSERT_TRUE(m_portal.start(m_bus, "org.freedesktop.portal.Desktop",
                                   {"org.freedesktop.portal.Desktop", portalPath, settingsInterface},
                                   DBusMock::Bus::session))
            << m_portal.errorString().toStdString();
        expectReply(m_portal.call(portalPath, mockInterface, "AddMethod",
                                  {settingsInterface, "Set", "ssv", "",
                                   "self.table = getattr(self, 'table', {})\n"
                                   "self.table[(args[0], args[1])] = args[2]"}));
        expectReply(m_portal.call(
            portalPath, mockInterface, "AddMethod",
            {settingsInterface, "Read", "ss", "v",
             "table = getattr(self, 'table', {})\n"
             "if (args[0], args[1]) not in table:\n"
             "    raise dbus.exceptions.DBusException('not found', name='org.freedesktop.portal.Error.NotFound')\n"
             "ret = table[(args[0], args[1])]"}));
    }

    static void expectReply(const QDBusMessage &reply)
    {
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    void set(const char *group, const char *key, const QVariant &value)
    {
        expectReply(m_portal.call(portalPath, settingsInterface, "Set",
                                  {QString::fromLatin1(group), QString::fromLatin1(key),
                                   QVariant::fromValue(QDBusVariant(value))}));
    }

    void emitChange(const char *group, const char *key, const QVariant &value)
    {
        expectReply(m_portal.call(portalPath, mockInterface, "EmitSignal",
                                  {settingsInterface, "SettingChanged", "ssv",
                                   QVariantList{QString::fromLatin1(group), QString::fromLatin1(key),
                                                QVariant::fromValue(QDBusVariant(value))}}));
    }

    std::unique_ptr<PortalMotionPreference> makePreference()
    {
        return std::make_unique<PortalMotionPreference>(m_bus.connection("session"));
    }

    /** Waits until the preference has taken the portal's answers to the reads it sent at start:
        a read sent after them on the same connection is answered after them, and its watcher
        fires after theirs. */
    [[nodiscard]] bool startReadsAnswered()
    {
        QDBusMessage barrier = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), portalPath, settingsInterface, QStringLiteral("Read"));
        barrier << QStringLiteral("org.example.none") << QStringLiteral("none");
        QDBusPendingCallWatcher watcher(m_bus.connection("session").asyncCall(barrier, waitMs));
        QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
        return answered.wait(waitMs);
    }

    TestBus m_bus;
    DBusMock m_portal;
};

} // namespace

TEST_F(PortalMotionPreferenceTest, ReadsTheDesktopsSettingAtStart)
{
    const char *gnome = "org.gnome.desktop.interface";
    const char *kde = "org.kde.kdeglobals.KDE";
    struct Case { const char *name; const char *group; const char *key; QVariant value; bool reduce; QVariant reset; };
    for (const Case &c : {Case{"GNOME animations off", gnome, "enable-animations", false, true, true},
                          Case{"GNOME animations on", gnome, "enable-animations", true, false, true},
                          Case{"KDE factor 0", kde, "AnimationDurationFactor", 0.0, true, 1.0},
                          Case{"KDE factor as text", kde, "AnimationDurationFactor", "0", true, 1.0},
                          Case{"KDE factor 1", kde, "AnimationDurationFactor", 1.0, false, 1.0}}) {
        SCOPED_TRACE(c.name);
        set(c.group, c.key, c.value);
        const auto preference = makePreference();
        QSignalSpy changed(preference.get(), &MotionPreference::reduceChanged);
        ASSERT_TRUE(startReadsAnswered());
        EXPECT_EQ(preference->reduce(), c.reduce);
        EXPECT_EQ(changed.size(), c.reduce ? 1 : 0);
        set(c.group, c.key, c.reset);
    }
}

TEST_F(PortalMotionPreferenceTest, FollowsChangesAndIgnoresOtherKeys)
{
    const auto preference = makePreference();
    QSignalSpy changed(preference.get(), &MotionPreference::reduceChanged);
    ASSERT_TRUE(startReadsAnswered());
    EXPECT_FALSE(preference->reduce());

    emitChange("org.gnome.desktop.interface", "gtk-theme", false);
    emitChange("org.gnome.desktop.interface", "enable-animations", false);
    ASSERT_TRUE(changed.wait(waitMs));
    EXPECT_TRUE(preference->reduce());
    EXPECT_EQ(changed.size(), 1);

    emitChange("org.gnome.desktop.interface", "enable-animations", true);
    ASSERT_TRUE(changed.wait(waitMs));
    EXPECT_FALSE(preference->reduce());
}

TEST_F(PortalMotionPreferenceTest, WithoutAPortalMotionIsNotReduced)
{
    m_portal.stop();
    const auto preference = makePreference();
    QSignalSpy changed(preference.get(), &MotionPreference::reduceChanged);
    ASSERT_TRUE(startReadsAnswered());
    EXPECT_FALSE(preference->reduce());
    EXPECT_EQ(changed.size(), 0);
}
