#include "App/Platform/Gnome/GnomeShellExtension.h"
#include "App/Platform/Gnome/ShellExtensionFrontmostAppMonitor.h"

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusVariant>
#include <QFile>
#include <QTemporaryDir>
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

/** Stands where Quillmark serves the extension, and keeps what it is told. */
class FocusReceiver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillmark.ShellFocus")

public:
    QList<QVariantMap> reports;

public Q_SLOTS:
    Q_SCRIPTABLE void FocusChanged(const QVariantMap &window) { reports.append(window); }
};

// The extension is run by gjs against stand-ins for the Shell's tracker and display, on a private
// bus: it sends the focused window's app and process, never its title, which Quillmark drops.
TEST(GnomeShellExtensionBusTest, ExtensionSendsTheAppButNeverTheTitle)
{
    testApplication();
    TestBus bus;
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    QDBusConnection quillmark = bus.connection(QStringLiteral("quillmark"));
    FocusReceiver receiver;
    ASSERT_TRUE(quillmark.registerObject(QString::fromLatin1(ShellExtensionFrontmostAppMonitor::objectPath), &receiver,
                                         QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(quillmark.registerService(QStringLiteral("app.quillmark.Quillmark")));

    QTemporaryDir work;
    QFile extension(work.filePath(QStringLiteral("extension.js")));
    ASSERT_TRUE(extension.open(QIODevice::WriteOnly));
    extension.write(GnomeShellExtension::script(44));
    extension.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    ChildProcess gjs;
    ASSERT_TRUE(gjs.start(QStringLiteral("gjs"), {QStringLiteral(TEST_DATA_DIR "/report-focus.js"), extension.fileName()},
                          environment))
        << gjs.errorString().toStdString();

    ASSERT_TRUE(waitFor([&] { return !receiver.reports.isEmpty(); }));
    const QVariantMap &report = receiver.reports.constFirst();
    EXPECT_EQ(report.value(QStringLiteral("appId")).toString(), QStringLiteral("org.example.Editor.desktop"));
    EXPECT_EQ(report.value(QStringLiteral("pid")).toLongLong(), 4242);
    EXPECT_EQ(report.value(QStringLiteral("wmClass")).toString(), QStringLiteral("Editor"));
    EXPECT_TRUE(report.value(QStringLiteral("wayland")).toBool()) << "a native window is told as one";
    EXPECT_FALSE(report.contains(QStringLiteral("title"))) << report.value(QStringLiteral("title")).toString().toStdString();
    for (const QVariant &value : report)
        EXPECT_FALSE(value.toString().contains(QStringLiteral("Salary"))) << value.toString().toStdString();
}

} // namespace

#include "GnomeShellExtensionBusTest.moc"
