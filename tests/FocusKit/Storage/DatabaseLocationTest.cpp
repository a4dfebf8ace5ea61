#include "FocusKit/Storage/DatabaseLocation.h"

#include "FocusKit/Storage/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
/// Points HOME, XDG_DATA_HOME and TMPDIR into a temporary folder for the test's lifetime.
struct DatabaseLocationTest : ::testing::Test
{
    QTemporaryDir dir;
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    QByteArray savedTmp = qgetenv("TMPDIR");

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("TMPDIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
    }
    void TearDown() override
    {
        restore("HOME", savedHome);
        restore("XDG_DATA_HOME", savedDataHome);
        restore("TMPDIR", savedTmp);
    }
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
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
