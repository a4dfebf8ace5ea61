#include "App/Shell/Time/SystemZoneWatch.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/Waits.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace quillmark;

namespace {
void putInPlaceByRename(const QString &folder, const QString &name)
{
    const QString next = folder + QStringLiteral("/.next");
    QFile file(next);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(folder + u'/' + name).constData()), 0);
}
} // namespace

// Asked every second: the zone is read once, and again only after the watched folder changed.
TEST(SystemZoneWatch, ReadsAgainOnlyAfterTheFolderChanged)
{
    testsupport::testApplication();
    QTemporaryDir etc;
    int reads = 0;
    QByteArray zone = "Etc/UTC";
    SystemZoneWatch watch(etc.path(), [&] {
        ++reads;
        return zone;
    });

    EXPECT_EQ(watch.id(), "Etc/UTC");
    EXPECT_EQ(watch.id(), "Etc/UTC");
    EXPECT_EQ(reads, 1);

    zone = "Europe/Helsinki";
    putInPlaceByRename(etc.path(), QStringLiteral("localtime"));
    EXPECT_TRUE(testsupport::waitFor([&] { return watch.id() == "Europe/Helsinki"; }));
    const int readsAfterChange = reads;
    EXPECT_EQ(watch.id(), "Europe/Helsinki");
    EXPECT_EQ(reads, readsAfterChange);
}

TEST(SystemZoneWatch, ReadsEveryTimeWhereTheFolderCannotBeWatched)
{
    testsupport::testApplication();
    int reads = 0;
    SystemZoneWatch watch(QStringLiteral("/nonexistent-folder"), [&] {
        ++reads;
        return QByteArray("Etc/UTC");
    });
    (void)watch.id();
    (void)watch.id();
    EXPECT_EQ(reads, 2);
}
