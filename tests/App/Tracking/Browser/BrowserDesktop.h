#pragma once

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/Waits.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace quillmark::test {

/**
 * A desktop as a user's session would give it to a browser: a private X display with openbox, a
 * private session bus with the accessibility bus launcher on it, and a home of its own (so no
 * real profile, dconf database or cache is touched). The session bus address and the home reach
 * only the programs started here; this process talks to the bus through sessionBus().
 */
class BrowserDesktop
{
public:
    bool start()
    {
        if (!m_home.isValid() || !QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return fail(QStringLiteral("no temporary home"));
        if (!m_display.start())
            return fail(m_display.errorString());
        if (!m_bus.start())
            return fail(m_bus.errorString());
        if (!m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")},
                              environment()))
            return fail(m_launcher.errorString());
        if (!m_bus.waitForService(QStringLiteral("org.a11y.Bus")))
            return fail(QStringLiteral("the accessibility bus launcher did not come up"));
        m_accessibility = std::make_unique<AccessibilityBus>(sessionBus());
        return true;
    }

    [[nodiscard]] QString errorString() const { return m_error; }
    [[nodiscard]] QDBusConnection sessionBus() { return m_bus.connection(QStringLiteral("browser-desktop")); }
    [[nodiscard]] AccessibilityBus &accessibility() { return *m_accessibility; }
    [[nodiscard]] testsupport::TestDisplay &display() { return m_display; }
    [[nodiscard]] QString homePath(const QString &name) const { return m_home.filePath(name); }

    /** What a program of this desktop sees. */
    [[nodiscard]] QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        // nothing reaches the machine's own system bus
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        // the launcher keeps its switch in GSettings: in memory here, never in the user's dconf
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        environment.remove(QStringLiteral("NO_AT_BRIDGE"));
        return environment;
    }

private:
    bool fail(const QString &error)
    {
        m_error = error;
        return false;
    }

    QTemporaryDir m_home;
    testsupport::TestDisplay m_display;
    testsupport::TestBus m_bus;
    testsupport::ChildProcess m_launcher;
    std::unique_ptr<AccessibilityBus> m_accessibility;
    QString m_error;
};

/** Serves a small page for every path on 127.0.0.1, titled with the path; runs in the event loop. */
class PageServer
{
public:
    bool start()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        return m_server.listen(QHostAddress::LocalHost);
    }

    /** "http://127.0.0.1:PORT" followed by pathAndQuery. */
    [[nodiscard]] QString url(const QString &pathAndQuery) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery);
    }

private:
    static void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (!socket->canReadLine())
                return;
            const QList<QByteArray> request = socket->readLine().split(' ');
            const QByteArray path = QString::fromUtf8(request.value(1)).toHtmlEscaped().toUtf8();
            const QByteArray body = "<!DOCTYPE html><html><head><title>" + path + "</title></head><body><h1>" + path
                + "</h1></body></html>";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
};

/** A browser of the desktop with a fresh profile, stopped (with its helper processes) at the end. */
class Browser
{
public:
    enum class Family { chromium, gecko };

    bool start(BrowserDesktop &desktop, Family family, const QStringList &urls)
    {
        return start(desktop.environment(), desktop.homePath(QString()), family, urls);
    }

    /** Starts the browser in environment with its profile in a new folder of home. */
    bool start(const QProcessEnvironment &environment, const QString &home, Family family, const QStringList &urls)
    {
        const QString profile = QDir(home).filePath(family == Family::chromium ? QStringLiteral("chromium-profile")
                                                                               : QStringLiteral("firefox-profile"));
        QStringList arguments;
        QString program;
        QProcessEnvironment browserEnvironment = environment;
        if (family == Family::chromium) {
            program = QStringLiteral("/usr/bin/chromium");
            // the sandbox needs user namespaces a CI container may not have, and root never has it.
            // No --force-renderer-accessibility: started as a user starts it, the reader must wake
            // Chromium's accessibility tree itself.
            arguments = {"--no-sandbox", "--no-first-run",
                         "--no-default-browser-check", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--password-store=basic",
                         "--log-level=3", "--user-data-dir=" + profile};
        } else {
            program = QStringLiteral("/usr/bin/firefox-esr");
            if (!writeFirefoxProfile(profile))
                return false;
            arguments = {"--no-remote", "--new-instance", "--profile", profile};
            // Firefox asks the accessibility bus whether it is on once, as it starts, and gives
            // the answer one second; on a loaded machine it comes later and Firefox never builds
            // its tree. The bus is on (the test's consent turned it on): the variable tells it so.
            browserEnvironment.insert(QStringLiteral("GNOME_ACCESSIBILITY"), QStringLiteral("1"));
        }
        return m_process.start(program, arguments + urls, browserEnvironment);
    }

    [[nodiscard]] qint64 pid() const { return m_process.pid(); }
    [[nodiscard]] bool isRunning() const { return m_process.isRunning(); }
    [[nodiscard]] QString errorString() const { return m_process.errorString(); }
    void stop() { m_process.stop(); }

private:
    static bool writeFirefoxProfile(const QString &profile)
    {
        QDir().mkpath(profile);
        QFile prefs(profile + QStringLiteral("/user.js"));
        if (!prefs.open(QIODevice::WriteOnly))
            return false;
        // no first-run pages, update or telemetry traffic: only the test's pages load
        prefs.write(R"(user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.enabled", false);
user_pref("app.normandy.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("browser.safebrowsing.update.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("browser.tabs.warnOnClose", false);
)");
        return true;
    }

    testsupport::ChildProcess m_process;
};

} // namespace quillmark::test
