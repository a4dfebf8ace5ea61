#include "App/Shared/Models/AppCatalog.h"

#include "tests/App/Fakes/FakeRunningApplications.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmark {

void PrintTo(const InstalledApp &app, std::ostream *os)
{
    *os << app.bundleId.toStdString() << " \"" << app.name.toStdString() << '"';
}

} // namespace quillmark

using namespace quillmark;

namespace {

/** Two applications folders (user, then system) in a temporary XDG data tree. */
class AppCatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::testGuiApplication();
        ASSERT_TRUE(m_root.isValid());
    }

    QString dir(const QString &name) const { return m_root.filePath(name); }
    QStringList applicationDirs() const { return {dir("user/applications"), dir("system/applications")}; }

    void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void writeEntry(const QString &folder, const QString &id, const QByteArray &keys)
    {
        writeFile(dir(folder + "/applications/" + id + ".desktop"), "[Desktop Entry]\nType=Application\n" + keys);
    }

    void writeIcon(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    QTemporaryDir m_root;
    FakeRunningApplications m_running;
};

AppIdentity running(const char *id, std::optional<QString> name)
{
    return AppIdentity{QString::fromUtf8(id), std::move(name), 100};
}

} // namespace

TEST_F(AppCatalogTest, NamesComeFromTheEntryInTheUsersLanguage)
{
    writeEntry("system", "org.example.Writer", "Name=Writer\nName[de]=Schreiber\n");
    AppCatalog catalog(m_running, applicationDirs(), QStringLiteral("de_DE.UTF-8"));

    EXPECT_EQ(catalog.displayName("org.example.Writer"), QStringLiteral("Schreiber"));
    EXPECT_EQ(catalog.displayName("org.example.Missing"), std::nullopt);
    // An app without an entry is named by its ID, also once it no longer runs.
    EXPECT_EQ(catalog.displayName("wm-class/xterm/XTerm"), QStringLiteral("XTerm"));
}

TEST_F(AppCatalogTest, AMissIsRememberedUntilTheProcessEnds)
{
    AppCatalog catalog(m_running, applicationDirs(), QString());
    EXPECT_EQ(catalog.displayName("org.example.Late"), std::nullopt);
    EXPECT_EQ(catalog.icon("org.example.Late"), std::nullopt);

    writeEntry("system", "org.example.Late", "Name=Late\n");
    ASSERT_EQ(catalog.installedApps(), QList<InstalledApp>({{"org.example.Late", "Late"}}));
    // The list reads the folders again; the names asked before keep their answer.
    EXPECT_EQ(catalog.displayName("org.example.Late"), std::nullopt);
    EXPECT_EQ(catalog.icon("org.example.Late"), std::nullopt);
}

