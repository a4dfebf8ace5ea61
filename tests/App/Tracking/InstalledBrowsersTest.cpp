#include "App/Tracking/InstalledBrowsers.h"

#include "App/Platform/DesktopEntries/DefaultApplications.h"
#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "tests/App/Fakes/FakeRunningApplications.h"
#include "tests/App/Support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using InstalledBrowsers::Entry;

namespace {

const QByteArray https = "x-scheme-handler/http;x-scheme-handler/https;text/html;";

/** Temporary XDG folders that the process's environment points at while the fixture lives. */
class InstalledBrowsersTest : public ::testing::Test
{
protected:
    InstalledBrowsersTest()
    {
        m_environment.set("XDG_DATA_HOME", root.filePath("user").toLocal8Bit());
        m_environment.set("XDG_DATA_DIRS", root.filePath("system").toLocal8Bit());
        m_environment.set("XDG_CONFIG_HOME", root.filePath("config").toLocal8Bit());
        m_environment.set("XDG_CONFIG_DIRS", root.filePath("etc").toLocal8Bit());
        m_environment.set("XDG_CURRENT_DESKTOP", "GNOME");
        m_environment.set("LC_ALL", "C");
    }

    void write(const QString &relativePath, const QByteArray &text)
    {
        const QString path = root.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void writeApp(const QString &folder, const QString &id, const QByteArray &name, const QByteArray &mimeTypes,
                  const QByteArray &extra = {})
    {
        write(folder + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"),
              "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/usr/bin/" + id.toUtf8()
                  + " %u\nMimeType=" + mimeTypes + "\n" + extra);
    }

    QStringList ids(const QList<Entry> &entries)
    {
        QStringList result;
        for (const Entry &entry : entries)
            result.append(entry.bundleID);
        return result;
    }

    QTemporaryDir root;

private:
    testsupport::ScopedEnvironment m_environment;
};

} // namespace

TEST_F(InstalledBrowsersTest, ListsOnlyKnownBrowsersThatOpenHttpsLinks)
{
    writeApp("system", "firefox-esr", "Firefox ESR", https);
    writeApp("user", "firefox-esr", "My Firefox", https); // shadows the system copy
    writeApp("system", "chromium", "Chromium", https);
    writeApp("system", "torbrowser", "Tor Browser", https);
    writeApp("system", "brave-browser", "Brave", https, "Hidden=true\n");
    writeApp("system", "google-chrome", "Chrome", "text/html;"); // no https handler
    writeApp("system", "org.example.Reader", "Reader", https);   // handles https, not a browser
    // the default is no browser: nothing is marked default
    write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=org.example.Reader.desktop\n");

    FakeRunningApplications running;
    running.windows = {AppIdentity{QStringLiteral("torbrowser"), QStringLiteral("Tor Browser"), 7}};
    const QList<Entry> entries = InstalledBrowsers::list(running);

    const QString userEntry = root.filePath("user/applications/firefox-esr.desktop");
    EXPECT_EQ(entries, (QList<Entry>{
                           Entry{"torbrowser", "Tor Browser", QUrl::fromLocalFile(root.filePath("system/applications/torbrowser.desktop")),
                                 false, true, false},
                           Entry{"chromium", "Chromium", QUrl::fromLocalFile(root.filePath("system/applications/chromium.desktop")),
                                 true, false, false},
                           Entry{"firefox-esr", "My Firefox", QUrl::fromLocalFile(userEntry), true, false, false},
                       }));
}

TEST_F(InstalledBrowsersTest, SortsDefaultThenRunningThenNameIgnoringCase)
{
    writeApp("system", "chromium", "Zeta", https);
    writeApp("system", "firefox", "Beta", https);
    writeApp("system", "librewolf", "alpha", https);
    writeApp("system", "brave-browser", "gamma", https);
    writeApp("system", "vivaldi-stable", "Gamma", https);
    const DesktopEntryIndex index;

    EXPECT_EQ(ids(InstalledBrowsers::list(index, {QStringLiteral("chromium")}, QStringLiteral("firefox"))),
              (QStringList{"firefox", "chromium", "librewolf", "brave-browser", "vivaldi-stable"}));
    // names equal but for case keep the order of their IDs
    EXPECT_EQ(ids(InstalledBrowsers::list(index, {}, std::nullopt)),
              (QStringList{"librewolf", "firefox", "brave-browser", "vivaldi-stable", "chromium"}));
}

TEST_F(InstalledBrowsersTest, DefaultComesFromTheFirstMimeAppsListNamingAnInstalledApp)
{
    writeApp("system", "chromium", "Chromium", https);
    writeApp("system", "firefox-esr", "Firefox ESR", https);
    const DesktopEntryIndex index;
    const QString handler = QStringLiteral("x-scheme-handler/https");

    write("system/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=chromium.desktop\n");
    EXPECT_EQ(DefaultApplications::defaultFor(handler, index), QStringLiteral("chromium"));

    // a missing application is passed over; other groups and types are not read
    write("config/mimeapps.list", "[Added Associations]\nx-scheme-handler/https=firefox-esr.desktop\n"
                                  "[Default Applications]\n# comment\nx-scheme-handler/http=firefox-esr.desktop\n"
                                  "x-scheme-handler/https=gone.desktop;firefox-esr.desktop;\n");
    EXPECT_EQ(DefaultApplications::defaultFor(handler, index), QStringLiteral("firefox-esr"));

    // the current desktop's own list comes first
    write("config/gnome-mimeapps.list", "[Default Applications]\nx-scheme-handler/https=chromium.desktop\n");
    EXPECT_EQ(DefaultApplications::defaultFor(handler, index), QStringLiteral("chromium"));

    write("config/gnome-mimeapps.list", "[Default Applications]\nx-scheme-handler/https=gone.desktop\n");
    write("config/mimeapps.list", "");
    write("system/applications/mimeapps.list", "");
    EXPECT_EQ(DefaultApplications::defaultFor(handler, index), std::nullopt);
}

TEST_F(InstalledBrowsersTest, LaunchRunsTheEntrysExecLine)
{
    const QString marker = root.filePath("launched");
    const QString shellMarker = root.filePath("shell-ran");
    writeApp("system", "chromium", "Chromium", https);
    write("system/applications/chromium.desktop",
          "[Desktop Entry]\nType=Application\nName=Chromium\nExec=/usr/bin/touch " + marker.toUtf8()
              + " %U\nMimeType=" + https + "\n");
    writeApp("system", "firefox-esr", "Firefox ESR", https);
    write("system/applications/firefox-esr.desktop",
          "[Desktop Entry]\nType=Application\nName=Firefox ESR\nExec=firefox-esr $(/usr/bin/touch "
              + shellMarker.toUtf8() + ")\nMimeType=" + https + "\n");
    const DesktopEntryIndex index;
    const QList<Entry> entries = InstalledBrowsers::list(index, {}, std::nullopt);
    ASSERT_EQ(entries.size(), 2);

    // an Exec line that needs a shell is refused, not run
    EXPECT_FALSE(InstalledBrowsers::launch(entries[1]));
    EXPECT_TRUE(InstalledBrowsers::launch(entries[0]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
    // started before the marker's program, a shell would have run the refused line by now
    EXPECT_FALSE(QFileInfo::exists(shellMarker));
    // the entry was removed since it was listed
    QFile::remove(entries[0].appURL.toLocalFile());
    EXPECT_FALSE(InstalledBrowsers::launch(entries[0]));
}
