#include "tests/Screens/CargoScreens.h"

#include "App/Shell/Models/DailyShipModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Screens/QmlWindow.h"

#include <QMetaObject>

namespace quillmark::screens {

namespace {

constexpr double day = 86400;

/** Wide as the compact dashboard shows the card, narrow as the island does. */
enum class Layout { wide, narrow };

/** The cargo window over a model of the demo database that the window owns, on `shownDay`
    (now for today), with the card in one layout. */
std::unique_ptr<QuickWindowHandle> cargoWindow(ScreenContext &context, focuskit::AppDatabase &database,
                                          std::optional<double> shownDay = std::nullopt,
                                          const char *openPopup = nullptr, Layout layout = Layout::wide)
{
    auto *model = new DailyShipModel(database, demo::demoCalendar());
    if (shownDay)
        model->select(*shownDay);
    model->reload(&database == &context.database
                      ? database.focusSnapshot(demo::demoNow(), demo::demoCalendar()).session
                      : std::nullopt);
    std::unique_ptr<QQuickWindow> window = createQmlWindow(
        context.engine, QStringLiteral("qrc:/screens/CargoScreen.qml"),
        {{QStringLiteral("model"), QVariant::fromValue(model)}, {QStringLiteral("narrow"), layout == Layout::narrow},
         {QStringLiteral("showsPopup"), openPopup != nullptr}});
    model->setParent(window.get());
    if (openPopup) {
        if (QObject *popup = window->findChild<QObject *>(QString::fromLatin1(openPopup)))
            QMetaObject::invokeMethod(popup, "open");
    }
    return std::make_unique<QuickWindowHandle>(std::move(window));
}

double busyDay()
{
    const QDate today = focuskit::CalendarDay::dateOf(demo::demoNow(), demo::demoCalendar());
    return demo::demoBusyDay(today).startOfDay(demo::demoCalendar().timeZone).toSecsSinceEpoch();
}

std::unique_ptr<QuickWindowHandle> cargoErrorWindow(ScreenContext &context, Layout layout)
{
    // a database of its own whose sessions cannot be read
    static focuskit::AppDatabase broken(focuskit::DatabaseLocation::inMemory(), [] { return demo::demoNow(); });
    broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS session_target")); });
    broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS focus_run")); });
    broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS session")); });
    return cargoWindow(context, broken, std::nullopt, nullptr, layout);
}

// before the demo's history
constexpr double emptyDayBack = 200 * day;

} // namespace

std::unique_ptr<QuickWindowHandle> openCargoToday(ScreenContext &context)
{
    return cargoWindow(context, context.database);
}

std::unique_ptr<QuickWindowHandle> openCargoEmptyDay(ScreenContext &context)
{
    return cargoWindow(context, context.database, demo::demoNow() - emptyDayBack);
}

std::unique_ptr<QuickWindowHandle> openCargoFullDay(ScreenContext &context)
{
    return cargoWindow(context, context.database, busyDay());
}

std::unique_ptr<QuickWindowHandle> openCargoError(ScreenContext &context)
{
    return cargoErrorWindow(context, Layout::wide);
}

std::unique_ptr<QuickWindowHandle> openCargoNarrowEmptyDay(ScreenContext &context)
{
    return cargoWindow(context, context.database, demo::demoNow() - emptyDayBack, nullptr, Layout::narrow);
}

std::unique_ptr<QuickWindowHandle> openCargoNarrowFullDay(ScreenContext &context)
{
    return cargoWindow(context, context.database, busyDay(), nullptr, Layout::narrow);
}

std::unique_ptr<QuickWindowHandle> openCargoNarrowError(ScreenContext &context)
{
    return cargoErrorWindow(context, Layout::narrow);
}

std::unique_ptr<QuickWindowHandle> openCargoCalendar(ScreenContext &context)
{
    return cargoWindow(context, context.database, std::nullopt, "calendarPopup");
}

std::unique_ptr<QuickWindowHandle> openCargoDayList(ScreenContext &context)
{
    return cargoWindow(context, context.database, demo::demoNow() - day, "dayListPopup");
}

std::unique_ptr<QuickWindowHandle> openCargoTodayList(ScreenContext &context)
{
    return cargoWindow(context, context.database, std::nullopt, "dayListPopup");
}

} // namespace quillmark::screens
