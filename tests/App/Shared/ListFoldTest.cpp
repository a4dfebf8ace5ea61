#include "App/Shared/Models/ListFold.h"

#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace quillmark {
namespace {

QStringList rows(int count, const QString &prefix = QStringLiteral("r"))
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(prefix + QString::number(i));
    return result;
}

QString showAll(int total)
{
    return QStringLiteral("Show all %1 rows").arg(total);
}

/** The fold's rows, as the source's display texts. */
QStringList listed(const ListFold &fold)
{
    QStringList result;
    for (int row = 0; row < fold.rowCount(); ++row)
        result.append(fold.data(fold.index(row), Qt::DisplayRole).toString());
    return result;
}

/** What a row signal said: inserted or removed, first, last. */
struct RowChange {
    char kind;
    int first;
    int last;

    bool operator==(const RowChange &) const = default;
};

void PrintTo(const RowChange &change, std::ostream *out)
{
    *out << change.kind << '(' << change.first << ',' << change.last << ')';
}

/** A fold over a string list with its row signals recorded and a Fatal model tester attached. */
class ListFoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fold = std::make_unique<ListFold>(&source, showAll, 4);
        tester = std::make_unique<QAbstractItemModelTester>(fold.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        QObject::connect(fold.get(), &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            changes.push_back({'+', first, last});
        });
        QObject::connect(fold.get(), &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            changes.push_back({'-', first, last});
        });
    }

    /** The row signals since the last call. */
    std::vector<RowChange> takeChanges() { return std::exchange(changes, {}); }

    QStringListModel source;
    std::unique_ptr<ListFold> fold;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::vector<RowChange> changes;
};

TEST(ListFoldRulesTest, ListsTheFirstRowsPastTheLimit)
{
    struct Case { int limit; int total; bool showingAll; int count; const char *toggle; };
    for (const Case &c : {Case{4, 0, false, 0, ""}, Case{4, 4, false, 4, ""}, Case{4, 4, true, 4, ""},
                          Case{4, 5, false, 4, "Show all 5 rows"}, Case{4, 5, true, 5, "Show less"},
                          Case{5, 5, false, 5, ""}, Case{5, 6, false, 5, "Show all 6 rows"},
                          Case{5, 12, true, 12, "Show less"}}) {
        SCOPED_TRACE(testing::Message() << c.limit << ' ' << c.total << ' ' << c.showingAll);
        QStringListModel source(rows(c.total));
        ListFold fold(&source, showAll, c.limit);
        fold.setShowingAll(c.showingAll);
        EXPECT_EQ(fold.count(), c.count);
        EXPECT_EQ(fold.rowCount(), c.count);
        EXPECT_EQ(fold.total(), c.total);
        EXPECT_EQ(fold.foldable(), c.total > c.limit);
        EXPECT_EQ(fold.toggleText(), QString::fromUtf8(c.toggle));
        EXPECT_EQ(listed(fold), rows(c.count));
    }
}

TEST_F(ListFoldTest, TogglingInsertsAndRemovesTheRowsPastTheLimit)
{
    source.setStringList(rows(6));
    takeChanges();
    QSignalSpy showingAll(fold.get(), &ListFold::showingAllChanged);
    QSignalSpy shown(fold.get(), &ListFold::shownChanged);

    fold->toggle();
    fold->setShowingAll(true);
    EXPECT_EQ(takeChanges(), (std::vector<RowChange>{{'+', 4, 5}}));
    EXPECT_EQ(listed(*fold), rows(6));
    EXPECT_EQ(showingAll.count(), 1);
    EXPECT_EQ(shown.count(), 1);

    fold->toggle();
    EXPECT_EQ(takeChanges(), (std::vector<RowChange>{{'-', 4, 5}}));
    EXPECT_EQ(listed(*fold), rows(4));
}

TEST_F(ListFoldTest, UnfoldingWithNothingPastTheLimitKeepsTheRows)
{
    source.setStringList(rows(3));
    takeChanges();
    QSignalSpy shown(fold.get(), &ListFold::shownChanged);
    fold->setShowingAll(true);
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(fold->toggleText(), QString());
}

