#include "App/Platform/Wayland/Wlroots/WlrForeignToplevelFrontmostAppMonitor.h"

#include "App/Platform/Wayland/WaylandConnection.h"
#include "tests/App/Support/AppIdentityPrinter.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/SwaySession.h"
#include "tests/Support/QtPrinters.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

/** Sway's IPC socket as Sway answers on a loaded machine: each reply handed on replyDelayMs late.
    Served from a thread of its own, so that a question asked blocking is answered too. */
class SlowSwaySocket
{
public:
    explicit SlowSwaySocket(QString swaySocket)
        : m_sway(std::move(swaySocket))
    {
        m_server.moveToThread(&m_thread);
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
            while (QLocalSocket *client = m_server.nextPendingConnection()) {
                QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
                auto *sway = new QLocalSocket(client);
                sway->connectToServer(m_sway);
                if (!sway->waitForConnected(generousWaitMs)) {
                    client->abort();
                    continue;
                }
                QObject::connect(client, &QLocalSocket::readyRead, sway, [client, sway] { sway->write(client->readAll()); });
                QObject::connect(sway, &QLocalSocket::readyRead, client, [this, client, sway] {
                    QTimer::singleShot(replyDelayMs.load(), client, [client, reply = sway->readAll()] { client->write(reply); });
                });
                sway->write(client->readAll());
            }
        });
        m_thread.start();
    }

    ~SlowSwaySocket()
    {
        QMetaObject::invokeMethod(&m_server, [this] {
            m_server.close();
            qDeleteAll(m_server.findChildren<QLocalSocket *>(Qt::FindDirectChildrenOnly));
        }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    bool listen(const QString &path)
    {
        bool listening = false;
        QMetaObject::invokeMethod(&m_server, [&] { listening = m_server.listen(path); }, Qt::BlockingQueuedConnection);
        return listening;
    }
    [[nodiscard]] QString path() const { return m_server.fullServerName(); }

    std::atomic<int> replyDelayMs = 0;

private:
    QString m_sway;
    QThread m_thread;
    QLocalServer m_server;
};

/** A headless Sway session that this test process joins as a Qt application on Wayland, as
    Quillmark would if it ran natively. */
class WlrForeignToplevelFrontmostAppMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sway.start()) << m_sway.errorString().toStdString();
        const QProcessEnvironment client = m_sway.clientEnvironment();
        for (const char *name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "SWAYSOCK"})
            m_environment.set(name, client.value(QString::fromLatin1(name)).toLocal8Bit());
        m_environment.set("QT_QPA_PLATFORM", "wayland");
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        m_connection = std::make_unique<WaylandConnection>();
        ASSERT_TRUE(m_connection->isOpen());
    }

    void TearDown() override
    {
        m_connection.reset();
        m_application.reset();
    }

    /** Focuses the window matching criteria and waits until the monitor names process pid. */
    std::optional<AppIdentity> bringForward(const WlrForeignToplevelFrontmostAppMonitor &monitor,
                                            const QString &criteria, qint64 pid)
    {
        EXPECT_TRUE(m_sway.focus(criteria)) << criteria.toStdString();
        const bool named = waitFor([&] { return monitor.current() && monitor.current()->pid == pid; });
        EXPECT_TRUE(named) << "the monitor never named the focused window";
        return monitor.current();
    }

    /** The first node of Sway's tree that matches now. */
    std::optional<QJsonObject> findNode(const std::function<bool(const QJsonObject &)> &matches) const
    {
        const std::optional<QString> tree =
            m_sway.message({QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
        QList<QJsonObject> pending{QJsonDocument::fromJson(tree.value_or(QString()).toUtf8()).object()};
        while (!pending.isEmpty()) {
            const QJsonObject next = pending.takeLast();
            if (matches(next))
                return next;
            for (const char *children : {"nodes", "floating_nodes"}) {
                for (const QJsonValue &child : next.value(QLatin1String(children)).toArray())
                    pending.append(child.toObject());
            }
        }
        return std::nullopt;
    }

    /** The first node of Sway's tree that matches, waiting for one to exist (the window of a
        program that may have only just started). */
    std::optional<QJsonObject> node(const std::function<bool(const QJsonObject &)> &matches) const
    {
        std::optional<QJsonObject> found;
        return waitFor([&] { return (found = findNode(matches)).has_value(); }, programStartMs) ? found : std::nullopt;
    }

    /** The process of the window with this app id, or this WM_CLASS class under XWayland. */
    std::optional<qint64> pidOf(const QString &appIdOrClass) const
    {
        const std::optional<QJsonObject> window = node([&](const QJsonObject &n) {
            return n.value(QLatin1String("app_id")).toString() == appIdOrClass
                || n.value(QLatin1String("window_properties")).toObject().value(QLatin1String("class")).toString()
                == appIdOrClass;
        });
        return window ? std::optional<qint64>(window->value(QLatin1String("pid")).toInteger()) : std::nullopt;
    }

    SwaySession m_sway;
    ScopedEnvironment m_environment;
    int m_argc = 1;
    char m_name[16] = "quillmark-tests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
    std::unique_ptr<WaylandConnection> m_connection;
    QTemporaryDir m_noApplications;
};

} // namespace

