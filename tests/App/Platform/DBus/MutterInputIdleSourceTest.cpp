#include "App/Platform/MutterInputIdleSource.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString monitorPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString monitorInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

// The real compositor's answers are checked under a headless GNOME Shell (wayland label); this
// covers a compositor that is missing, comes and goes.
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
    EXPECT_TRUE(source.isAvailable()); // asked again while it was not answering
    EXPECT_EQ(source.idleSeconds(), 90.5);

    mutter.stop();
    EXPECT_EQ(source.idleSeconds(), 0.0);
    EXPECT_FALSE(source.isAvailable());
}

} // namespace
