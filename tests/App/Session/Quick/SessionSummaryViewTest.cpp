// The session report rendered offscreen: header to footer, the receipt built only in view.
#include "App/Session/SessionReportModel.h"

#include "App/Shared/Theme/Palette.h"

#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/TestQuick.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quillmark {
namespace {

constexpr double start = 1772546400.0;

focuskit::SessionOutcome outcomeOf(int segments)
{
    focuskit::SessionOutcome outcome;
    for (int index = 0; index < segments; ++index) {
        const double from = start + index * 20.0;
        focuskit::Segment segment{index % 3 == 2 ? focuskit::RunKind::drift : focuskit::RunKind::focused, from, from + 20,
                                  QStringLiteral("org.example.App%1").arg(index % 9), QStringLiteral("App %1").arg(index % 9),
                                  std::nullopt, std::nullopt};
        (segment.kind == focuskit::RunKind::drift ? outcome.drift : outcome.focused) += 20;
        outcome.timeline.push_back(segment);
    }
    return outcome;
}

class SessionSummaryViewTest : public ::testing::Test
{
protected:
    std::unique_ptr<QQuickWindow> open(SessionReportModel &model)
    {
        testsupport::testQuickApplication();
        std::unique_ptr<QObject> object = testsupport::createQml(
            QStringLiteral("import QtQuick\nimport Quillmark\n"
                           "Window { required property SessionReportModel report; width: 620; height: 700\n"
                           "  SessionSummaryView { anchors.fill: parent; model: report } }"),
            {{QStringLiteral("report"), QVariant::fromValue(&model)}});
        return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(object.release()));
    }

    static focuskit::Session session()
    {
        focuskit::Session session;
        session.id = QStringLiteral("S-1");
        session.title = QStringLiteral("Chapter 3");
        session.startedAt = start;
        session.endedAt = start + 3600;
        return session;
    }
};

/** An item anywhere under root by object name; the list's header is no QObject child of the window. */
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

/** The receipt entries the list has built, whatever their visibility. */
int builtEntries(QQuickItem &list)
{
    int count = 0;
    for (QQuickItem *child : list.property("contentItem").value<QQuickItem *>()->childItems()) {
        if (QByteArray(child->metaObject()->className()).startsWith("SessionReceiptRow"))
            ++count;
    }
    return count;
}

TEST_F(SessionSummaryViewTest, FewSegmentsFitWithTheFooterVisible)
{
    SessionReportModel model(session(), std::nullopt, outcomeOf(6), start + 3600);
    const auto window = open(model);
    ASSERT_TRUE(window);
    const QImage image = testsupport::renderWindow(*window);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(15, 17, 23));
    auto *done = window->findChild<QQuickItem *>(QStringLiteral("doneButton"));
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->isVisible());
    EXPECT_LE(done->mapToScene(QPointF(0, done->height())).y(), 700);
    // the footer keeps its padding under the divider
    auto *divider = window->findChild<QQuickItem *>(QStringLiteral("footerDivider"));
    ASSERT_TRUE(divider);
    EXPECT_GE(done->mapToScene(QPointF()).y() - divider->mapToScene(QPointF(0, divider->height())).y(), 12);
    // Done is the large main button in the flat accent, not the desktop style's small gradient
    EXPECT_GE(done->height(), 34);
    EXPECT_EQ(image.pixelColor(done->mapToScene(QPointF(6, done->height() / 2)).toPoint()), QColor(Palette::focused));

    // the quality ring's circle is 86 pt across: 43 pt right of its centre lies the arc (67 %
    // from the top, clockwise), 43 pt left the track
    QQuickItem *ring = findItem(window->contentItem(), QStringLiteral("qualityRing"));
    ASSERT_TRUE(ring);
    const QPoint centre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2)).toPoint();
    EXPECT_EQ(image.pixelColor(centre + QPoint(43, 0)), QColor(76, 214, 118));
    EXPECT_EQ(image.pixelColor(centre - QPoint(43, 0)), QColor(38, 42, 53));

    QSignalSpy closeRequested(&model, &SessionReportModel::closeRequested);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(closeRequested.count(), 1);
}

