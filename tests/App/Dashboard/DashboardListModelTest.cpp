#include "App/Dashboard/DashboardListModel.h"

#include "tests/App/Support/TestApplication.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(DashboardListModelTest, EqualRowsChangeNothingAndOnlyTheTailIsInsertedOrRemoved)
{
    testsupport::testApplication();
    DashboardListModel list({"name", "seconds"});
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&list, &DashboardListModel::countChanged);

    EXPECT_TRUE(list.setRows({{QStringLiteral("Editor"), 60}, {QStringLiteral("Mail"), 30}}));
    ASSERT_EQ(inserts.count(), 1);
    EXPECT_EQ(inserts[0][1].toInt(), 0);
    EXPECT_EQ(inserts[0][2].toInt(), 1);
    EXPECT_EQ(counts.count(), 1);

    EXPECT_FALSE(list.setRows({{QStringLiteral("Editor"), 60}, {QStringLiteral("Mail"), 30}}));
    EXPECT_EQ(changes.count(), 0);

    // the second row's seconds change: one dataChanged for that row and role
    EXPECT_TRUE(list.setRows({{QStringLiteral("Editor"), 60}, {QStringLiteral("Mail"), 45}}));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changes[0][2].value<QList<int>>(), QList<int>{Qt::UserRole + 1});
    EXPECT_EQ(list.value(1, "seconds"), QVariant(45));
    EXPECT_EQ(list.data(list.index(0), Qt::UserRole), QVariant(QStringLiteral("Editor")));
    EXPECT_EQ(list.roleNames().value(Qt::UserRole + 1), QByteArray("seconds"));

    // one row fewer with the first changed: that row changes in place, the second goes
    EXPECT_TRUE(list.setRows({{QStringLiteral("Notes"), 10}}));
    EXPECT_EQ(changes.count(), 2);
    ASSERT_EQ(removals.count(), 1);
    EXPECT_EQ(removals[0][1].toInt(), 1);
    EXPECT_EQ(list.value(0, "name"), QVariant(QStringLiteral("Notes")));

    EXPECT_TRUE(list.setRows({}));
    EXPECT_EQ(removals.count(), 2);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(counts.count(), 3);
    EXPECT_EQ(resets.count(), 0); // never a reset: a view keeps its delegates' places
    EXPECT_EQ(list.value(0, "name"), QVariant());
}
