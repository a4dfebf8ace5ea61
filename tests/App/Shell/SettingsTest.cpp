#include "App/Shell/Settings/Settings.h"

#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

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

// QSettings would read any of these as some keys, and write back what it made of them.
TEST_F(SettingsTest, AFileThatCannotBeReadIsKeptAsideAndTheUserTold)
{
    QByteArray randomBytes(512, '\0');
    for (int i = 0; i < randomBytes.size(); ++i)
        randomBytes[i] = char((i * 167 + 13) % 256);
    struct Case {
        const char *name;
        std::optional<QByteArray> content; // none: a folder
        const char *reason;
    };
    const Case cases[] = {
        {"garbage", QByteArray("Quillmark was here\nthis is no settings file\n"), "line 1 is not a setting"},
        {"random bytes", randomBytes, "it is not text"},
        {"a switch without its value", QByteArray("[General]\ndidOnboardFocus=true\ntrackingEnabled=\n"),
         "trackingEnabled has no value"},
        {"an empty file", QByteArray(), "it is empty"},
        {"a folder", std::nullopt, "it is a folder"},
    };
    for (const Case &planted : cases) {
        SCOPED_TRACE(planted.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Quillmark.ini"));
        if (planted.content) {
            QFile writer(file);
            ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
            writer.write(*planted.content);
        } else {
            ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
        }

        Settings settings(file);
        const QStringList kept = QDir(folder.path()).entryList({QStringLiteral("Quillmark.ini.unreadable-*")},
                                                               QDir::AllEntries | QDir::Hidden);
        ASSERT_EQ(kept.size(), 1);
        const QString keptPath = folder.filePath(kept.front());
        EXPECT_EQ(settings.problem(),
                  QStringLiteral("Quillmark couldn't read its settings file (%1), so it starts with its default "
                                 "settings. The file as it was is kept as %2.")
                      .arg(QLatin1String(planted.reason), keptPath));
        if (planted.content) {
            QFile reader(keptPath);
            ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
            EXPECT_EQ(reader.readAll(), *planted.content) << "kept as it was";
        } else {
            EXPECT_TRUE(QFileInfo::exists(keptPath + QStringLiteral("/inside")));
        }
        EXPECT_FALSE(settings.trackingEnabled());
        EXPECT_FALSE(settings.didOnboardFocus());

        // from then on the file is Quillmark's own again
        settings.setDidOnboardFocus(true);
        settings.store().sync();
        EXPECT_EQ(settings.store().status(), QSettings::NoError);
        Settings next(file);
        EXPECT_TRUE(next.problem().isEmpty()) << next.problem().toStdString();
        EXPECT_TRUE(next.didOnboardFocus());
    }
}

// A name so long that the kept copy's name would pass NAME_MAX: the file can be neither read nor
// moved aside, by root as by anyone.
TEST_F(SettingsTest, AFileThatCanBeNeitherReadNorMovedAsideIsLeftAndNothingIsSaved)
{
    const QString file = dir.filePath(QString(240, u'q') + QStringLiteral(".ini"));
    const QByteArray garbage("Quillmark was here\n");
    {
        QFile writer(file);
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
        writer.write(garbage);
    }

    Settings settings(file);
    EXPECT_EQ(settings.problem(), QStringLiteral("Quillmark couldn't read its settings file %1 (line 1 is not a setting) "
                                                 "and couldn't move it aside, so it uses its default settings and saves "
                                                 "none until that file is moved away. Tracking is off until you turn it on.")
                                      .arg(file));
    EXPECT_FALSE(settings.savesChanges());
    settings.setTrackingEnabled(true);
    settings.setDidOnboardFocus(true);
    EXPECT_TRUE(settings.trackingEnabled()) << "kept for this run";
    settings.store().sync();

    QFile reader(file);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    EXPECT_EQ(reader.readAll(), garbage);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_FALSE(Settings(file).savesChanges()) << "the next start begins as this one did";
}

TEST_F(SettingsTest, AFirstStartIsSilentAndLeavesNoEmptyFile)
{
    {
        Settings settings(path());
        EXPECT_TRUE(settings.problem().isEmpty());
        EXPECT_TRUE(settings.savesChanges());
    }
    // an empty file is then always one cut short, never what Quillmark left
    EXPECT_GT(QFileInfo(path()).size(), 0);
    Settings again(path());
    EXPECT_TRUE(again.problem().isEmpty()) << again.problem().toStdString();
}

TEST_F(SettingsTest, AFolderWhereNothingCanBeSavedIsTold)
{
    // a file where the settings' folder should be: neither root nor anyone can create the file
    QFile blocker(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Settings settings(dir.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")));
    EXPECT_EQ(settings.problem(), QStringLiteral("Quillmark can't save its settings in %1 (its folder cannot be "
                                                 "made), so what you change there lasts only until it quits. "
                                                 "Tracking is off until you turn it on.")
                                      .arg(dir.filePath(QStringLiteral("config/Quillmark"))));
    EXPECT_FALSE(settings.savesChanges());
    settings.setTrackingEnabled(true);
    EXPECT_TRUE(settings.trackingEnabled()) << "kept for this run";
}

// Whoever owns the settings' folder could turn tracking on or give a browser's websites away: a link
// into another user's folder is neither read nor written, and the user is told why and what to do.
TEST_F(SettingsTest, AFolderOfAnotherUserIsNeitherReadNorWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user needs root";
    constexpr uid_t nobody = 65534;
    const QString theirs = dir.filePath(QStringLiteral("theirs"));
    ASSERT_TRUE(QDir().mkpath(theirs));
    const QByteArray planted("[General]\ndidOnboardFocus=true\ntrackingEnabled=true\n");
    {
        QFile file(theirs + QStringLiteral("/Quillmark.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(planted);
    }
    for (const QString &path : {theirs, theirs + QStringLiteral("/Quillmark.ini")})
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0777), 0);
    const QString folder = dir.filePath(QStringLiteral("Quillmark"));
    ASSERT_TRUE(QFile::link(theirs, folder));

    Settings settings(folder + QStringLiteral("/Quillmark.ini"));
    EXPECT_EQ(settings.problem(),
              QStringLiteral("Quillmark doesn\u2019t read or save its settings where someone else could change them: "
                             "%1 (a link to %2) belongs to another user (nobody). It starts with its default settings "
                             "and keeps what you change only until it quits. Remove it, or the link that leads there, "
                             "so that Quillmark can make one of your own. Tracking is off until you turn it on.")
                  .arg(folder, theirs));
    EXPECT_FALSE(settings.savesChanges());
    EXPECT_FALSE(settings.trackingEnabled()) << "not read";
    EXPECT_FALSE(settings.didOnboardFocus());
    settings.setRetentionDays(7);
    settings.store().sync();
    EXPECT_EQ(settings.retentionDays(), 7) << "kept for this run";

    EXPECT_EQ(QDir(theirs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Quillmark.ini")});
    QFile file(theirs + QStringLiteral("/Quillmark.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), planted) << "not written";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(theirs).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0777u);
    EXPECT_EQ(info.st_uid, nobody);
}

TEST_F(SettingsTest, DefaultPathFollowsXdgConfigHome)
{
    testsupport::ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(Settings::defaultPath(), dir.filePath(QStringLiteral("Quillmark/Quillmark.ini")));
}

} // namespace
