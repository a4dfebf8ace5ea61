#include "App/Island/IslandPanel.h"
#include "App/Island/IslandShape.h"
#include "App/Island/IslandViewModel.h"
#include "App/Shared/Accessibility/Accessibility.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "tests/App/Fakes/FakeIslandWindow.h"
#include "tests/App/Fakes/FakeMotionPreference.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"

#include <QAccessible>
#include <QFile>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace quillmark;
using namespace quillmark::test;

namespace {

QColor at(const QImage &image, QPointF point)
{
    return image.pixelColor(int(point.x() * image.devicePixelRatio()), int(point.y() * image.devicePixelRatio()));
}

struct QuickApplicationFirst
{
    QuickApplicationFirst() { testsupport::testQuickApplication(); }
};

// FocusIslandView offscreen over a real focus model on an in-memory database, in a window the
// size of the island's frame on a 1280 × 800 screen without a notch (a 24 px strip).
class FocusIslandViewTest : private QuickApplicationFirst, public ShellRig
{
protected:
    FocusIslandViewTest()
    {
        actions.onToggle = [this] { ++toggles; };
        actions.onInstallUpdate = [this] { ++installs; };
        actions.onEndSession = [this] { ++ends; };
    }

    QImage render()
    {
        if (!view) {
            viewModel = std::make_unique<IslandViewModel>(model, cargo, panel, actions, contactDomain);
            if (drawnBefore)
                viewModel->setControlsLoaded(); // as the host does once the island has drawn
            panel.install();
            view = std::make_unique<QQuickView>(&testsupport::testQmlEngine(), nullptr);
            view->setColor(Qt::transparent);
            view->setResizeMode(QQuickView::SizeRootObjectToView);
            view->setInitialProperties({{"viewModel", QVariant::fromValue(viewModel.get())},
                                        {"motion", QVariant::fromValue(static_cast<MotionPreference *>(&motion))}});
            view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quillmark/Island/FocusIslandView.qml")));
            EXPECT_EQ(view->status(), QQuickView::Ready) << qPrintable(view->errors().value(0).toString());
            view->resize(panel.placement()->frame.size());
        }
        // Bindings and (reduced) animations settle: the island stands where the model puts it.
        const QQuickItem *shape = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("island"));
        EXPECT_TRUE(testsupport::waitFor([&] {
            return shape && QRectF(shape->x(), shape->y(), shape->width(), shape->height()) == island();
        }));
        return testsupport::renderWindow(*view);
    }

    /** Whether some pixel of the clock, right of the notch, is drawn in `colour`. */
    bool drawsClockIn(const QImage &image, const QColor &colour) const
    {
        const QRectF rect = island();
        for (double x = rect.right() - viewModel->trailing(); x < rect.right(); x += 0.5)
            for (double y = 4; y < 20; y += 0.5)
                if (at(image, {x, y}) == colour)
                    return true;
        return false;
    }

    /** The island's rectangle in the window. */
    QRectF island() const { return {viewModel->leadingOffset(), 0, viewModel->islandWidth(), viewModel->islandHeight()}; }

    FocusModel model{FocusModel::Dependencies{database, settings, [](const QString &) { return std::nullopt; },
                                              calendar}};
    DailyShipModel cargo{database, calendar};
    FakeIslandWindow window;
    FakeMotionPreference motion;
    IslandHost::Actions actions;
    IslandPanel panel{window, nullptr, [this] { return viewModel->facts(); }};
    std::unique_ptr<IslandViewModel> viewModel;
    /** Whether the island's host had drawn it once before (its late controls are loaded). */
    bool drawnBefore = true;
    std::unique_ptr<QQuickView> view;
    QString contactDomain;
    int toggles = 0;
    int installs = 0;
    int ends = 0;
};


/** The texts the view shows, visible ones only. */
QStringList shownTexts(QQuickItem *root)
{
    QStringList texts;
    for (QQuickItem *item : root->findChildren<QQuickItem *>()) {
        const QVariant text = item->property("text");
        if (text.isValid() && item->isVisible() && !text.toString().isEmpty())
            texts.append(text.toString());
    }
    return texts;
}

// Pip's top face: the art's point (60, 37.6) of a Pip `size` tall whose frame ends at `right`.
QPointF pipTop(double right, double size, double top)
{
    const double width = size * 54 / 66 + 4;
    return {right - width / 2, top + (37.6 - 20) * size / 66};
}

} // namespace

