#include "App/Platform/Gnome/MutterInputIdleSource.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString monitorPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString monitorInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString mockInterface = QString::fromLatin1(DBusMock::mockInterface);
constexpr double thresholdSeconds = 120;
// The ids of the mock's watches (data/mutter_idle_monitor.py): the idle watch, when asked for the
// threshold, and the user-active watch.
constexpr uint idleWatch = 1;
constexpr uint activeWatch = 2;

// The real compositor's notices are checked under a headless GNOME Shell (wayland label); this
// covers the watches' bookkeeping, a compositor that is missing, comes and goes, or hangs, and
// notices from anyone but the compositor.
class MutterInputIdleSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
    }

    /** Mutter's idle monitor, idle for idleMs when it starts. */
    void startMutter(qulonglong idleMs)
    {
        const QString parameters = QStringLiteral(R"({"idleMs": %1, "thresholdMs": %2})")
                                       .arg(idleMs)
                                       .arg(qulonglong(thresholdSeconds * 1000));
        ASSERT_TRUE(m_mutter.start(m_bus, "org.gnome.Mutter.IdleMonitor",
                                   {"--template", TEST_DATA_DIR "/mutter_idle_monitor.py", "--parameters", parameters},
                                   DBusMock::Bus::session))
            << m_mutter.errorString().toStdString();
    }

    void fire(uint watch)
    {
        const QDBusMessage sent = m_mutter.call(monitorPath, mockInterface, "EmitSignal",
                                                {monitorInterface, "WatchFired", "u", QVariantList{watch}});
        EXPECT_EQ(sent.type(), QDBusMessage::ReplyMessage) << sent.errorMessage().toStdString();
    }

    /** Fires watch until condition holds: the source learns the watch's id from a reply that may
        still be on its way. */
    template<typename Condition>
    bool fireUntil(uint watch, Condition condition)
    {
        return waitFor([&] {
            fire(watch);
            return QTest::qWaitFor(condition, 200);
        });
    }

    TestBus m_bus;
    DBusMock m_mutter;
};

TEST_F(MutterInputIdleSourceTest, NoticesMakeIdlenessAndNothingElseDoes)
{
    ASSERT_NO_FATAL_FAILURE(startMutter(5000));
    MutterInputIdleSource source(thresholdSeconds, m_bus.connection(QStringLiteral("mutter-idle-test")));
    int notices = 0;
    source.onChange = [&] { ++notices; };
    ASSERT_TRUE(source.isAvailable());
    EXPECT_GE(source.idleSeconds(), 5.0);
    EXPECT_LT(source.idleSeconds(), thresholdSeconds);

    // The same signal from another client of the bus is not the compositor's.
    QDBusConnection other = m_bus.connection(QStringLiteral("mutter-idle-forger"));
    QDBusMessage forged = QDBusMessage::createSignal(monitorPath, monitorInterface, QStringLiteral("WatchFired"));
    forged << idleWatch;
    ASSERT_TRUE(other.send(forged));
    EXPECT_TRUE(holdsFor([&] { return notices == 0; }, 500));
    // The threshold is reached: idle since the last input, at once.
    ASSERT_NO_FATAL_FAILURE(fire(idleWatch));
    ASSERT_TRUE(waitFor([&] { return notices == 1; }));
    EXPECT_GE(source.idleSeconds(), thresholdSeconds);
    EXPECT_LT(source.idleSeconds(), thresholdSeconds + generousWaitMs / 1000.0);

    // A key: active again, dated at it. The watch for it was taken when idleness began.
    ASSERT_TRUE(fireUntil(activeWatch, [&] { return notices == 2; }));
    EXPECT_LT(source.idleSeconds(), generousWaitMs / 1000.0);
    // A hung compositor holds up no reading.
    ASSERT_TRUE(m_mutter.freeze());
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    EXPECT_LT(source.idleSeconds(), thresholdSeconds);
    ASSERT_TRUE(waitFor([&] { return served; }));
    ASSERT_TRUE(m_mutter.thaw());
    EXPECT_EQ(notices, 2);
}

// A Shell busy starting, or a loaded machine, answers after the first question's short wait: the
// monitor counts as there (tracking may start), the user as active until the answer comes, and the
// answer is told at once, so a reader need not wait for the threshold to read it again.
TEST_F(MutterInputIdleSourceTest, ACompositorThatAnswersLateIsThereAndWatchedWhenItAnswers)
{
    ASSERT_NO_FATAL_FAILURE(startMutter(5000));
    ASSERT_TRUE(m_mutter.freeze());
    MutterInputIdleSource source(thresholdSeconds, m_bus.connection(QStringLiteral("mutter-idle-test")), 100);
    int notices = 0;
    source.onChange = [&] { ++notices; };
    EXPECT_TRUE(source.isAvailable());
    EXPECT_LT(source.idleSeconds(), 5.0);

    ASSERT_TRUE(m_mutter.thaw());
    ASSERT_TRUE(waitFor([&] { return notices == 1; }));
    EXPECT_GE(source.idleSeconds(), 5.0);
    ASSERT_TRUE(fireUntil(idleWatch, [&] { return notices == 2; }));
    EXPECT_GE(source.idleSeconds(), thresholdSeconds);
}

TEST_F(MutterInputIdleSourceTest, AnswersZeroWhileTheCompositorIsGoneAndWatchesItWhenItComes)
{
    QDBusConnection connection = m_bus.connection(QStringLiteral("mutter-idle-test"));
    MutterInputIdleSource source(thresholdSeconds, connection);
    EXPECT_FALSE(source.isAvailable());
    EXPECT_EQ(source.idleSeconds(), 0.0);

    // Already idle when it comes: idle since the last input, not a threshold before it, and a key
    // ends it.
    ASSERT_NO_FATAL_FAILURE(startMutter(130500));
    ASSERT_TRUE(waitFor([&] { return source.isAvailable(); }));
    EXPECT_GE(source.idleSeconds(), 130.5);
    EXPECT_LT(source.idleSeconds(), 130.5 + generousWaitMs / 1000.0);
    ASSERT_TRUE(fireUntil(activeWatch, [&] { return source.idleSeconds() < thresholdSeconds; }));

    m_mutter.stop();
    ASSERT_TRUE(waitFor([&] { return !source.isAvailable(); }));
    EXPECT_EQ(source.idleSeconds(), 0.0);
}

} // namespace
