#include "App/Platform/Session/DesktopSession.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

// A session started without the usual variables (from a service, a script, ssh into the desktop)
// is still known for what it is: logind on the system bus tells our session's type.
TEST(DesktopSessionReadTest, LogindTellsWhatTheVariablesDoNot)
{
    testApplication();
    TestBus systemBus;
    ASSERT_TRUE(systemBus.start()) << systemBus.errorString().toStdString();
    DBusMock logind;
    ASSERT_TRUE(logind.start(systemBus, "org.freedesktop.login1", {"--template", "logind"}, DBusMock::Bus::system))
        << logind.errorString().toStdString();
    const QDBusMessage added = logind.call(QStringLiteral("/org/freedesktop/login1"),
                                           QString::fromLatin1(DBusMock::mockInterface), "AddSession",
                                           {"c1", "seat0", quint32(1000), "tester", true});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();

    ScopedEnvironment environment;
    environment.set("XDG_SESSION_ID", "c1");
    environment.set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    for (const char *name : {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"})
        environment.unset(name);

    for (const char *type : {"wayland", "x11"}) {
        SCOPED_TRACE(type);
        const QDBusMessage updated = logind.call(
            QStringLiteral("/org/freedesktop/login1/session/c1"), QString::fromLatin1(DBusMock::mockInterface),
            "UpdateProperties", {"org.freedesktop.login1.Session", QVariantMap{{QStringLiteral("Type"), type}}});
        ASSERT_EQ(updated.type(), QDBusMessage::ReplyMessage) << updated.errorMessage().toStdString();
        const DesktopSession session = DesktopSession::read(systemBus.connection(QStringLiteral("system-%1").arg(type)));
        EXPECT_EQ(session.logindType, QString::fromLatin1(type));
        EXPECT_EQ(session.logindSessionPath, QStringLiteral("/org/freedesktop/login1/session/c1"))
            << "kept for the lock watch";
        EXPECT_EQ(session.isWayland(), type == std::string_view("wayland"));
        EXPECT_EQ(session.currentDesktops, (QStringList{QStringLiteral("ubuntu"), QStringLiteral("GNOME")}));
    }
}