TEST_F(FocusIslandViewTest, CollapsedIdleIslandIsPipOnBlack)
{
    motion.setReduce(true);
    const QImage image = render();
    const QRectF rect = island();
    EXPECT_DOUBLE_EQ(rect.left() + viewModel->leading(), 240) << "Pip's side ends at the screen's middle";
    // Pip sits at the right of its side, 4 px from the middle, vertically centred, and without a
    // notch the black body goes on past it: Pip never hangs over the desktop.
    const double size = viewModel->pipSize();
    const double pipRight = rect.left() + viewModel->leading() - 4;
    EXPECT_EQ(at(image, pipTop(pipRight, size, (24 - size) / 2)), Palette::green);
    EXPECT_EQ(at(image, {rect.left() + 14, 20}), Palette::islandFill);
    EXPECT_EQ(at(image, {pipRight + 2, 12}), Palette::islandFill);
}

TEST_F(FocusIslandViewTest, CollapsedSessionShowsTheClockAndTheRim)
{
    motion.setReduce(true);
    storeRunningSession(300, true);
    clock += 150;
    model.refresh();
    const QImage image = render();
    const QRectF rect = island();
    EXPECT_DOUBLE_EQ(rect.height(), 25.5);
    EXPECT_GT(viewModel->trailing(), 0);
    // The rim's inner line along the bottom: the first half of it green, the rest the track.
    EXPECT_EQ(at(image, {rect.left() + rect.width() * 0.3, 24.5}), Palette::accent);
    EXPECT_EQ(at(image, {rect.left() + rect.width() * 0.7, 24.5}), Palette::stroke);
    EXPECT_TRUE(drawsClockIn(image, Palette::textPrimary));
}

// With a screen reader connected, the clock's seconds change no accessible text (each change is an
// event sent to the screen reader); a new whole minute does.
TEST_F(FocusIslandViewTest, TheClocksSecondsChangeNoAccessibleText)
{
    motion.setReduce(true);
    storeRunningSession(300, true);
    clock += 10;
    model.refresh();
    render();
    QAccessible::setActive(true);
    auto *label = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("clock"));
    ASSERT_TRUE(label);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(label);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Time remaining, 4 minutes"));
    // Qt's attached object, whose every change of name or description sends an event
    QObject *attached = Accessibility::qtFactsOf(*label, false);
    ASSERT_TRUE(attached);
    QSignalSpy names(attached, SIGNAL(nameChanged()));
    QSignalSpy descriptions(attached, SIGNAL(descriptionChanged()));

    for (int second = 0; second < 45; ++second) {
        clock += 1;
        viewModel->advanceClock();
    }
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("4:05"));
    EXPECT_EQ(names.count() + descriptions.count(), 0);
    clock += 10;
    viewModel->advanceClock();
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(descriptions.count(), 0);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Time remaining, 3 minutes"));
}

TEST_F(FocusIslandViewTest, AFullDiskOrUnseenWebsitesMarkTheCollapsedIslandAndTellAScreenReader)
{
    motion.setReduce(true);
    render();
    QAccessible::setActive(true);
    auto *mark = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("dataFileMark"));
    auto *pip = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pipButton"));
    ASSERT_TRUE(mark && pip);
    EXPECT_FALSE(mark->isVisible());

    model.setDataFileWarning(StorageFailure::diskFullNotice());
    const QImage image = render();
    ASSERT_TRUE(mark->isVisible());
    const QRectF box = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
    const QColor warning = errorTextOn(Palette::islandFill);
    EXPECT_EQ(at(image, box.center()), warning) << "the mark shows on the collapsed island";
    EXPECT_TRUE(QRectF(island()).contains(box));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(pip);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(QAccessible::Description), StorageFailure::diskFullNotice());

    // websites a session counts but cannot see are marked the same way, and both are said
    const QString unseen = QStringLiteral("Quillmark can\u2019t see which website Firefox shows.");
    model.setSitesWarning(unseen);
    EXPECT_EQ(button->text(QAccessible::Description), StorageFailure::diskFullNotice() + u' ' + unseen);
    model.setDataFileWarning(QString());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(button->text(QAccessible::Description), unseen);

    model.setSitesWarning({});
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(button->text(QAccessible::Description), QString());
}