// The header grows with a title wrapped onto its three lines, the ring centred beside it, and the
// report is read by Tab and by a screen reader as before.
TEST_F(SessionSummaryViewTest, ALongTitleWrapsWithinTheHeaderBesideTheRing)
{
    focuskit::Session titled = session();
    titled.title = QStringLiteral("Chapter 3: the long review of every source, note and draft gathered since spring, "
                                  "read again, sorted and cut down to what the argument needs");
    SessionReportModel shortModel(session(), std::nullopt, outcomeOf(6), start + 3600);
    SessionReportModel longModel(titled, std::nullopt, outcomeOf(6), start + 3600);
    const auto shortWindow = open(shortModel);
    const auto longWindow = open(longModel);
    ASSERT_TRUE(shortWindow && longWindow);
    testsupport::renderWindow(*shortWindow);
    testsupport::renderWindow(*longWindow);

    const auto header = [](QQuickWindow &window) {
        QQuickItem *ring = findItem(window.contentItem(), QStringLiteral("qualityRing"));
        return ring ? ring->parentItem() : nullptr;
    };
    QQuickItem *shortHeader = header(*shortWindow);
    QQuickItem *longHeader = header(*longWindow);
    ASSERT_TRUE(shortHeader && longHeader);
    EXPECT_GT(longHeader->height(), shortHeader->height());

    QQuickItem *ring = findItem(longWindow->contentItem(), QStringLiteral("qualityRing"));
    QQuickItem *title = nullptr;
    const std::function<void(QQuickItem *)> findTitle = [&](QQuickItem *parent) {
        for (QQuickItem *child : parent->childItems()) {
            if (child->property("text").toString() == longModel.title())
                title = child;
            findTitle(child);
        }
    };
    findTitle(longHeader);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("lineCount").toInt(), 3);
    const QRectF titleRect = title->mapRectToItem(longHeader, title->boundingRect());
    const QRectF ringRect = ring->mapRectToItem(longHeader, ring->boundingRect());
    EXPECT_LE(titleRect.bottom(), longHeader->height());
    EXPECT_LE(titleRect.right() + 18, ringRect.left());
    EXPECT_NEAR(ringRect.center().y(), longHeader->height() / 2, 0.5);

    longWindow->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(longWindow.get()));
    QAccessible::setActive(true); // offscreen turns it off again; on, the controls get their facts
    QStringList heard;
    for (QQuickItem *stop : testsupport::tabStops(*longWindow))
        heard.append(testsupport::accessibleName(*stop));
    heard = testsupport::fromFirst(heard, QStringLiteral("Show all 6 apps & websites"));
    EXPECT_EQ(heard, (QStringList{"Show all 6 apps & websites", "Activity log", "Done"}))
        << heard.join(u'|').toStdString();
    EXPECT_EQ(testsupport::accessibleName(*ring), longModel.qualityAccessibleName());
}

TEST_F(SessionSummaryViewTest, ExpandingALongReceiptBuildsAboutAScreenOfRows)
{
    SessionReportModel model(session(), std::nullopt, outcomeOf(2000), start + 3600);
    const auto window = open(model);
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("reportList"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), 0);

    auto *toggle = findItem(window->contentItem(), QStringLiteral("receiptToggle"));
    ASSERT_TRUE(toggle);
    toggle->setProperty("expanded", true);
    EXPECT_TRUE(model.receipt()->expanded());
    EXPECT_EQ(list->property("count").toInt(), 2000);
    // scroll down to the receipt: only the entries near the view exist
    list->setProperty("contentY", list->property("contentHeight").toDouble() / 2);
    testsupport::renderWindow(*window);
    const int built = builtEntries(*list);
    EXPECT_GT(built, 0);
    EXPECT_LT(built, 40);

    auto *done = window->findChild<QQuickItem *>(QStringLiteral("doneButton"));
    EXPECT_LE(done->mapToScene(QPointF(0, done->height())).y(), 700);
}

