#include "tests/Screens/DashboardScreens.h"

#include "App/Dashboard/DashboardPresenter.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Screens/QmlWindow.h"
#include "tests/Screens/ScreenContext.h"

#include <QQuickItem>

namespace quillmark::screens {

namespace {

using Range = focuskit::DashboardSnapshot::Range;

/** A window of the factory over a model of its own at `range`. */
std::unique_ptr<QuickWindowHandle> dashboardAt(ScreenContext &context, Range range, bool compact = false)
{
    auto *model = new DashboardModel(context.database, context.calendar);
    if (range != model->range())
        model->setRange(range);
    waitForLoad(*model);
    std::unique_ptr<WindowHandle> window = compact ? context.windows().openCompactDashboard(*model, {})
                                                   : context.windows().openDashboard(*model, {});
    auto handle = std::unique_ptr<QuickWindowHandle>(static_cast<QuickWindowHandle *>(window.release()));
    model->setParent(&handle->window()); // after the presenter, so it goes after it
    return handle;
}

/** A database of its own whose goals cannot be read. */
focuskit::AppDatabase &brokenDatabase()
{
    static focuskit::AppDatabase broken(focuskit::DatabaseLocation::inMemory(), [] { return demo::demoNow(); });
    static const bool dropped = [] {
        broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS work_target")); });
        broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS goal")); });
        return true;
    }();
    (void)dropped;
    return broken;
}

/** The page alone over a failing model, held in its loading or error state. */
std::unique_ptr<QuickWindowHandle> heldDashboard(ScreenContext &context, bool loading)
{
    auto *model = new DashboardModel(brokenDatabase(), context.calendar);
    waitForLoad(*model);
    if (loading)
        model->setLastError(std::nullopt);
    auto *presenter = new DashboardPresenter(*model, {});
    std::unique_ptr<QQuickWindow> window = createQmlWindow(
        context.engine, QStringLiteral("qrc:/screens/DashboardScreen.qml"),
        {{QStringLiteral("presenter"), QVariant::fromValue(presenter)}});
    presenter->setParent(window.get());
    model->setParent(window.get());
    return std::make_unique<QuickWindowHandle>(std::move(window));
}

} // namespace

std::unique_ptr<QuickWindowHandle> openDashboardWeek(ScreenContext &context)
{
    return dashboardAt(context, Range::week);
}

std::unique_ptr<QuickWindowHandle> openDashboardQuarter(ScreenContext &context)
{
    return dashboardAt(context, Range::quarter);
}

std::unique_ptr<QuickWindowHandle> openDashboardSwitched(ScreenContext &context)
{
    auto handle = dashboardAt(context, Range::month);
    QQuickWindow &window = handle->window();
    drawWhole(window, QSize(960, 1500)); // down to the focus patterns
    showExposed(window);
    auto *model = window.findChild<DashboardModel *>();
    // a user's back and forth: each switch is laid out before the next
    for (Range range : {Range::quarter, Range::month, Range::quarter}) {
        model->setRange(range);
        waitForLoad(*model);
        (void)window.grabWindow();
    }
    return handle;
}

std::unique_ptr<QuickWindowHandle> openDashboardLower(ScreenContext &context)
{
    auto handle = dashboardAt(context, Range::month);
    scrollToEnd(handle->window(), "dashboardScroller");
    return handle;
}

std::unique_ptr<QuickWindowHandle> openDashboardLoading(ScreenContext &context)
{
    return heldDashboard(context, true);
}

std::unique_ptr<QuickWindowHandle> openDashboardError(ScreenContext &context)
{
    return heldDashboard(context, false);
}

std::unique_ptr<QuickWindowHandle> openCompactDashboardMenu(ScreenContext &context)
{
    auto handle = dashboardAt(context, Range::month, true);
    QQuickWindow &window = handle->window();
    showExposed(window);
    if (auto *button = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("rangeMenuButton")))
        QMetaObject::invokeMethod(button, "clicked");
    return handle;
}

std::unique_ptr<QuickWindowHandle> openCompactDashboardLower(ScreenContext &context)
{
    auto handle = dashboardAt(context, Range::month, true);
    if (auto *page = handle->window().contentItem()->childItems().value(0))
        page->setProperty("goalsExpanded", true);
    scrollToEnd(handle->window(), "compactScroller");
    return handle;
}

} // namespace quillmark::screens
