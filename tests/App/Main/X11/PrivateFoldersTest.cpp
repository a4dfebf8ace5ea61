#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quillmark::testsupport;

namespace {

using PrivateFoldersTest = QuillmarkProgram;

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// A data folder that links into another user's open folder: they could read, replace or delete the
// history written there. The start says why and what to do, and writes nothing there.
TEST_F(PrivateFoldersTest, ADataFolderOfAnotherUserIsRefusedAtStartAndLeftAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user needs root";
    const QString theirs = m_home.filePath(QStringLiteral("theirs"));
    ASSERT_TRUE(QDir().mkpath(theirs));
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0777), 0);
    const QString folder = m_home.filePath(QStringLiteral("data/Quillmark"));
    ASSERT_TRUE(QDir().mkpath(m_home.filePath(QStringLiteral("data"))));
    ASSERT_TRUE(QFile::link(theirs, folder));
    storeSettings(true, true);

    QProcess &quillmark = launch();
    const QStringList refused = windowsTitled(QStringLiteral("Quillmark"));
    ASSERT_EQ(refused.size(), 1) << quillmark.readAllStandardError().toStdString();
    EXPECT_TRUE(holdsFor([&] { return QDir(theirs).isEmpty(); }, 1000)) << "written there";
    ASSERT_TRUE(closeWindow(refused.front()));
    ASSERT_TRUE(exitsWith(quillmark, 1));
    const QString told = QStringLiteral("[Quillmark] focus UI unavailable: Quillmark does not keep your activity where "
                                        "someone else could read, change or delete it: %1 (a link to %2) belongs to "
                                        "another user (nobody). Remove that folder, or the link that leads there, so "
                                        "that Quillmark can make a folder of your own; then try again.")
                             .arg(folder, theirs);
    EXPECT_TRUE(QString::fromUtf8(quillmark.readAllStandardError()).contains(told));
    EXPECT_TRUE(QDir(theirs).isEmpty());
    EXPECT_EQ(modeOf(theirs), 0777u);
}

// With umask 000 a missing ~/.config made 0777 would let another account plant autostart entries
// in it; every folder Quillmark makes on the way to its data and settings is its user's alone.
TEST_F(PrivateFoldersTest, UnderUmaskZeroEveryFolderMadeOnTheWayIsPrivate)
{
    const QString home = m_home.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("HOME"), home);
    QProcess &quillmark = launch({}, extra,
                                 {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                  QStringLiteral("umask 000; unset XDG_DATA_HOME XDG_CONFIG_HOME; exec \"$0\" \"$@\"")});
    ASSERT_EQ(windowsTitled(welcomeTitle).size(), 1) << quillmark.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(home + QStringLiteral("/.config/Quillmark/Quillmark.ini")); },
                                waitMs));
    for (const char *folder : {".local", ".local/share", ".local/share/Quillmark", ".config", ".config/Quillmark"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(modeOf(home + u'/' + QLatin1String(folder)), 0700u);
    }
}
