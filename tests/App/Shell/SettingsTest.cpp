#include "App/Shell/Settings.h"

#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sys/stat.h>

using namespace quillmark;

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest() { testsupport::testApplication(); }

    QString path() const { return dir.filePath(QStringLiteral("Quillmark.ini")); }
    /** Writes the file by hand, as a user editing it would. */
    void writeFile(const QByteArray &text)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + text);
    }

    QTemporaryDir dir;
};

TEST_F(SettingsTest, EmptyFileReadsTheRegisteredDefaults)
{
    Settings settings(path());
    EXPECT_FALSE(settings.trackingEnabled());
    EXPECT_TRUE(settings.notificationsEnabled());
    EXPECT_EQ(settings.widgetStyle(), 0);
    EXPECT_FALSE(settings.hideDuringScreenShare());
    EXPECT_EQ(settings.graceSeconds(), 5.0);
    EXPECT_TRUE(settings.automaticStop());
    EXPECT_EQ(settings.retentionDays(), 90);
    EXPECT_FALSE(settings.didOnboardFocus());
    EXPECT_EQ(settings.lastMaintenanceDay(), std::nullopt);
    EXPECT_EQ(settings.islandProgressStyle(), IslandProgressStyle::line);
}

TEST_F(SettingsTest, StoredValuesWinAndSurviveReopening)
{
    {
        Settings settings(path());
        settings.setNotificationsEnabled(false);
        settings.setGraceSeconds(0);
        settings.setRetentionDays(0);
        settings.setDidOnboardFocus(true);
        settings.setLastMaintenanceDay(QStringLiteral("2026-03-05"));
        settings.setIslandProgressStyle(IslandProgressStyle::rim);
    }
    Settings settings(path());
    EXPECT_FALSE(settings.notificationsEnabled());
    EXPECT_EQ(settings.graceSeconds(), 0.0);
    EXPECT_EQ(settings.retentionDays(), 0);
    EXPECT_TRUE(settings.didOnboardFocus());
    EXPECT_EQ(settings.lastMaintenanceDay(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(settings.islandProgressStyle(), IslandProgressStyle::rim);
}

TEST_F(SettingsTest, HandEditedValuesOfTheWrongTypeReadAsZeroOrFalse)
{
    writeFile("trackingEnabled=banana\nnotificationsEnabled=yes\nautomaticStop=0\n"
              "hideDuringScreenShare=2\nwidgetStyle=dark\nretentionDays=30.9\n"
              "graceSeconds=soon\ndidOnboardFocus=\"a, b\"\nislandProgressStyle=Rim\n");
    Settings settings(path());
    EXPECT_FALSE(settings.trackingEnabled());
    EXPECT_TRUE(settings.notificationsEnabled());
    EXPECT_FALSE(settings.automaticStop());
    EXPECT_TRUE(settings.hideDuringScreenShare());
    EXPECT_EQ(settings.widgetStyle(), 0);
    EXPECT_EQ(settings.retentionDays(), 30);
    EXPECT_EQ(settings.graceSeconds(), 0.0);
    EXPECT_FALSE(settings.didOnboardFocus());
    EXPECT_EQ(settings.islandProgressStyle(), IslandProgressStyle::line);
}

TEST_F(SettingsTest, EffectiveGraceIsCappedAndUnusableValuesGiveNone)
{
    struct Case { double stored; double effective; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    Settings settings(path());
    for (const Case &c : {Case{5, 5}, Case{300, 300}, Case{301, 300}, Case{0, 0}, Case{-3, 0}, Case{nan, 0},
                          Case{infinity, 0}, Case{-infinity, 0}}) {
        SCOPED_TRACE(c.stored);
        settings.setGraceSeconds(c.stored);
        settings.store().sync();
        EXPECT_EQ(Settings(path()).effectiveGraceSeconds(), c.effective); // as read back from the file
        EXPECT_EQ(settings.effectiveGraceSeconds(), c.effective);
    }
}

TEST_F(SettingsTest, SettersNotifyOnlyOnARealChange)
{
    Settings settings(path());
    QSignalSpy tracking(&settings, &Settings::trackingEnabledChanged);
    QSignalSpy grace(&settings, &Settings::graceSecondsChanged);
    QSignalSpy style(&settings, &Settings::islandProgressStyleChanged);
    QSignalSpy day(&settings, &Settings::lastMaintenanceDayChanged);

    settings.setTrackingEnabled(false); // equal to the default
    settings.setTrackingEnabled(true);
    settings.setTrackingEnabled(true);
    settings.setGraceSeconds(std::numeric_limits<double>::quiet_NaN());
    settings.setGraceSeconds(std::numeric_limits<double>::quiet_NaN());
    settings.setIslandProgressStyle(IslandProgressStyle::line);
    settings.setIslandProgressStyle(IslandProgressStyle::rim);
    settings.setIslandProgressStyle(IslandProgressStyle::rim);
    settings.setLastMaintenanceDay(QStringLiteral("2026-03-05"));
    settings.setLastMaintenanceDay(QStringLiteral("2026-03-05"));

    EXPECT_EQ(tracking.count(), 1);
    EXPECT_EQ(grace.count(), 1);
    EXPECT_EQ(style.count(), 1);
    EXPECT_EQ(day.count(), 1);
    // an equal write still stores: the key is in the file now, not only a default
    EXPECT_TRUE(settings.store().contains(QStringLiteral("islandProgressStyle")));
}

// The file holds the browser grants: only the user may read it, whatever the umask or an earlier build left.
TEST_F(SettingsTest, TheFileAndItsFolderArePrivate)
{
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0u;
    };
    const QString folder = dir.filePath(QStringLiteral("config/Quillmark"));
    const QString file = folder + QStringLiteral("/Quillmark.ini");
    const mode_t savedUmask = ::umask(0);
    {
        Settings settings(file);
        settings.setTrackingEnabled(true);
    }
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);

    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    {
        Settings settings(file);
        settings.setTrackingEnabled(false);
        EXPECT_FALSE(settings.trackingEnabled());
    }
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_FALSE(Settings(file).trackingEnabled());
    ::umask(savedUmask);
}

TEST_F(SettingsTest, DefaultPathFollowsXdgConfigHome)
{
    testsupport::ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(Settings::defaultPath(), dir.filePath(QStringLiteral("Quillmark/Quillmark.ini")));
}

} // namespace
