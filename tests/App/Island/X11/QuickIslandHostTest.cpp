#include "App/Island/QuickIslandHost.h"
#include "App/Planner/PlannerModel.h"
#include "tests/App/Support/InstalledIsland.h"
#include "tests/App/Support/IslandDesktop.h"
#include "tests/App/Support/RestingRect.h"
#include "tests/App/Support/Waits.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <xcb/xcb.h>

#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

constexpr int waitMs = 5000;

// The real island on a private display: its QML view in the unmanaged window, over a focus model
// on an in-memory database, with the coordinator's actions counted.
class QuickIslandHostTest : public IslandDesktop, protected InstalledIsland
{
protected:
    void SetUp() override
    {
        IslandDesktop::SetUp();
        ASSERT_TRUE(installIsland(DesktopSession::Kind::x11));
    }

    void TearDown() override
    {
        removeIsland();
        IslandDesktop::TearDown();
    }

    /** The visible item of the island whose text is `text`; null when none. The item tree is
        walked: repeated items have no QObject parent. */
    QQuickItem *shown(const QString &text) const { return shownIn(m_host->view()->rootObject(), text); }
    static QQuickItem *shownIn(QQuickItem *under, const QString &text)
    {
        for (QQuickItem *item : under->childItems()) {
            if (!item->isVisible())
                continue;
            if (item->property("text").toString() == text)
                return item;
            if (QQuickItem *found = shownIn(item, text))
                return found;
        }
        return nullptr;
    }

    void storeWorkList()
    {
        const auto target = [](const QString &id, focuskit::TargetKind kind, std::optional<QString> bundleId,
                               std::optional<QString> host) {
            return focuskit::WorkTarget{id, QString(), kind, std::move(bundleId), std::move(host), std::nullopt, 0};
        };
        m_database->replaceDefaultWorkList(
            {target("T-1", focuskit::TargetKind::app, QStringLiteral("code"), std::nullopt),
             target("T-2", focuskit::TargetKind::site, std::nullopt, QStringLiteral("github.com"))});
    }
};

} // namespace

TEST_F(QuickIslandHostTest, ShowsTheIslandAtTheTopCentreAndAClickOnPipToggles)
{
    QQuickView &view = *m_host->view();
    // 1280 wide screen without a notch: the frame of the 480 wide expanded island.
    EXPECT_EQ(view.geometry(), QRect(400, 0, 480, 602));
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));

    // Pip sits just left of the screen's middle, once the island came to its place.
    QQuickItem *island = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("island"));
    ASSERT_TRUE(island);
    const QRectF resting = restingRect(island);
    ASSERT_TRUE(resting.contains(QPoint(630, 12))) << resting.x() << "," << resting.width();
    // Pip's button, which draws nothing until it has the focus, is built once the island has drawn.
    ASSERT_TRUE(waitFor([&] { return view.rootObject()->findChild<QQuickItem *>(QStringLiteral("pipButton")) != nullptr; }))
        << "no button after the first frame";
    ASSERT_TRUE(click(QPoint(630, 12)));
    EXPECT_TRUE(waitFor([&] { return toggles == 1; }));
    EXPECT_EQ(activeWindow(), editor.windowId()) << "a click that does not expand takes no focus";
    // Beside the idle island the click passes through.
    ASSERT_TRUE(click(QPoint(700, 12)));
    EXPECT_TRUE(holdsFor([&] { return toggles == 1; }, 300)) << toggles;
}

TEST_F(QuickIslandHostTest, ExpandedIslandTakesTheKeyboardUntilEscapeAndGivesItBack)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));

    m_model->islandState().setIslandExpanded(true);
    m_host->layout();
    m_host->expand();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_host->view()->isActive(); }, waitMs));
    ASSERT_TRUE(m_display.xdotool({"key", "Escape"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return escapes == 1; }, waitMs));
    m_model->islandState().setIslandExpanded(false);
    m_host->collapse();
    m_host->layout();
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == editor.windowId(); }, waitMs));

    // A click on the desktop dismisses it; the keyboard goes where the window manager puts it.
    m_model->islandState().setIslandExpanded(true);
    m_host->layout();
    m_host->expand();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_host->view()->isActive(); }, waitMs));
    ASSERT_TRUE(click(QPoint(100, 700)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dismissals == 1; }, waitMs));
}

