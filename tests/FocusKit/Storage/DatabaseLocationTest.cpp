#include "FocusKit/Storage/Files/DatabaseLocation.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace focuskit;
using focuskit::testing::runProgram;

namespace {
struct DatabaseLocationTest : ::testing::Test
{
    focuskit::testing::TemporaryHome home;
    QTemporaryDir &dir = home.dir;
};

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

/** Mounts `folder` on itself read-only while it lives: nothing there can be changed, not even by root. */
struct ReadOnlyMount
{
    explicit ReadOnlyMount(const QString &folder)
        : folder(folder)
        , mounted(runProgram(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder}))
    {
        if (mounted)
            readOnly = runProgram(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder});
    }
    ~ReadOnlyMount()
    {
        if (mounted)
            runProgram(QStringLiteral("umount"), {folder});
    }
    QString folder;
    bool mounted = false;
    bool readOnly = false;
};

// The account every Debian has that owns nothing of the user's.
constexpr uid_t otherUser = 65534;
} // namespace

TEST_F(DatabaseLocationTest, ProductionAndDevelopmentLiveInThePrivateDataFolder)
{
    const QString folder = dir.filePath(QStringLiteral("data/Quillmark"));
    EXPECT_EQ(DatabaseLocation::production().path(), folder + QStringLiteral("/quillmark.sqlite"));
    EXPECT_EQ(DatabaseLocation::development().path(), folder + QStringLiteral("/quillmark-dev.sqlite"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFile::permissions(folder) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                            | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // Resolving again finds the folder that is there.
    EXPECT_EQ(DatabaseLocation::production().path(), folder + QStringLiteral("/quillmark.sqlite"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/quillmark.sqlite")));
}

TEST_F(DatabaseLocationTest, UnsetOrRelativeDataHomeFallsBackToTheHomeFolder)
{
    const QString expected = dir.filePath(QStringLiteral("home/.local/share/Quillmark/quillmark.sqlite"));
    for (const char *value : {"", "relative/data"}) {
        SCOPED_TRACE(value);
        qputenv("XDG_DATA_HOME", value);
        EXPECT_EQ(DatabaseLocation::production().path(), expected);
    }
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DatabaseLocation::production().path(), expected);
}

// Under umask 000 a missing ~/.local made 0777 would let another account plant files in it.
TEST_F(DatabaseLocationTest, EveryFolderItMakesIsPrivateWhateverTheUmask)
{
    qunsetenv("XDG_DATA_HOME");
    const mode_t homeMode = statOf(home.path("home")).st_mode;
    const mode_t saved = ::umask(0);
    const std::optional<QString> path = DatabaseLocation::production().path();
    ::umask(saved);
    ASSERT_TRUE(path);
    for (const char *folder : {"home/.local", "home/.local/share", "home/.local/share/Quillmark"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(statOf(home.path(folder)).st_mode & 07777, 0700u);
    }
    EXPECT_EQ(statOf(home.path("home")).st_mode, homeMode) << "a folder that was there is left as it was";
}

// A data folder whose owner is someone else (through a link or not) could be read, replaced or
// emptied by them; one that stays open to others could be read. Each is refused with why and what
// to do, and nothing there is written or changed. A link to a folder of the user's own is theirs.
TEST_F(DatabaseLocationTest, AFolderThatIsNotTheUsersOwnAndPrivateIsRefusedUntouched)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user needs root";
    const QString folder = dir.filePath(QStringLiteral("data/Quillmark"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    const auto makeFolder = [](const QString &path, uid_t owner, mode_t mode) {
        return QDir().mkpath(path) && ::chown(QFile::encodeName(path).constData(), owner, owner) == 0
            && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    const auto linkHere = [&](const QString &target) {
        return QDir().mkpath(dir.filePath(QStringLiteral("data"))) && QFile::link(target, folder);
    };
    struct Case {
        const char *name;
        std::function<bool()> plant;
        QString told; // empty: accepted
        QString checked; // the folder that must stay as planted
        bool readOnly = false;
    };
    const QString theirs = QStringLiteral("Quillmark does not keep your activity where someone else could read, "
                                          "change or delete it: %1 belongs to another user (nobody). Remove that "
                                          "folder, or the link that leads there, so that Quillmark can make a folder "
                                          "of your own; then try again.");
    const Case cases[] = {
        {"a link to another user's open folder",
         [&] { return makeFolder(elsewhere, otherUser, 0777) && linkHere(elsewhere); },
         theirs.arg(folder + QStringLiteral(" (a link to ") + elsewhere + u')'), elsewhere},
        {"a folder another user made for the user", [&] { return makeFolder(folder, otherUser, 0700); },
         theirs.arg(folder), folder},
        {"the user's own folder, open to others, on a read-only mount",
         [&] { return makeFolder(folder, 0, 0777); },
         QStringLiteral("Quillmark does not keep your activity where others could read it: other users can open %1, "
                        "and its permissions cannot be changed (Read-only file system). Make the folder yours alone "
                        "(chmod 700 %1) or remove it; then try again.")
             .arg(folder),
         folder, true},
        {"a link to a folder of the user's own, open to others", [&] { return makeFolder(elsewhere, 0, 0755) && linkHere(elsewhere); },
         QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.filePath(QStringLiteral("data"))).removeRecursively();
        QDir(elsewhere).removeRecursively();
        ASSERT_TRUE(c.plant());
        const struct stat before = statOf(c.checked);
        std::optional<ReadOnlyMount> mount;
        if (c.readOnly && !mount.emplace(folder).readOnly)
            GTEST_SKIP() << "cannot mount here";
        if (c.told.isEmpty()) {
            EXPECT_EQ(DatabaseLocation::production().path(), folder + QStringLiteral("/quillmark.sqlite"));
            EXPECT_EQ(statOf(elsewhere).st_mode & 07777, 0700u) << "made private";
            continue;
        }
        try {
            (void)DatabaseLocation::production().path();
            ADD_FAILURE() << "accepted";
        } catch (const DatabaseLocationError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.told);
        }
        const struct stat after = statOf(c.checked);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_TRUE(QDir(c.checked).isEmpty()) << "nothing written there";
    }
}

TEST_F(DatabaseLocationTest, FolderThatCannotBeCreatedIsAnError)
{
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
    EXPECT_THROW((void)DatabaseLocation::production().path(), DatabaseLocationError);
}

TEST_F(DatabaseLocationTest, TemporaryNamesOneFileInTheTemporaryFolder)
{
    const QString expected = dir.filePath(QStringLiteral("tmp/quillmark-a.b.sqlite"));
    EXPECT_EQ(DatabaseLocation::temporary(QStringLiteral("a.b")).path(), expected);
    EXPECT_EQ(DatabaseLocation::temporary(QStringLiteral("a.b")), DatabaseLocation::temporary(QStringLiteral("a.b")));
    EXPECT_FALSE(QFile::exists(expected));
    EXPECT_EQ(DatabaseLocation::inMemory().path(), std::nullopt);

    for (const char *name : {"/", "a/b", "../x", ".", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)DatabaseLocation::temporary(QString::fromUtf8(name)).path(), DatabaseLocationError);
    }
}