// Each change of the source while folded or not: the fold lists the source's first rows after it,
// passes it on as inserts and removals (the tester checks each step), and keeps showingAll.
TEST_F(ListFoldTest, SourceChangesPassThroughTheFold)
{
    struct Case {
        const char *name;
        int before;
        bool showingAll;
        std::function<void(QStringListModel &)> change;
        std::vector<RowChange> expected;
    };
    const auto insertAt = [](int row, int count) {
        return [row, count](QStringListModel &model) {
            model.insertRows(row, count);
            for (int i = row; i < row + count; ++i)
                model.setData(model.index(i), QStringLiteral("new%1").arg(i));
        };
    };
    const auto removeAt = [](int row, int count) {
        return [row, count](QStringListModel &model) { model.removeRows(row, count); };
    };
    const Case cases[] = {
        {"insert at the top, folded: the last listed row leaves", 6, false, insertAt(0, 1), {{'-', 3, 3}, {'+', 0, 0}}},
        {"insert across the fold, folded", 6, false, insertAt(2, 3), {{'-', 2, 3}, {'+', 2, 3}}},
        {"insert below the fold, folded", 6, false, insertAt(5, 2), {}},
        {"insert up to the limit", 2, false, insertAt(1, 2), {{'+', 1, 2}}},
        {"insert past the limit from under it", 3, false, insertAt(3, 3), {{'+', 3, 3}}},
        {"insert into an unfolded list", 6, true, insertAt(1, 2), {{'+', 1, 2}}},
        {"remove a listed row, folded: the next one moves up", 6, false, removeAt(1, 1), {{'-', 1, 1}, {'+', 3, 3}}},
        {"remove across the fold, folded", 8, false, removeAt(2, 4), {{'-', 2, 3}, {'+', 2, 3}}},
        {"remove below the fold, folded", 8, false, removeAt(6, 2), {}},
        {"remove down to under the limit, folded", 5, false, removeAt(0, 3), {{'-', 0, 2}, {'+', 1, 1}}},
        {"remove from an unfolded list", 6, true, removeAt(4, 2), {{'-', 4, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        source.setStringList(rows(c.before));
        fold->setShowingAll(c.showingAll);
        takeChanges();

        c.change(source);
        EXPECT_EQ(takeChanges(), c.expected);
        const QStringList all = source.stringList();
        EXPECT_EQ(listed(*fold), c.showingAll ? all : all.mid(0, 4));
        EXPECT_EQ(fold->showingAll(), c.showingAll);
    }
}

TEST_F(ListFoldTest, ShowingAllWaitsThroughAShortList)
{
    source.setStringList(rows(5));
    fold->setShowingAll(true);
    source.removeRows(0, 2); // a reload with fewer rows: all listed, no toggle, the choice kept
    EXPECT_EQ(fold->count(), 3);
    EXPECT_EQ(fold->toggleText(), QString());
    EXPECT_TRUE(fold->showingAll());
    source.insertRows(3, 3);
    EXPECT_EQ(fold->count(), 6);
    EXPECT_EQ(fold->toggleText(), u"Show less"_s);
}

TEST_F(ListFoldTest, MovesAndResetsStartAgainFromTheSource)
{
    source.setStringList(rows(6));
    source.moveRows({}, 5, 1, {}, 0);
    EXPECT_EQ(listed(*fold), (QStringList{u"r5"_s, u"r0"_s, u"r1"_s, u"r2"_s}));
    source.sort(0);
    EXPECT_EQ(listed(*fold), rows(4));
    source.setStringList(rows(2, u"s"_s));
    EXPECT_EQ(listed(*fold), rows(2, u"s"_s));
}

TEST_F(ListFoldTest, ChangedRowsAreForwardedOnlyWhileListed)
{
    source.setStringList(rows(6));
    QSignalSpy changed(fold.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy shown(fold.get(), &ListFold::shownChanged);
    source.setData(source.index(5), u"hidden"_s);
    EXPECT_EQ(changed.count(), 0);
    source.setData(source.index(2), u"listed"_s);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), fold->index(2));
    EXPECT_EQ(fold->data(fold->index(2), Qt::DisplayRole), u"listed"_s);
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(ListFoldTest, TheToggleFollowsTheTotal)
{
    QSignalSpy shown(fold.get(), &ListFold::shownChanged);
    source.setStringList(rows(5));
    EXPECT_EQ(fold->toggleText(), u"Show all 5 rows"_s);
    source.insertRows(5, 2); // below the fold: no row signal, but the total changed
    EXPECT_EQ(fold->toggleText(), u"Show all 7 rows"_s);
    EXPECT_EQ(shown.count(), 2);
}

TEST(ListFoldLifetimeTest, ASourceThatGoesAwayLeavesAnEmptyList)
{
    auto source = std::make_unique<QStringListModel>(rows(6));
    ListFold fold(source.get(), showAll, 4);
    QAbstractItemModelTester tester(&fold, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy shown(&fold, &ListFold::shownChanged);
    source.reset();
    EXPECT_EQ(fold.rowCount(), 0);
    EXPECT_EQ(fold.total(), 0);
    EXPECT_EQ(fold.toggleText(), QString());
    EXPECT_EQ(shown.count(), 1);
}

} // namespace
} // namespace quillmark
