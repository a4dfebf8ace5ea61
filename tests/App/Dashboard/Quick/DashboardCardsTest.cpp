#include "App/Dashboard/BehaviourCardModel.h"
#include "App/Dashboard/DonutCardModel.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace quillmark;
using focuskit::DashboardSnapshot;

namespace {

/** The card of `type` over `model` in a window, rendered once. */
std::unique_ptr<QObject> cardWindow(const char *type, QObject *model)
{
    auto window = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import Quillmark
        Window {
            required property QtObject cardModel
            width: 460; height: 600
            %1 { objectName: "card"; width: 440; model: cardModel }
        }
    )").arg(QString::fromLatin1(type)),
                                         {{QStringLiteral("cardModel"), QVariant::fromValue(model)}});
    if (auto *quick = qobject_cast<QQuickWindow *>(window.get()))
        testsupport::renderWindow(*quick);
    return window;
}

bool shows(QObject *window, const char *name)
{
    auto *item = window->findChild<QQuickItem *>(QString::fromLatin1(name));
    return item && item->isVisible();
}

/** The visible items under `item` that have the property `role` (the list's delegates). */
int visibleRows(QQuickItem *item, const char *role)
{
    int rows = 0;
    for (QQuickItem *child : item->childItems())
        rows += (child->property(role).isValid() && child->isVisible()) ? 1 : visibleRows(child, role);
    return rows;
}

int visibleRows(QObject *window, const char *role)
{
    return visibleRows(qobject_cast<QQuickWindow *>(window)->contentItem(), role);
}

/** The item named `name` under `item`, walking the item tree (a Repeater's delegates are not
    QObject children of the window). */
QQuickItem *itemNamed(QQuickItem *item, const char *name)
{
    if (item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    return nullptr;
}

} // namespace

TEST(DashboardCardsTest, TheFocusPatternsCardShowsOnlyTheBlocksItHas)
{
    testsupport::testQmlEngine();
    BehaviourCardModel model;
    DashboardSnapshot snapshot;
    snapshot.behaviour.medianBreakMinute = 7; // not shown without a hold
    model.show(snapshot);
    auto window = cardWindow("BehaviourCard", &model);
    ASSERT_TRUE(window);
    EXPECT_TRUE(shows(window.get(), "emptyHold"));
    EXPECT_FALSE(shows(window.get(), "holdBlock"));
    EXPECT_FALSE(shows(window.get(), "survivalLine"));
    EXPECT_FALSE(shows(window.get(), "interruptions"));

    snapshot.behaviour.hold = focuskit::Distribution{.count = 48, .median = 1530, .p25 = 720, .p75 = 1860};
    snapshot.behaviour.thieves.push_back({QStringLiteral("news.example.com"), QStringLiteral("news.example.com"),
                                          std::nullopt, QStringLiteral("news.example.com"), 3, 600, 200});
    snapshot.behaviour.totalBreaks = 3;
    model.show(snapshot);
    EXPECT_FALSE(shows(window.get(), "emptyHold"));
    EXPECT_TRUE(shows(window.get(), "holdBlock"));
    EXPECT_TRUE(shows(window.get(), "survivalLine"));
    EXPECT_TRUE(shows(window.get(), "interruptions"));
}

TEST(DashboardCardsTest, TheCategoryListFoldsAtFiveAndKeepsItsStateAcrossSnapshots)
{
    testsupport::testQmlEngine();
    DonutCardModel model;
    DashboardSnapshot snapshot;
    snapshot.trackedSeconds = 6000;
    for (const char *bucket : {"dev", "design", "writing", "communication", "browsing", "media"})
        snapshot.slices.push_back({QString::fromLatin1(bucket), QString::fromLatin1(bucket), 1000, std::nullopt});
    model.show(snapshot);
    auto window = cardWindow("DonutCard", &model);
    ASSERT_TRUE(window);
    auto *toggle = window->findChild<QQuickItem *>(QStringLiteral("donutToggle"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(visibleRows(window.get(), "shareText"), 5);
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("All 6 categories"));

    model.shownSlices()->setShowingAll(true);
    EXPECT_EQ(visibleRows(window.get(), "shareText"), 6);
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("Show less"));

    snapshot.slices[0].seconds = 2000; // a new snapshot: the card stays open
    snapshot.trackedSeconds = 7000;
    model.show(snapshot);
    EXPECT_TRUE(model.shownSlices()->showingAll());
    EXPECT_EQ(visibleRows(window.get(), "shareText"), 6);

    snapshot.slices.pop_back(); // five: no toggle
    model.show(snapshot);
    EXPECT_FALSE(toggle->isVisible());

    snapshot.trackedSeconds = 0; // nothing tracked: only the line, even with slices
    model.show(snapshot);
    EXPECT_TRUE(shows(window.get(), "nothingTracked"));
    EXPECT_FALSE(shows(window.get(), "donutRow"));
}

TEST(DashboardCardsTest, TheAdviceBulbSitsOnTheHeadlinesFirstLineAboveTheEvidence)
{
    testsupport::testQmlEngine();
    BehaviourCardModel model;
    DashboardSnapshot snapshot;
    // a headline long enough to wrap in the 440-wide card: the bulb must stay on its first line
    snapshot.behaviour.advice.push_back(
        {QStringLiteral("Your focus usually breaks after about twenty minutes, so try shorter sessions with a pause"),
         QStringLiteral("Half of your 48 runs ended before minute 22."), {}, focuskit::Advice::Confidence::solid, 48});
    model.show(snapshot);
    auto window = cardWindow("BehaviourCard", &model);
    ASSERT_TRUE(window);
    QQuickItem *content = qobject_cast<QQuickWindow *>(window.get())->contentItem();
    QQuickItem *bulb = itemNamed(content, "adviceBulb");
    QQuickItem *headline = itemNamed(content, "adviceHeadline");
    QQuickItem *evidence = itemNamed(content, "adviceEvidence");
    ASSERT_TRUE(bulb && headline && evidence);
    const QRectF bulbBox = bulb->mapRectToScene(QRectF(0, 0, bulb->width(), bulb->height()));
    const QRectF headlineBox = headline->mapRectToScene(QRectF(0, 0, headline->width(), headline->height()));
    const QRectF evidenceBox = evidence->mapRectToScene(QRectF(0, 0, evidence->width(), evidence->height()));
    ASSERT_GT(headline->property("lineCount").toInt(), 1);
    const double firstLineHeight = headlineBox.height() / headline->property("lineCount").toInt();
    EXPECT_NEAR(bulbBox.center().y(), headlineBox.top() + firstLineHeight / 2, 1.0);
    EXPECT_LT(bulbBox.bottom(), evidenceBox.top() - 2);
    EXPECT_LT(bulbBox.right(), headlineBox.left());
}