TEST_F(FocusIslandViewTest, DriftTurnsPipTheClockAndTheRimRed)
{
    motion.setReduce(true);
    storeRunningSession(300, true);
    model.refresh();
    render();
    // The drift comes while the island shows.
    storeActivity(chat, clock, std::nullopt);
    clock += 150;
    model.refresh();
    viewModel->advanceClock();
    const QImage image = render();
    ASSERT_TRUE(viewModel->drifting());
    const QRectF rect = island();
    const double size = viewModel->pipSize();
    // Pip keeps its place at the left; the tag follows it.
    const double pipRight = rect.left() + 16 + (size * 54 / 66 + 4);
    EXPECT_EQ(at(image, pipTop(pipRight, size, (24 - size) / 2)), Palette::drift);
    // The rim's passed half along the bottom, as the clock, in the drift colour.
    EXPECT_EQ(at(image, {rect.left() + rect.width() * 0.3, 24.5}), Palette::drift);
    EXPECT_TRUE(drawsClockIn(image, Palette::driftText));
}

// Pip is the first control of every opened island: its focus ring goes round Pip and the drift
// tag, in the strip above and below Pip, and covers neither.
TEST_F(FocusIslandViewTest, PipsFocusRingLeavesPipAndTheDriftTagWhole)
{
    motion.setReduce(true);
    storeRunningSession(300, true);
    storeActivity(chat, clock, std::nullopt);
    clock += 150;
    model.refresh();
    model.islandState().setIslandExpanded(true);
    render();
    viewModel->advanceClock();
    const QImage unfocused = render();
    ASSERT_TRUE(viewModel->drifting());
    auto *button = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pipButton"));
    auto *pip = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("islandPip"));
    auto *tag = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("driftTag"));
    ASSERT_TRUE(button && pip && tag);
    button->forceActiveFocus(Qt::TabFocusReason);
    const QImage focused = render();

    const auto sameWithin = [&](const QRectF &logical) {
        const double ratio = focused.devicePixelRatio();
        const QRect rect = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect() & focused.rect();
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y))
                    return false;
        return true;
    };
    const auto sceneRect = [](const QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    EXPECT_FALSE(sameWithin(sceneRect(button).adjusted(-6, -6, 6, 6))) << "the ring shows";
    EXPECT_TRUE(sameWithin(sceneRect(pip)));
    EXPECT_TRUE(sameWithin(sceneRect(tag)));
}

TEST_F(FocusIslandViewTest, ExpandedIslandShowsTheBannerAndTheUtilityBar)
{
    motion.setReduce(true);
    model.islandState().setPendingUpdateVersion(QStringLiteral("2.1"));
    model.islandState().setIslandExpanded(true);
    render();
    const QRectF rect = island();
    EXPECT_DOUBLE_EQ(rect.width(), 480);
    EXPECT_GE(rect.height(), 24 + 260);
    const QStringList texts = shownTexts(view->rootObject());
    for (const char *expected : {"Update available", "Version 2.1 is ready to install", "Install", "Insights",
                                 "Settings", "Quit"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(texts.contains(QStringLiteral("End session")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Contact"))) << "a build without a site has no contact page";
}

TEST_F(FocusIslandViewTest, ContactShowsWhenTheBuildHasASite)
{
    motion.setReduce(true);
    contactDomain = QStringLiteral("quillmark.example");
    model.islandState().setIslandExpanded(true);
    render();
    EXPECT_TRUE(shownTexts(view->rootObject()).contains(QStringLiteral("Contact")));
}

TEST_F(FocusIslandViewTest, ReduceMotionJumpsWhereMotionAnimates)
{
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(reduce ? "reduced" : "animated");
        motion.setReduce(reduce);
        model.islandState().setIslandExpanded(false);
        render();
        auto *drawn = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("island"));
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawn->width() == viewModel->islandWidth(); }));
        model.islandState().setIslandExpanded(true);
        if (reduce)
            EXPECT_EQ(drawn->width(), 480);
        else
            EXPECT_LT(drawn->width(), 480);
        EXPECT_TRUE(testsupport::waitFor([&] { return drawn->width() == 480.0; }));
    }
}

