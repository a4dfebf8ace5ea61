#include "tests/Screens/CargoScreens.h"

#include "App/Shell/DailyShipModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Connection.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Screens/QmlWindow.h"

#include <QMetaObject>

namespace quillmark::screens {

namespace {

constexpr double day = 86400;

/** The cargo window over a model of the demo database that the window owns, on `shownDay`
    (now for today). */
std::unique_ptr<QuickWindowHandle> cargoWindow(ScreenContext &context, focuskit::AppDatabase &database,
                                          std::optional<double> shownDay = std::nullopt,
                                          const char *openPopup = nullptr)
{
    auto *model = new DailyShipModel(database, demo::demoCalendar());
    if (shownDay)
        model->select(*shownDay);
    model->reload(&database == &context.database
                      ? database.focusSnapshot(demo::demoNow(), demo::demoCalendar()).session
                      : std::nullopt);
    std::unique_ptr<QQuickWindow> window = createQmlWindow(
        context.engine, QStringLiteral("qrc:/screens/CargoScreen.qml"),
        {{QStringLiteral("model"), QVariant::fromValue(model)}, {QStringLiteral("onlyWide"), openPopup != nullptr}});
    model->setParent(window.get());
    if (openPopup) {
        if (QObject *popup = window->findChild<QObject *>(QString::fromLatin1(openPopup)))
            QMetaObject::invokeMethod(popup, "open");
    }
    return std::make_unique<QuickWindowHandle>(std::move(window));
}

} // namespace

std::unique_ptr<QuickWindowHandle> openCargoToday(ScreenContext &context)
{
    return cargoWindow(context, context.database);
}

std::unique_ptr<QuickWindowHandle> openCargoEmptyDay(ScreenContext &context)
{
    return cargoWindow(context, context.database, demo::demoNow() - 200 * day); // before the demo's history
}

std::unique_ptr<QuickWindowHandle> openCargoFullDay(ScreenContext &context)
{
    const QDate today = focuskit::CalendarDay::dateOf(demo::demoNow(), demo::demoCalendar());
    return cargoWindow(context, context.database,
                       demo::demoBusyDay(today).startOfDay(demo::demoCalendar().timeZone).toSecsSinceEpoch());
}

std::unique_ptr<QuickWindowHandle> openCargoError(ScreenContext &context)
{
    // a database of its own whose sessions cannot be read
    static focuskit::AppDatabase broken(focuskit::DatabaseLocation::inMemory(), [] { return demo::demoNow(); });
    broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS session_target")); });
    broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS focus_run")); });
    broken.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TABLE IF EXISTS session")); });
    return cargoWindow(context, broken);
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
