#include "App/Platform/MutterInputIdleSource.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString monitorPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString monitorInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

// The real compositor's answers are checked under a headless GNOME Shell (wayland label); this
// covers a compositor that is missing, comes and goes, or hangs.
TEST(MutterInputIdleSourceTest, ReadsTheCompositorAndAnswersZeroWhileItIsGone)
{
    testApplication();
    TestBus bus;
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    QDBusConnection connection = bus.connection(QStringLiteral("mutter-idle-test"));

    MutterInputIdleSource source(connection);
    EXPECT_FALSE(source.isAvailable());
    EXPECT_EQ(source.idleSeconds(), 0.0);

    DBusMock mutter;
    ASSERT_TRUE(mutter.start(bus, "org.gnome.Mutter.IdleMonitor",
                             {"org.gnome.Mutter.IdleMonitor", monitorPath, monitorInterface}, DBusMock::Bus::session))
        << mutter.errorString().toStdString();
    const QDBusMessage added = mutter.call(monitorPath, QString::fromLatin1(DBusMock::mockInterface), "AddMethod",
                                           {monitorInterface, "GetIdletime", "", "t", "ret = dbus.UInt64(90500)"});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    // asked again in the background while it was not answering
    ASSERT_TRUE(waitFor([&] { return source.isAvailable() && source.idleSeconds() == 90.5; }));

    // A hung compositor holds up no reading: the last answer comes at once, the loop runs on.
    ASSERT_TRUE(mutter.freeze());
    EXPECT_EQ(source.idleSeconds(), 90.5);
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    ASSERT_TRUE(waitFor([&] { return served; }));
    EXPECT_EQ(source.idleSeconds(), 90.5);
    EXPECT_TRUE(source.isAvailable());
    ASSERT_TRUE(mutter.thaw());

    mutter.stop();
    // each reading asks afresh, and learns that it is gone
    ASSERT_TRUE(waitFor([&] { return source.idleSeconds() == 0.0 && !source.isAvailable(); }));
}

} // namespace