TEST_F(FocusIslandViewTest, TheAnimatedIslandMovesInWholePixelsAndRestsOnItsPlace)
{
    model.islandState().setIslandExpanded(false);
    render();
    auto *drawn = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("island"));
    ASSERT_TRUE(drawn);
    // Each value the island's place and size take on their way (a step within a pixel repaints
    // all of the island); the last is the resting one, which may lie between pixels.
    std::map<const char *, std::vector<double>> steps;
    const auto watch = [&](const char *name, void (QQuickItem::*changed)(), qreal (QQuickItem::*value)() const) {
        QObject::connect(drawn, changed, view.get(), [&steps, drawn, name, value] { steps[name].push_back((drawn->*value)()); });
    };
    watch("x", &QQuickItem::xChanged, &QQuickItem::x);
    watch("width", &QQuickItem::widthChanged, &QQuickItem::width);
    watch("height", &QQuickItem::heightChanged, &QQuickItem::height);
    for (const bool expanded : {true, false}) {
        SCOPED_TRACE(expanded ? "opening" : "closing");
        steps.clear();
        model.islandState().setIslandExpanded(expanded);
        ASSERT_TRUE(testsupport::waitFor([&] {
            return QRectF(drawn->x(), drawn->y(), drawn->width(), drawn->height()) == island();
        }));
        for (const auto &[name, values] : steps) {
            ASSERT_GT(values.size(), 2u) << name << " animates";
            for (std::size_t i = 0; i + 1 < values.size(); ++i)
                EXPECT_EQ(values[i], std::round(values[i])) << name << ", step " << i << " of " << values.size();
        }
        EXPECT_EQ(steps.size(), 3u);
    }
}

TEST_F(FocusIslandViewTest, TheExpandedContentFadesOutAsTheIslandCollapses)
{
    model.islandState().setIslandExpanded(true);
    render();
    auto *content = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("expandedContent"));
    ASSERT_TRUE(content);
    ASSERT_TRUE(testsupport::waitFor([&] { return content->opacity() == 1.0; }));

    model.islandState().setIslandExpanded(false);
    EXPECT_TRUE(content->isVisible()) << "not gone at once";
    EXPECT_TRUE(testsupport::waitFor([&] { return content->opacity() < 1.0; }));
    EXPECT_TRUE(testsupport::waitFor([&] { return !content->isVisible(); }));
    EXPECT_EQ(content->opacity(), 0.0);
}

TEST_F(FocusIslandViewTest, TheCollapsedIslandDrawsWithoutLoadingQtQuickControlsOrTemplates)
{
    // Loading Qt Quick Controls, its style, Qt Quick Templates and the opened island's types held
    // the first frame at start; the collapsed island shows none of them. Pip's button (Templates)
    // comes once the island has drawn, the opened island loads the rest.
    const auto loaded = [](const char *plugin) {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(plugin);
    };
    const char *controls = "libqtquickcontrols2plugin";
    const char *templates = "libqtquicktemplates2plugin";
    ASSERT_FALSE(loaded(controls) || loaded(templates)) << "loaded before the island";
    drawnBefore = false;
    render();
    EXPECT_FALSE(loaded(controls));
    EXPECT_FALSE(loaded(templates));
    EXPECT_FALSE(view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pipButton")));

    viewModel->setControlsLoaded();
    EXPECT_TRUE(view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pipButton")));
    EXPECT_TRUE(loaded(templates));
    EXPECT_FALSE(loaded(controls));

    model.islandState().setIslandExpanded(true);
    render();
    EXPECT_TRUE(loaded(controls));
    EXPECT_TRUE(shownTexts(view->rootObject()).contains(QStringLiteral("Settings")));
}

TEST_F(FocusIslandViewTest, AnIslandOpenedBeforeItsLateControlsLoadStartsAtPip)
{
    // Opened in the moment between the start and the late controls' arrival (a second launch,
    // the shortcut), the island builds Pip's button at once: it is the first control, as always.
    drawnBefore = false;
    motion.setReduce(true);
    for (const bool renderedFirst : {true, false}) {
        SCOPED_TRACE(renderedFirst ? "opened after the first picture" : "opened before it");
        view.reset();
        viewModel.reset();
        model.islandState().setIslandExpanded(!renderedFirst);
        render();
        model.islandState().setIslandExpanded(true);
        render();
        QQuickItem *first = view->rootObject()->nextItemInFocusChain(true);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->objectName(), QStringLiteral("pipButton"));
        EXPECT_FALSE(viewModel->controlsLoaded()) << "the host's late load is still to come";
    }
}

TEST_F(FocusIslandViewTest, AClickOnPipOpensTheIslandBeforeAndAfterItsButtonIsBuilt)
{
    // A click at the start, before the host's late load builds the button, is not lost.
    drawnBefore = false;
    for (const bool built : {false, true}) {
        SCOPED_TRACE(built ? "with the button" : "before the button");
        view.reset();
        viewModel.reset();
        toggles = 0;
        render();
        if (built) {
            viewModel->setControlsLoaded();
            ASSERT_TRUE(testsupport::waitFor(
                [&] { return view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pipButton")) != nullptr; }));
        }
        const auto *pip = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("islandPip"));
        ASSERT_TRUE(pip);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, pip->mapToScene(pip->boundingRect().center()).toPoint());
        EXPECT_EQ(toggles, 1);
    }
}

TEST_F(FocusIslandViewTest, TheOpenedContentIsBuiltAgainEachTimeTheIslandOpens)
{
    motion.setReduce(true);
    model.islandState().setIslandExpanded(true);
    render();
    auto *content = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("expandedContent"));
    ASSERT_TRUE(content);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        model.islandState().setIslandExpanded(false);
        ASSERT_TRUE(testsupport::waitFor([&] { return !content->isVisible(); }));
        EXPECT_FALSE(shownTexts(view->rootObject()).contains(QStringLiteral("Settings")));
        model.islandState().setIslandExpanded(true);
        render();
        EXPECT_TRUE(testsupport::waitFor([&] { return shownTexts(view->rootObject()).contains(QStringLiteral("Settings")); }));
    }
}