TEST_F(SessionSummaryViewTest, TheAppsToggleShowsItsAmpersand)
{
    SessionReportModel model(session(), std::nullopt, outcomeOf(27), start + 3600);
    const auto window = open(model);
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    QQuickItem *toggle = findItem(window->contentItem(), QStringLiteral("appsToggle"));
    ASSERT_TRUE(toggle);
    // a mnemonic label would draw "apps  websites", its "&" taken for a shortcut
    QStringList drawn;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (item->inherits("QQuickText"))
            drawn.append(item->property("text").toString());
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(toggle);
    EXPECT_EQ(drawn, QStringList{QStringLiteral("Show all 9 apps & websites")});
}

TEST_F(SessionSummaryViewTest, PipHeadsTheReportAndEveryRowCarriesItsAppsIcon)
{
    SessionReportModel model(session(), std::nullopt, outcomeOf(6), start + 3600);
    model.receipt()->setExpanded(true);
    const auto window = open(model);
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("reportList"));
    ASSERT_TRUE(list);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    testsupport::renderWindow(*window);
    // the icons of the first app: its timeline bar, its row among the apps, its receipt entry
    int icons = 0;
    bool pip = false;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        const QByteArray type = item->metaObject()->className();
        if (type.startsWith("quillmark::ActivityTargetIconItem") && item->property("bundleId") == "org.example.App0")
            ++icons;
        if (type.startsWith("PipMascot") && item->isVisible())
            pip = true;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(window->contentItem());
    EXPECT_EQ(icons, 3);
    EXPECT_TRUE(pip);
}

// Return on the focused "Activity log" toggles it and leaves the report open; Return with no
// button focused is Done. A tile's figure reads as one sentence.
TEST_F(SessionSummaryViewTest, ReturnTogglesTheFocusedActivityLogElseIsDone)
{
    SessionReportModel model(session(), std::nullopt, outcomeOf(6), start + 3600);
    QSignalSpy closeRequested(&model, &SessionReportModel::closeRequested);
    const auto window = open(model);
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    window->requestActivate(); // a window's shortcuts work while it is active
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QAccessible::setActive(true); // a screen reader connects: the controls are named

    QQuickItem *toggle = findItem(window->contentItem(), QStringLiteral("receiptToggle"));
    ASSERT_TRUE(toggle);
    toggle->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(model.receipt()->expanded());
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(toggle);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Activity log"));
    EXPECT_TRUE(element->state().expanded);
    EXPECT_EQ(closeRequested.size(), 0);

    toggle->setFocus(false);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(closeRequested.size(), 1);
    EXPECT_TRUE(model.receipt()->expanded());

    QStringList names;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *at) {
        for (int i = 0; i < at->childCount(); ++i) {
            names += at->child(i)->text(QAccessible::Name);
            walk(at->child(i));
        }
    };
    walk(QAccessible::queryAccessibleInterface(window.get()));
    EXPECT_TRUE(names.contains(QStringLiteral("Focused, 1 minute"))) << names.join(u'|').toStdString();
}

TEST_F(SessionSummaryViewTest, TheKeyboardStaysOnTheActivityLogAsItOpensAndCloses)
{
    SessionReportModel model(session(), std::nullopt, outcomeOf(40), start + 3600);
    const auto window = open(model);
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QQuickItem *toggle = findItem(window->contentItem(), QStringLiteral("receiptToggle"));
    ASSERT_TRUE(toggle);
    toggle->forceActiveFocus(Qt::TabFocusReason);
    // Space opens and closes the log; the arrows, which a list takes to walk its entries, leave
    // the keyboard on the toggle as well
    struct Press {
        Qt::Key key;
        const char *name;
        bool expanded;
    };
    for (const Press &press : {Press{Qt::Key_Space, "Space", true}, Press{Qt::Key_Down, "Down", true},
                               Press{Qt::Key_Space, "Space", false}}) {
        SCOPED_TRACE(press.name);
        QTest::keyClick(window.get(), press.key);
        ASSERT_EQ(model.receipt()->expanded(), press.expanded);
        // the list lays out its new entries as the window renders, as a shown window does
        testsupport::renderWindow(*window);
        QQuickItem *focused = window->activeFocusItem();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), QStringLiteral("receiptToggle"));
        EXPECT_TRUE(focused->property("visualFocus").toBool());
    }
    // and Tab goes on to the next control, Done, rather than starting over
    QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("doneButton"));
}

} // namespace
} // namespace quillmark
