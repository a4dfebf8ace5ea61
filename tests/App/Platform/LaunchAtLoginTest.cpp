#include "App/Platform/DesktopEntries/LaunchAtLogin.h"

#include "App/Platform/DesktopEntries/DesktopEntry.h"
#include "App/Platform/DesktopEntries/DesktopExec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace quillmark;

namespace {

QStringList logged;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logged.append(message);
}

class LaunchAtLoginTest : public ::testing::Test
{
protected:
    LaunchAtLoginTest() { logged.clear(); m_previous = qInstallMessageHandler(collect); }
    ~LaunchAtLoginTest() override { qInstallMessageHandler(m_previous); }

    QString userDir() const { return root.filePath("config/autostart"); }
    QString systemDir() const { return root.filePath("etc/autostart"); }
    QByteArray userEntry() const
    {
        QFile file(userDir() + "/quillmark.desktop");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;

private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST_F(LaunchAtLoginTest, AnEntryInTheUsersFolderStartsTheProgram)
{
    // a path the Exec rules must quote and escape
    const QString program = root.filePath(R"(odd "dir" $HOME 100% \x/quillmark)");
    LaunchAtLogin login(program, {userDir(), systemDir()});
    EXPECT_FALSE(login.isEnabled());

    login.setLaunchAtLogin(true);
    EXPECT_TRUE(login.isEnabled());
    const std::optional<DesktopEntry> entry =
        DesktopEntry::parse("quillmark", userDir() + "/quillmark.desktop", userEntry(), {});
    ASSERT_TRUE(entry);
    EXPECT_EQ(DesktopExec::arguments(entry->exec, entry->name, entry->filePath), QStringList{program});
    // TryExec names the same program, so a removed one is not started at login
    const QList<QByteArray> lines = userEntry().split('\n');
    const auto tryExec = std::find_if(lines.begin(), lines.end(),
                                      [](const QByteArray &line) { return line.startsWith("TryExec="); });
    ASSERT_NE(tryExec, lines.end());
    EXPECT_EQ(QString::fromUtf8(tryExec->mid(8)).replace("\\\\", "\\"), program);

    login.setLaunchAtLogin(false);
    EXPECT_FALSE(login.isEnabled());
    EXPECT_FALSE(QFile::exists(userDir() + "/quillmark.desktop"));
    EXPECT_TRUE(logged.isEmpty());
}

TEST_F(LaunchAtLoginTest, SwitchingOffHidesASystemEntry)
{
    QDir().mkpath(systemDir());
    QFile system(systemDir() + "/quillmark.desktop");
    ASSERT_TRUE(system.open(QIODevice::WriteOnly));
    system.write("[Desktop Entry]\nType=Application\nName=Quillmark\nExec=quillmark\n");
    system.close();

    LaunchAtLogin login("/usr/bin/quillmark", {userDir(), systemDir()});
    EXPECT_TRUE(login.isEnabled());
    login.setLaunchAtLogin(false);
    EXPECT_FALSE(login.isEnabled());
    EXPECT_TRUE(userEntry().contains("Hidden=true"));
    login.setLaunchAtLogin(true);
    EXPECT_TRUE(login.isEnabled());
}

TEST_F(LaunchAtLoginTest, AFailureIsLoggedAndTheStatusTellsTheTruth)
{
    // the autostart folder cannot be made: a file is in its way
    QDir().mkpath(root.filePath("config"));
    QFile blocker(userDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LaunchAtLogin login("/usr/bin/quillmark", {userDir(), systemDir()});
    login.setLaunchAtLogin(true);
    EXPECT_FALSE(login.isEnabled());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith("LaunchAtLogin error: ")) << logged[0].toStdString();
}

// A link planted at the entry's place is replaced by the entry; the file it names is left alone.
TEST_F(LaunchAtLoginTest, ALinkAtTheEntryIsReplacedNotFollowed)
{
    const QString victim = root.filePath("victim");
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();
    ASSERT_TRUE(QDir().mkpath(userDir()));
    ASSERT_TRUE(QFile::link(victim, userDir() + "/quillmark.desktop"));

    LaunchAtLogin login("/usr/bin/quillmark", {userDir(), systemDir()});
    login.setLaunchAtLogin(true);
    EXPECT_TRUE(login.isEnabled());
    EXPECT_FALSE(QFileInfo(userDir() + "/quillmark.desktop").isSymLink());
    EXPECT_TRUE(userEntry().contains("Exec="));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "precious");
    EXPECT_TRUE(logged.isEmpty()) << logged.join('\n').toStdString();
}

// A missing autostart folder is made readable by the user alone, as XDG asks of the folders it
// makes; the entry itself is an ordinary desktop file.
TEST_F(LaunchAtLoginTest, MakesAMissingFolderPrivate)
{
    LaunchAtLogin login("/usr/bin/quillmark", {userDir(), systemDir()});
    login.setLaunchAtLogin(true);
    ASSERT_TRUE(login.isEnabled());
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    };
    EXPECT_EQ(modeOf(userDir()), 0700u);
    EXPECT_EQ(modeOf(userDir() + "/quillmark.desktop"), 0644u);
    EXPECT_EQ(QDir(userDir()).entryList(QDir::Hidden | QDir::Files), QStringList{"quillmark.desktop"})
        << "no temporary file is left";
}
