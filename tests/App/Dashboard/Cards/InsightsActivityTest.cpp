#include "App/Dashboard/Cards/InsightsActivity.h"
#include "App/Dashboard/Cards/InsightsActivityListModel.h"

#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using namespace InsightsActivity;
using Range = focuskit::DashboardSnapshot::Range;

Activity app(const QString &name, qint64 focused, qint64 drift, qint64 sessions = 1)
{
    return Activity{QStringLiteral("app:") + name, name, std::nullopt, name, focused, drift, sessions};
}

Activity site(const QString &host, qint64 focused, qint64 drift, qint64 sessions = 1)
{
    return Activity{QStringLiteral("site:") + host, std::nullopt, host, host, focused, drift, sessions};
}

QStringList ids(const std::vector<Activity> &activities)
{
    QStringList result;
    for (const Activity &activity : activities)
        result << activity.id;
    return result;
}

const std::vector<Activity> mixed{
    app(QStringLiteral("org.gnome.Terminal"), 600, 0),
    site(QStringLiteral("github.com"), 300, 120),
    app(QStringLiteral("Editor"), 900, 60),
    site(QStringLiteral("news.example"), 0, 400),
    app(QStringLiteral("Zed"), 0, 0),
};

TEST(InsightsActivityTest, VisibleActivities)
{
    struct Case { const char *query; Filter filter; bool sortByDrift; QStringList expected; };
    for (const Case &c : {
             Case{"", Filter::all, false,
                  {"app:Editor", "app:org.gnome.Terminal", "site:github.com", "site:news.example", "app:Zed"}},
             Case{"", Filter::apps, false, {"app:Editor", "app:org.gnome.Terminal", "app:Zed"}},
             Case{"", Filter::sites, false, {"site:github.com", "site:news.example"}},
             // drift first; entries without drift follow, by id
             Case{"", Filter::all, true,
                  {"site:news.example", "site:github.com", "app:Editor", "app:Zed", "app:org.gnome.Terminal"}},
             Case{"   ", Filter::all, false,
                  {"app:Editor", "app:org.gnome.Terminal", "site:github.com", "site:news.example", "app:Zed"}},
             Case{"  GIT\n", Filter::all, false, {"site:github.com"}}, // trimmed, case ignored
             Case{"gnome", Filter::all, false, {"app:org.gnome.Terminal"}}, // a bundle id found as its label
             Case{"github", Filter::apps, false, {}},
             Case{".", Filter::sites, true, {"site:news.example", "site:github.com"}},
         }) {
        SCOPED_TRACE(testing::Message() << '"' << c.query << "\" " << filterText(c.filter).toStdString() << ' ' << c.sortByDrift);
        EXPECT_EQ(ids(visibleActivities(mixed, QString::fromUtf8(c.query), c.filter, c.sortByDrift)), c.expected);
    }
}

TEST(InsightsActivityTest, OnlyTheLabelIsSearched)
{
    // an app whose label is its name: its bundle id is not searched
    const std::vector<Activity> named{Activity{QStringLiteral("app:org.example.Writer"), QStringLiteral("org.example.Writer"),
                                               std::nullopt, QStringLiteral("Writer"), 60, 0, 1}};
    EXPECT_TRUE(visibleActivities(named, QStringLiteral("example"), Filter::all, false).empty());
    EXPECT_EQ(visibleActivities(named, QStringLiteral("wri"), Filter::all, false).size(), 1u);
}

TEST(InsightsActivityTest, EqualKeysGoByIdInCodePointOrder)
{
    // U+1F600 sorts after U+FF5E by code point, before it in UTF-16 units
    const std::vector<Activity> tied{app(QStringLiteral("\U0001F600"), 60, 0), app(QStringLiteral("\uFF5E"), 60, 0),
                                     app(QStringLiteral("B"), 60, 0), app(QStringLiteral("a"), 60, 0)};
    EXPECT_EQ(ids(visibleActivities(tied, {}, Filter::all, false)),
              (QStringList{QStringLiteral("app:B"), QStringLiteral("app:a"), QStringLiteral("app:\uFF5E"),
                           QStringLiteral("app:\U0001F600")}));
}