TEST_F(FocusIslandViewTest, ExpandedSessionShowsTheRunningViewAndEndsIt)
{
    motion.setReduce(true);
    storeRunningSession(1500, true, editor, QStringLiteral("Write the report"));
    model.refresh();
    model.islandState().setIslandExpanded(true);
    render();
    const QStringList texts = shownTexts(view->rootObject());
    for (const char *expected : {"Write the report", "Stops automatically when time is up", "25:00", "Focused",
                                 "Drift", "Interruptions", "End session", "Insights", "Quit"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(texts.contains(QStringLiteral("Update available")));

    auto *end = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("endSession"));
    ASSERT_TRUE(end);
    const QPointF centre = end->mapToScene(QPointF(end->width() / 2, end->height() / 2));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    EXPECT_EQ(ends, 1);
}

// The island by keyboard alone: from its first control Tab goes through every control in reading
// order, back to the first; Return presses the focused one.
TEST_F(FocusIslandViewTest, TabWalksTheRunningIslandAndReturnPressesTheFocus)
{
    motion.setReduce(true);
    storeRunningSession(1500, true, editor, QStringLiteral("Write the report"));
    model.refresh();
    model.islandState().setIslandExpanded(true);
    render();
    QQuickItem *root = view->contentItem();
    QQuickItem *first = root->nextItemInFocusChain(true);
    ASSERT_TRUE(first);
    first->forceActiveFocus(Qt::TabFocusReason);

    QStringList order;
    for (int press = 0; press < 40; ++press) {
        QQuickItem *focused = view->activeFocusItem();
        ASSERT_TRUE(focused);
        // Offscreen has no accessibility backend, so Qt reports it off again at once: turning it
        // on names the controls made since, as it does when a screen reader connects.
        QAccessible::setActive(true);
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(focused);
        ASSERT_TRUE(element) << focused->metaObject()->className();
        const QString name = element->text(QAccessible::Name);
        if (!order.isEmpty() && focused == first)
            break;
        order += name;
        QTest::keyClick(view.get(), Qt::Key_Tab);
    }
    const QStringList expected{"Open or close session planner", "Close", "End session", "Insights", "Settings", "Quit"};
    qsizetype from = 0;
    for (const QString &name : expected) {
        from = order.indexOf(name, from);
        EXPECT_GE(from, 0) << name.toStdString() << " not in order in " << order.join(u'|').toStdString();
    }
    EXPECT_EQ(order.first(), expected.first());
    EXPECT_EQ(order.value(1), QStringLiteral("Close"));

    auto *end = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("endSession"));
    ASSERT_TRUE(end);
    end->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(ends, 1);
}