// The protocol tells no process; Sway's IPC does, so an XWayland window gets the same identity as
// on X11 (its WM_CLASS instance and class), a native one its process.
TEST_F(WlrForeignToplevelFrontmostAppMonitorTest, SwayTellsTheProcessAndAnXWaylandWindowsClass)
{
    ASSERT_TRUE(m_sway.exec(QStringLiteral("xterm")));
    ASSERT_TRUE(m_sway.exec(QStringLiteral("foot")));
    const std::optional<qint64> xterm = pidOf(QStringLiteral("XTerm"));
    const std::optional<qint64> foot = pidOf(QStringLiteral("foot"));
    ASSERT_TRUE(xterm && foot);

    WlrForeignToplevelFrontmostAppMonitor monitor(*m_connection, {m_noApplications.path()});
    ASSERT_TRUE(monitor.isAvailable());
    std::optional<AppIdentity> front = bringForward(monitor, QStringLiteral("class=XTerm"), *xterm);
    EXPECT_EQ(front, (AppIdentity{QStringLiteral("wm-class/xterm/XTerm"), QStringLiteral("XTerm"), *xterm}));
    front = bringForward(monitor, QStringLiteral("app_id=foot"), *foot);
    EXPECT_EQ(front, (AppIdentity{QStringLiteral("wm-class//foot"), QStringLiteral("foot"), *foot}));
}

// Quillmark's own windows are not activity, whether their app id says so or only Sway's process
// does (a window whose app id is made from the organisation's domain), also when Sway answers
// late, as on a loaded machine.
TEST_F(WlrForeignToplevelFrontmostAppMonitorTest, OwnWindowsLeaveTheAppBeforeThemInFront)
{
    ASSERT_TRUE(m_sway.exec(QStringLiteral("foot")));
    const std::optional<qint64> foot = pidOf(QStringLiteral("foot"));
    ASSERT_TRUE(foot);
    SlowSwaySocket sway(m_sway.clientEnvironment().value(QStringLiteral("SWAYSOCK")));
    const QTemporaryDir socketDir;
    ASSERT_TRUE(sway.listen(socketDir.filePath(QStringLiteral("sway-ipc.sock"))));
    WlrForeignToplevelFrontmostAppMonitor monitor(*m_connection, {m_noApplications.path()}, sway.path());
    ASSERT_TRUE(bringForward(monitor, QStringLiteral("app_id=foot"), *foot));
    QSignalSpy changes(&monitor, &FrontmostAppMonitor::frontmostAppChanged);

    const QString ownPid = QString::number(QCoreApplication::applicationPid());
    struct Case {
        const char *desktopFileName;
        const char *organizationDomain;
        int swayReplyDelayMs;
    };
    for (const Case &c : {Case{"org.example.QuillmarkTest", "", 0}, Case{"", "tests.example.org", 0},
                          Case{"", "tests.example.org", 1500}}) {
        SCOPED_TRACE(c.organizationDomain);
        SCOPED_TRACE(c.swayReplyDelayMs);
        sway.replyDelayMs = c.swayReplyDelayMs;
        QGuiApplication::setDesktopFileName(QString::fromLatin1(c.desktopFileName));
        QCoreApplication::setOrganizationDomain(QString::fromLatin1(c.organizationDomain));
        QRasterWindow own;
        own.resize(200, 100);
        own.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&own, generousWaitMs));
        ASSERT_TRUE(m_sway.focus(QStringLiteral("pid=") + ownPid));
        const std::optional<QJsonObject> focused =
            node([](const QJsonObject &n) { return n.value(QLatin1String("focused")).toBool(); });
        ASSERT_TRUE(focused);
        ASSERT_EQ(focused->value(QLatin1String("pid")).toInteger(), QCoreApplication::applicationPid());
        SCOPED_TRACE(focused->value(QLatin1String("app_id")).toString().toStdString());
        // every event the focus change caused has reached the monitor, and Sway has answered it
        ASSERT_TRUE(m_connection->roundtrip());
        QCoreApplication::processEvents();
        ASSERT_TRUE(waitFor([&] { return !monitor.awaitsSway(); }));
        EXPECT_EQ(monitor.current()->pid, *foot);
        EXPECT_EQ(changes.size(), 0);
        ASSERT_TRUE(m_sway.focus(QStringLiteral("app_id=foot")));
        // gone from Sway before the next one comes, so "pid=" finds that one
        own.destroy();
        const auto ours = [](const QJsonObject &n) {
            return n.value(QLatin1String("pid")).toInteger() == QCoreApplication::applicationPid();
        };
        ASSERT_TRUE(waitFor([&] { return !findNode(ours); }));
    }
}