TEST(InsightsActivityTest, CellsBarsAndHeights)
{
    EXPECT_EQ(rowMaximum({}), 1);
    EXPECT_EQ(rowMaximum(mixed), 960);
    EXPECT_DOUBLE_EQ(barWidth(960, 960), 60);
    EXPECT_DOUBLE_EQ(barWidth(480, 960), 30);
    EXPECT_DOUBLE_EQ(barWidth(0, 960), 0);
    EXPECT_DOUBLE_EQ(barWidth(0, 0), 0);

    EXPECT_EQ(valueText(0), QStringLiteral("—"));
    EXPECT_EQ(valueText(3900), QStringLiteral("1h 05m"));
    EXPECT_EQ(driftColor(0), QColor(156, 163, 175));
    EXPECT_EQ(driftColor(1), QColor(240, 138, 130));

    struct Case { qsizetype rows; bool compact; double height; };
    for (const Case &c : {Case{0, false, 0}, Case{3, false, 165}, Case{6, false, 330}, Case{10, false, 330},
                          Case{4, true, 220}, Case{10, true, 220}}) {
        EXPECT_DOUBLE_EQ(listHeight(c.rows, c.compact), c.height);
    }
    EXPECT_DOUBLE_EQ(searchFieldWidth(true), 140);
    EXPECT_DOUBLE_EQ(searchFieldWidth(false), 190);

    EXPECT_EQ(captionText(site(QStringLiteral("github.com"), 1, 1, 3)), QStringLiteral("Website · 3 sessions"));
    EXPECT_EQ(captionText(app(QStringLiteral("Editor"), 1, 1, 1)), QStringLiteral("App · 1 session"));
    EXPECT_EQ(toolTipText(site(QStringLiteral("github.com"), 725, 30)),
              QStringLiteral("github.com · 12m 05s focused · 0m 30s drift"));
    EXPECT_EQ(subtitle(Range::quarter), QStringLiteral("Finished sessions · last 90 days"));
}

TEST(InsightsActivityListModelTest, StateOutlivesSnapshots)
{
    InsightsActivityListModel model(false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.usedText(), QStringLiteral("0 used"));
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.emptyTitle(), QStringLiteral("Your work will take shape here."));
    EXPECT_EQ(model.emptySymbol(), QStringLiteral("square.grid.2x2"));

    model.setActivities(mixed, Range::week);
    model.setFilterText(QStringLiteral("Apps"));
    model.setQuery(QStringLiteral("o"));
    EXPECT_EQ(model.visibleIds(), (QStringList{QStringLiteral("app:Editor"), QStringLiteral("app:org.gnome.Terminal")}));
    EXPECT_EQ(model.usedText(), QStringLiteral("5 used"));
    EXPECT_EQ(model.shownText(), QStringLiteral("2 shown · away time excluded"));
    EXPECT_DOUBLE_EQ(model.listHeight(), 110);
    // the bar compares with the largest of all entries, shown or not
    EXPECT_DOUBLE_EQ(model.data(model.index(1), InsightsActivityListModel::BarWidthRole).toDouble(), 600.0 * 60 / 960);

    // a new snapshot is filtered by the same state at once
    model.setActivities({app(QStringLiteral("Notes"), 60, 0), site(QStringLiteral("docs.example"), 90, 0)}, Range::month);
    EXPECT_EQ(model.visibleIds(), (QStringList{QStringLiteral("app:Notes")}));
    EXPECT_EQ(model.filterText(), QStringLiteral("Apps"));
    EXPECT_EQ(model.subtitle(), QStringLiteral("Finished sessions · last 30 days"));

    model.setQuery(QStringLiteral("zzz"));
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.emptyTitle(), QStringLiteral("No matching apps or websites."));
    EXPECT_EQ(model.emptySymbol(), QStringLiteral("magnifyingglass"));
}

TEST(InsightsActivityListModelTest, KeystrokesThatChangeNothingLeaveTheRows)
{
    InsightsActivityListModel model(true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setActivities(mixed, Range::week);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy queries(&model, &InsightsActivityListModel::queryChanged);
    model.setQuery(QStringLiteral(" "));
    model.setQuery(QStringLiteral(" "));
    EXPECT_EQ(queries.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    model.setActivities(mixed, Range::week);
    EXPECT_EQ(resets.count(), 0);
    model.setSortByDrift(true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.sortText(), QStringLiteral("Most drift"));
    model.setFilterText(QStringLiteral("Nonsense"));
    EXPECT_EQ(model.filter(), Filter::all);
}

} // namespace
} // namespace quillmark
