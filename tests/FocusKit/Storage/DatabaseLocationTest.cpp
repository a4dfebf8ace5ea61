#include "FocusKit/Storage/Files/DatabaseLocation.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
struct DatabaseLocationTest : ::testing::Test
{
    focuskit::testing::TemporaryHome home;
    QTemporaryDir &dir = home.dir;
};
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