TEST_F(AppCatalogTest, IconsComeFromAFileOrTheIconTheme)
{
    writeIcon(dir("pictures/writer.png"));
    writeIcon(dir("icons/hicolor/48x48/apps/org.example.Themed.png"));
    writeFile(dir("icons/hicolor/index.theme"), "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                                                "[48x48/apps]\nSize=48\nType=Fixed\n");
    writeFile(dir("pictures/broken.png"), "not a picture");
    QIcon::setThemeSearchPaths({dir("icons")});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    writeEntry("system", "org.example.File", "Name=File\nIcon=" + dir("pictures/writer.png").toUtf8() + "\n");
    writeEntry("system", "org.example.Themed", "Name=Themed\nIcon=org.example.Themed\n");
    writeEntry("system", "org.example.Gone", "Name=Gone\nIcon=" + dir("pictures/gone.png").toUtf8() + "\n");
    writeEntry("system", "org.example.Broken", "Name=Broken\nIcon=" + dir("pictures/broken.png").toUtf8() + "\n");
    writeEntry("system", "org.example.Unthemed", "Name=Unthemed\nIcon=org.example.NotInTheTheme\n");
    writeEntry("system", "org.example.NoIcon", "Name=No icon\n");
    AppCatalog catalog(m_running, applicationDirs(), QString());

    for (const char *id : {"org.example.File", "org.example.Themed"}) {
        SCOPED_TRACE(id);
        const std::optional<QIcon> icon = catalog.icon(QString::fromUtf8(id));
        ASSERT_TRUE(icon);
        EXPECT_FALSE(icon->pixmap(32).isNull());
    }
    for (const char *id : {"org.example.Gone", "org.example.Broken", "org.example.Unthemed", "org.example.NoIcon",
                           "org.example.Missing"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(catalog.icon(QString::fromUtf8(id)), std::nullopt);
    }
}

// Any program can drop an entry into ~/.local/share/applications. What it names costs at most a
// missing icon: nothing is opened that could make the main thread wait, nor read without bound.
TEST_F(AppCatalogTest, AnIconThatIsNoRegularFileIsNoIconAndNeverWaits)
{
    const QString fifo = dir("pictures/fifo.png");
    QDir().mkpath(dir("pictures"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile huge(dir("pictures/huge.png"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(64 * 1024 * 1024));
    huge.close();
    writeIcon(dir("pictures/real.png"));
    QDir().mkpath(dir("user/applications"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir("user/applications/org.example.PipeEntry.desktop")).constData(), 0600), 0);

    struct Case { const char *id; QByteArray icon; };
    const Case cases[] = {
        {"org.example.Fifo", fifo.toUtf8()},
        {"org.example.Device", "/dev/zero"},
        {"org.example.Folder", dir("pictures").toUtf8()},
        {"org.example.Huge", huge.fileName().toUtf8()},
        {"org.example.NotAPicture", "/etc/passwd"},
        {"org.example.OutOfTheTheme", "../../../../../../../../" + dir("pictures/real").toUtf8()},
    };
    for (const Case &c : cases)
        writeEntry("system", QString::fromUtf8(c.id), "Name=X\nIcon=" + c.icon + "\n");

    // Were a read to wait on the FIFO, this writer releases it and the test fails instead of hanging.
    std::atomic<bool> done = false;
    std::atomic<bool> released = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (const QString &path : {fifo, dir("user/applications/org.example.PipeEntry.desktop")}) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) { // only succeeds while someone waits to read
                released = true;
                ::close(fd);
            }
        }
    });

    AppCatalog catalog(m_running, applicationDirs(), QString());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(catalog.icon(QString::fromUtf8(c.id)), std::nullopt);
    }
    EXPECT_EQ(catalog.installedApps().size(), std::size(cases)); // the FIFO entry is skipped
    done = true;
    watchdog.join();
    EXPECT_FALSE(released) << "a read waited on a FIFO";
}

TEST_F(AppCatalogTest, InstalledAppsAreRunningThenShownEntriesEachOnceByName)
{
    writeEntry("system", "org.example.Zeta", "Name=zeta\n");
    writeEntry("system", "org.example.Alpha", "Name=Alpha\n");
    writeEntry("system", "org.example.Beta", "Name=beta\n");
    writeEntry("system", "org.example.Running", "Name=Entry Name\n");
    writeEntry("system", "org.example.Helper", "Name=Helper\nNoDisplay=true\n");
    writeEntry("system", "org.example.Removed", "Name=Removed\n");
    writeEntry("user", "org.example.Removed", "Name=Removed\nHidden=true\n");
    writeEntry("system", "org.example.Shadowed", "Name=System copy\n");
    writeEntry("user", "org.example.Shadowed", "Name=User copy\n");
    writeEntry("system", "org.example.Nameless", "Name=Kept\n");
    writeEntry("system", "org.example.Twin1", "Name=Twin\n");
    writeEntry("system", "org.example.Twin2", "Name=twin\n");
    m_running.windows = {
        running("org.example.Running", QStringLiteral("Running App")),
        running("org.example.Running", QStringLiteral("Second window")),
        running("org.example.Nameless", std::nullopt), // skipped, its entry still counts
        running("org.example.Tool", QStringLiteral("Tool")), // running, not installed
        running("wm-class/xterm/XTerm", QStringLiteral("XTerm")), // without an entry
        AppIdentity{std::nullopt, QStringLiteral("Unknown"), 7},
        running("org.example.Accessory", QStringLiteral("accessory")),
    };
    AppCatalog catalog(m_running, applicationDirs(), QString());

    EXPECT_EQ(catalog.installedApps(), QList<InstalledApp>({
                                           {"org.example.Accessory", "accessory"},
                                           {"org.example.Alpha", "Alpha"},
                                           {"org.example.Beta", "beta"},
                                           {"org.example.Nameless", "Kept"},
                                           {"org.example.Running", "Running App"},
                                           {"org.example.Tool", "Tool"},
                                           {"org.example.Twin1", "Twin"}, // equal names keep
                                           {"org.example.Twin2", "twin"}, // the order found
                                           {"org.example.Shadowed", "User copy"},
                                           {"wm-class/xterm/XTerm", "XTerm"},
                                           {"org.example.Zeta", "zeta"},
                                       }));
}
