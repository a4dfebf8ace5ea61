#include "App/Platform/GnomeShellExtension.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusVariant>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString shellPath = QStringLiteral("/org/gnome/Shell");
const QString shellInterface = QStringLiteral("org.gnome.Shell");

// The real Shell's answer is checked under a headless GNOME Shell (wayland label); this covers a
// Shell that is missing or hung, which must not hold up the caller's thread.
TEST(GnomeShellExtensionBusTest, ReadsTheShellVersionWithoutWaitingForAHungShell)
{
    testApplication();
    TestBus bus;
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    QDBusConnection connection = bus.connection(QStringLiteral("shell-version-test"));
    QObject context;
    constexpr int callTimeoutMs = generousWaitMs;

    std::optional<std::optional<int>> answer;
    const auto read = [&] {
        answer.reset();
        GnomeShellExtension::readRunningShellMajorVersion(connection, callTimeoutMs, &context,
                                                          [&](std::optional<int> major) { answer = major; });
    };
    read();
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::nullopt); // no Shell

    DBusMock shell;
    ASSERT_TRUE(shell.start(bus, shellInterface, {shellInterface, shellPath, shellInterface}, DBusMock::Bus::session))
        << shell.errorString().toStdString();
    const QDBusMessage added = shell.call(shellPath, QString::fromLatin1(DBusMock::mockInterface), "AddProperty",
                                          {shellInterface, "ShellVersion", QVariant::fromValue(QDBusVariant("44.2"))});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();

    ASSERT_TRUE(shell.freeze());
    read();
    // The caller's event loop runs while the Shell does not answer.
    bool served = false;
    QTimer::singleShot(0, &context, [&] { served = true; });
    ASSERT_TRUE(waitFor([&] { return served; }));
    EXPECT_FALSE(answer.has_value());

    ASSERT_TRUE(shell.thaw());
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, 44);
}

} // namespace