TEST_F(QuickIslandHostTest, KeysTypedIntoTheExpandedIslandReachThePlannersCustomMinutes)
{
    m_motion.setReduce(true); // the keys are the point here, not the opening
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));
    m_model->islandState().setIslandExpanded(true);
    m_host->layout();
    m_host->expand();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host->view()->isActive(); }, waitMs));

    QQuickItem *root = m_host->view()->rootObject();
    const auto restingCentre = [](QQuickItem *item) { return restingRect(item).center().toPoint(); };
    QQuickItem *chip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (chip = root->findChild<QQuickItem *>("customChip")) != nullptr; }, waitMs));
    ASSERT_TRUE(click(restingCentre(chip)));
    QQuickItem *input = root->findChild<QQuickItem *>("customMinutesField");
    ASSERT_TRUE(input);
    ASSERT_TRUE(QTest::qWaitFor([&] { return input->isVisible(); }, waitMs));
    auto *field = input->property("field").value<QQuickItem *>();
    ASSERT_TRUE(click(restingCentre(field))); // the planner scrolls the field into view
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, waitMs));
    ASSERT_TRUE(m_display.xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(m_display.xdotool({"type", "45"}));

    auto *planner = root->findChild<QQuickItem *>("plannerSlot")->property("item").value<QQuickItem *>()
                        ->property("planner").value<PlannerModel *>();
    ASSERT_TRUE(planner);
    EXPECT_TRUE(QTest::qWaitFor([&] { return planner->customMinutes() == "45"; }, waitMs))
        << qPrintable(planner->customMinutes());
    EXPECT_EQ(planner->duration(), 45);
}

TEST_F(QuickIslandHostTest, ThePlannerOverAStoredListOpensCleanlyWithItsRowsApart)
{
    // As onboarding leaves it: a stored default list, shown as "N selected" beside the title. The
    // fixture fails the test on a QML warning, such as a polish loop.
    storeWorkList();
    m_model->islandState().setIslandExpanded(true);
    m_host->layout();
    m_host->expand();
    QQuickItem *root = m_host->view()->rootObject();
    QQuickItem *chip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (chip = root->findChild<QQuickItem *>("customChip")) != nullptr; }, waitMs));
    (void)restingRect(root->findChild<QQuickItem *>(QStringLiteral("island"))); // the island grows to its size

    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    QQuickItem *title = shown(QStringLiteral("Allowed apps & sites"));
    QQuickItem *detail = shown(QStringLiteral("2 selected"));
    ASSERT_TRUE(title && detail);
    EXPECT_LE(sceneRect(title).right(), sceneRect(detail).left());

    // "Custom" gives the minutes field a row of its own below the chips.
    ASSERT_TRUE(QMetaObject::invokeMethod(chip, "clicked"));
    QQuickItem *field = root->findChild<QQuickItem *>("customMinutesField");
    ASSERT_TRUE(field);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->isVisible(); }, waitMs));
    (void)restingRect(field);
    QQuickItem *heading = shown(QStringLiteral("Duration"));
    ASSERT_TRUE(heading);
    EXPECT_GE(sceneRect(field).top(), sceneRect(chip).bottom());
    EXPECT_GE(sceneRect(field).top(), sceneRect(heading).bottom());
}

