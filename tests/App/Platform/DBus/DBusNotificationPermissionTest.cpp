#include "App/Platform/Notifications/DBusNotificationPermission.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using Status = NotificationPermission::Status;

namespace {

std::optional<Status> readStatus(DBusNotificationPermission &permission)
{
    std::optional<Status> status;
    permission.readStatus([&](Status s) { status = s; });
    static_cast<void>(QTest::qWaitFor([&] { return status.has_value(); }, 10000));
    return status;
}

} // namespace

TEST(DBusNotificationPermissionTest, AuthorizedOnlyWhileANotificationServerIsThere)
{
    testsupport::testApplication();
    testsupport::TestBus bus;
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    DBusNotificationPermission permission(bus.connection(QStringLiteral("quillmark")));
    EXPECT_EQ(readStatus(permission), Status::denied);

    QDBusConnection server = bus.connection(QStringLiteral("notification-server"));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
    EXPECT_EQ(readStatus(permission), Status::authorized);

    server.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    EXPECT_EQ(readStatus(permission), Status::denied);
}

TEST(DBusNotificationPermissionTest, WithoutABusNotificationsAreDenied)
{
    testsupport::testApplication();
    DBusNotificationPermission permission(QDBusConnection(QStringLiteral("not-connected")));
    EXPECT_EQ(readStatus(permission), Status::denied);
}
