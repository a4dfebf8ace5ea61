#include "App/Dashboard/DashboardListModel.h"

#include "tests/App/Support/TestApplication.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(DashboardListModelTest, EqualRowsChangeNothingAndEqualCountsChangeInPlace)
{
    testsupport::testApplication();
    DashboardListModel list({"name", "seconds"});
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&list, &DashboardListModel::countChanged);

    EXPECT_TRUE(list.setRows({{QStringLiteral("Editor"), 60}, {QStringLiteral("Mail"), 30}}));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(counts.count(), 1);

    EXPECT_FALSE(list.setRows({{QStringLiteral("Editor"), 60}, {QStringLiteral("Mail"), 30}}));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);

    // the second row's seconds change: one dataChanged for that row and role, no reset
    EXPECT_TRUE(list.setRows({{QStringLiteral("Editor"), 60}, {QStringLiteral("Mail"), 45}}));
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changes[0][2].value<QList<int>>(), QList<int>{Qt::UserRole + 1});
    EXPECT_EQ(list.value(1, "seconds"), QVariant(45));
    EXPECT_EQ(list.data(list.index(0), Qt::UserRole), QVariant(QStringLiteral("Editor")));
    EXPECT_EQ(list.roleNames().value(Qt::UserRole + 1), QByteArray("seconds"));

    EXPECT_TRUE(list.setRows({}));
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.value(0, "name"), QVariant());
}