TEST_F(QuickIslandHostTest, AClickInThePlannerBringsTheKeyboardSoReturnStarts)
{
    // Opened from the keyboard, the island has it on Pip's button; a click on a duration takes no
    // keyboard of its own, and Return pressed Pip's button, closing the island.
    m_motion.setReduce(true);
    storeWorkList();
    m_model->islandState().setIslandExpanded(true);
    m_host->layout();
    m_host->expand();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host->view()->isActive(); }, waitMs));
    m_host->focusFirstControl();
    QQuickItem *preset = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (preset = shown(QStringLiteral("25m"))) != nullptr; }, waitMs));
    ASSERT_EQ(m_host->view()->activeFocusItem()->objectName(), QStringLiteral("pipButton"));

    ASSERT_TRUE(click(restingRect(preset).center().toPoint()));
    ASSERT_TRUE(m_display.xdotool({"key", "Return"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_model->session().has_value(); }, waitMs)) << "no session started";
    EXPECT_EQ(m_model->session()->plannedSeconds, 25 * 60);
    EXPECT_EQ(toggles, 0);
}

TEST_F(QuickIslandHostTest, AnEndThatClosesTheIslandMakesNoPlannerForItsFadingContent)
{
    // The end from the island closes it in the same turn, and its report opens after that: a
    // planner made for the content that fades out held the report's first frame back.
    const focuskit::WorkTarget editor{QStringLiteral("T-1"), QString(), focuskit::TargetKind::app,
                                      QStringLiteral("code"), std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(m_model->startSession(QStringLiteral("Write"), 25, true, std::nullopt, {editor}));
    m_model->islandState().setIslandExpanded(true);
    m_host->layout();
    m_host->expand();
    QQuickItem *root = m_host->view()->rootObject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(QStringLiteral("End session")) != nullptr; }, waitMs));
    auto *slot = root->findChild<QQuickItem *>(QStringLiteral("plannerSlot"));
    auto *content = root->findChild<QQuickItem *>(QStringLiteral("expandedContent"));
    ASSERT_TRUE(slot && content);
    QSignalSpy made(slot, SIGNAL(loaded()));

    ASSERT_TRUE(m_model->endSession(focuskit::SessionEndReason::endedEarly));
    m_model->islandState().setIslandExpanded(false);
    m_host->collapse();
    m_host->layout();
    EXPECT_TRUE(content->isVisible()) << "the content fades out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !content->isVisible(); }, waitMs));
    EXPECT_TRUE(made.isEmpty()) << "a planner was made for the fading content";

    m_model->islandState().setIslandExpanded(true);
    m_host->layout();
    m_host->expand();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(QStringLiteral("Focus session")) != nullptr; }, waitMs))
        << "opened again without a session, the island has its planner";
}

// The start loads the island's view on the engine's loader thread while it makes the rest; the
// island installed while that load is under way, or after it, must come up whole all the same.
class QuickIslandHostViewLoadTest : public IslandDesktop, protected InstalledIsland
{
protected:
    void TearDown() override
    {
        removeIsland();
        IslandDesktop::TearDown();
    }
};

TEST_F(QuickIslandHostViewLoadTest, AViewLoadStartedBeforeInstallGivesTheSameIsland)
{
    for (const ViewLoad load : {ViewLoad::underWay, ViewLoad::done}) {
        SCOPED_TRACE(load == ViewLoad::underWay ? "under way" : "done");
        ASSERT_TRUE(installIsland(DesktopSession::Kind::x11, load));
        QQuickView &view = *m_host->view();
        EXPECT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        QQuickItem *island = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("island"));
        ASSERT_TRUE(island);
        EXPECT_TRUE(restingRect(island).contains(QPoint(630, 12))) << "Pip is not in its place";
        // the opened island's parts still follow the first frame
        EXPECT_TRUE(waitFor([&] {
            return view.rootObject()->findChild<QQuickItem *>(QStringLiteral("pipButton")) != nullptr;
        })) << "no button after the first frame";
        removeIsland();
    }
}

TEST_F(QuickIslandHostTest, ObjectsAskedForAsynchronouslyAreMadeAtOnce)
{
    // The view would drive every window's asynchronous creations (a list's delegates beyond its
    // visible rows) from the island's frames; a window closed while one was under way left its
    // objects made for no one, about 30 KiB each time every window was opened and closed.
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nItem {}", QUrl());
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    EXPECT_TRUE(incubator.isReady()) << incubator.status();
    std::unique_ptr<QObject> made(incubator.object());
    EXPECT_TRUE(made);
}