TEST_F(FocusIslandViewTest, ExpandedSessionShowsTheDaysCargoAboveTheRunningView)
{
    motion.setReduce(true);
    const focuskit::Session finished = storeRunningSession(1800, true);
    storeActivity(editor, clock, clock + 1800);
    clock += 1800;
    database.endSession(finished.id, clock, focuskit::SessionEndReason::completed, calendar, 0);
    std::vector<QString> opened;
    actions.onOpenCargoSession = [&](const focuskit::Session &session) { opened.push_back(session.id); };
    const focuskit::Session running = storeRunningSession(1500, true);
    model.refresh();
    cargo.reload(running);
    model.islandState().setIslandExpanded(true);
    const QImage image = render();

    auto *card = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("islandCargo"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_GT(card->implicitHeight(), 0);
    EXPECT_EQ(card->height(), card->implicitHeight()) << "kept at its own height";
    auto *end = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("endSession"));
    ASSERT_TRUE(end);
    EXPECT_LT(card->mapToScene({0, card->height()}).y(), end->mapToScene({0, 0}).y());
    // the whole expanded content fits in the island
    EXPECT_LE(end->mapToScene({0, end->height()}).y(), island().bottom());
    EXPECT_FALSE(card->findChild<QQuickItem *>(QStringLiteral("dateButton"))->isVisible()) << "narrow layout";

    // the finished session's cube, slot 1 of the 400 × 162 picture, opens its report
    auto *scene = card->findChild<QQuickItem *>(QStringLiteral("scene"));
    ASSERT_TRUE(scene);
    const QRectF picture = scene->property("picture").toRectF();
    const QPointF cube = scene->mapToScene(picture.topLeft() + QPointF(104 + 11, 76 + 12) * picture.width() / 400);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, cube.toPoint());
    EXPECT_EQ(opened, std::vector<QString>{finished.id});
}

// 1920 × 1080 at 200 % with a 24 px top panel and a 40 px bottom one: 476 logical pixels between
// them, less than the expanded island wants. The island ends above the bottom panel, the day's
// cargo scrolls, and "End session" and the utility bar stay whole inside the island.
TEST_F(FocusIslandViewTest, ExpandedSessionFitsASmallScaledScreen)
{
    window.reading->frame = {0, 0, 960, 540};
    window.reading->availableGeometry = {0, 24, 960, 476};
    motion.setReduce(true);
    const focuskit::Session running = storeRunningSession(1500, true);
    model.refresh();
    cargo.reload(running);
    model.islandState().setIslandExpanded(true);
    render();

    EXPECT_LE(island().bottom(), 500 - IslandLayout::bottomMargin);
    EXPECT_LE(panel.placement()->frame.bottom() + 1, 500);
    auto *scroller = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("islandCargoScroller"));
    ASSERT_TRUE(scroller);
    EXPECT_TRUE(scroller->property("interactive").toBool())
        << "the cargo gave up height and scrolls: " << scroller->height() << " of "
        << scroller->property("contentHeight").toDouble() << ", island " << island().height();
    QQuickItem *quit = nullptr;
    for (QQuickItem *item : view->rootObject()->findChildren<QQuickItem *>())
        if (item->property("title").toString() == QLatin1String("Quit"))
            quit = item;
    for (QQuickItem *item : {view->rootObject()->findChild<QQuickItem *>(QStringLiteral("endSession")), quit}) {
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->property("text").toString().toStdString() + item->property("title").toString().toStdString());
        const QRectF shown = item->mapRectToScene(item->boundingRect());
        EXPECT_TRUE(island().contains(shown)) << shown.y() << " " << shown.bottom() << " " << island().bottom();
        EXPECT_GE(shown.top(), scroller->mapRectToScene(scroller->boundingRect()).bottom()) << "below the cargo";
    }
}

// The close button sits in the header's right corner, under the ear: a tooltip centred on it
// reached past the island's outline, where the window's shape cuts it off without a compositor.
TEST_F(FocusIslandViewTest, TheCloseButtonsToolTipStaysInsideTheIsland)
{
    motion.setReduce(true);
    model.islandState().setIslandExpanded(true);
    render();
    auto *close = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("closeIsland"));
    ASSERT_TRUE(close);
    QTest::mouseMove(view.get(), close->mapToScene(close->boundingRect().center()).toPoint());
    QObject *tip = nullptr;
    ASSERT_TRUE(testsupport::waitFor([&] {
        for (QObject *object : close->findChildren<QObject *>())
            if (auto *built = object->property("toolTip").value<QObject *>(); built && built->property("opened").toBool())
                tip = built;
        return tip != nullptr;
    }));
    auto *drawn = tip->property("background").value<QQuickItem *>();
    ASSERT_TRUE(drawn);
    const QRectF shown = drawn->mapRectToScene(drawn->boundingRect());
    const QPainterPath outline = IslandShape::outline(island(), viewModel->cornerRadius(), IslandShape::ear);
    EXPECT_TRUE(outline.contains(shown)) << "tooltip " << shown.left() << ".." << shown.right() << " x " << shown.top()
                                         << ".." << shown.bottom() << ", island " << island().left() << ".."
                                         << island().right();
}
