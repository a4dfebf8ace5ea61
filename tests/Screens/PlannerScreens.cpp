#include "tests/Screens/PlannerScreens.h"

#include "App/Planner/IslandWorkPickerModel.h"
#include "App/Planner/PlannerContext.h"
#include "App/Planner/PlannerModel.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Main/QuickWindowFactory.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Base/Uuid.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Screens/QmlWindow.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace quillmark::screens {

namespace {

using focuskit::TargetKind;
using focuskit::WorkTarget;

WorkTarget app(const QString &bundleId)
{
    return {focuskit::Uuid::newText(), QString(), TargetKind::app, bundleId, std::nullopt, std::nullopt, 0};
}

WorkTarget site(const QString &host, std::optional<QString> path = std::nullopt)
{
    return {focuskit::Uuid::newText(), QString(), TargetKind::site, std::nullopt, host, std::move(path), 0};
}

const QList<InstalledApp> installed{
    {"org.gnome.Calendar", "Calendar"}, {"chromium", "Chromium"},          {"org.example.Editor", "Code Editor"},
    {"firefox-esr", "Firefox ESR"},     {"org.gnome.Nautilus", "Files"},   {"org.example.Notes", "Notes"},
    {"org.example.Terminal", "Terminal"}, {"org.example.Writer", "Writer"},
};

// A planner of its own over an empty database of its own (nothing runs), with the demo day's
// cargo; a child of its window, so it goes with it.
class PlannerParts : public QObject
{
public:
    PlannerParts(ScreenContext &screen, WorkPickerSources sources)
        : settings(m_folder.filePath(QStringLiteral("Quillmark.ini")))
        , focus({database, settings, [](const QString &) { return std::nullopt; }, demo::demoCalendar()})
        , cargo(screen.database, demo::demoCalendar())
        , context({focus, settings, &cargo, std::move(sources), {}, {}, {}})
    {
        cargo.reload(screen.database.focusSnapshot(demo::demoNow(), demo::demoCalendar()).session);
    }

    focuskit::AppDatabase database{focuskit::DatabaseLocation::inMemory(), [] { return demo::demoNow(); }};

private:
    QTemporaryDir m_folder;

public:
    Settings settings;
    FocusModel focus;
    DailyShipModel cargo;
    PlannerContext context;
};

/** The fixed apps' sources, listing `apps`. */
WorkPickerSources listing(QList<InstalledApp> apps)
{
    return {[apps] { return apps; },
            [](const QString &id) -> std::optional<QString> {
                for (const InstalledApp &app : installed)
                    if (app.bundleId == id)
                        return app.name;
                return std::nullopt;
            },
            [](const QString &id) { return id == "firefox-esr" || id == "chromium"; }, [] { return demo::demoNow(); }};
}

struct Setup {
    std::vector<WorkTarget> defaults;
    /** None: the context's apps. */
    std::optional<QList<InstalledApp>> apps = installed;
    std::function<void(PlannerParts &, PlannerModel &)> arrange = {};
};

std::unique_ptr<QuickWindowHandle> plannerWindow(ScreenContext &screen, Setup setup)
{
    auto parts = std::make_unique<PlannerParts>(screen, setup.apps ? listing(*setup.apps) : screen.workPickerSources());
    parts->database.replaceDefaultWorkList(setup.defaults);
    std::unique_ptr<QQuickWindow> window =
        createQmlWindow(screen.engine, QStringLiteral("qrc:/screens/PlannerScreen.qml"),
                        {{QStringLiteral("context"), QVariant::fromValue(&parts->context)}});
    PlannerModel *planner = window->findChild<QObject *>(QStringLiteral("planner"))->property("planner").value<PlannerModel *>();
    if (setup.arrange)
        setup.arrange(*parts, *planner);
    parts.release()->setParent(window.get());
    return std::make_unique<QuickWindowHandle>(std::move(window));
}

std::vector<WorkTarget> workList()
{
    return {app("org.example.Editor"), app("firefox-esr"), app("org.example.Gone"), site("github.com"),
            site("docs.example.com", "/guide")};
}

void openPicker(PlannerModel &planner, const QString &tab, bool loaded)
{
    planner.openPicker(tab);
    if (loaded)
        planner.picker()->loadAppsNow();
}

} // namespace

std::unique_ptr<QuickWindowHandle> openPlannerDefaults(ScreenContext &context)
{
    return plannerWindow(context, {workList()});
}

std::unique_ptr<QuickWindowHandle> openPlannerEmpty(ScreenContext &context)
{
    return plannerWindow(context, {});
}

std::unique_ptr<QuickWindowHandle> openPlannerCustomInvalid(ScreenContext &context)
{
    return plannerWindow(context, {workList(), installed, [](PlannerParts &, PlannerModel &planner) {
                                       planner.rules()->removeById(planner.rules()->rules().front().id);
                                       planner.setCustomDuration(true);
                                       planner.setCustomMinutes(QStringLiteral("721"));
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPlannerStartError(ScreenContext &context)
{
    return plannerWindow(context, {{app("org.example.Editor")}, installed, [](PlannerParts &parts, PlannerModel &planner) {
                                       // the list cannot be saved: its table is gone
                                       parts.database.write([](focuskit::Connection &db) {
                                           db.execute(QStringLiteral("DROP TABLE default_work_target"));
                                       });
                                       planner.rules()->setRules({app("org.example.Editor"), site("github.com")});
                                       planner.saveDefaults();
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPlannerStarting(ScreenContext &context)
{
    return plannerWindow(context, {workList(), installed, [](PlannerParts &, PlannerModel &planner) {
                                       planner.selectPreset(25);
                                       planner.start();
                                       // held where the start was pressed and nothing is written yet:
                                       // the write waits for the next turn of the event loop
                                       QCoreApplication::removePostedEvents(&planner, QEvent::MetaCall);
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPickerAppsLoading(ScreenContext &context)
{
    return plannerWindow(context, {workList(), installed, [](PlannerParts &, PlannerModel &planner) {
                                       openPicker(planner, "Apps", false);
                                       // held before the apps are read: neither the first frame nor
                                       // the fallback after it comes
                                       IslandWorkPickerModel *picker = planner.picker();
                                       for (QWindow *window : QGuiApplication::topLevelWindows()) {
                                           if (auto *quick = qobject_cast<QQuickWindow *>(window))
                                               QObject::disconnect(quick, &QQuickWindow::frameSwapped, picker, nullptr);
                                       }
                                       if (auto *fallback = picker->findChild<QTimer *>(QStringLiteral("appsLoadFallback")))
                                           fallback->stop();
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPickerApps(ScreenContext &context)
{
    return plannerWindow(context, {workList(), installed,
                                   [](PlannerParts &, PlannerModel &planner) { openPicker(planner, "Apps", true); }});
}

std::unique_ptr<QuickWindowHandle> openPickerAppsEmpty(ScreenContext &context)
{
    return plannerWindow(context, {{}, QList<InstalledApp>{}, [](PlannerParts &, PlannerModel &planner) {
                                       openPicker(planner, "Apps", true);
                                       planner.picker()->setSearch(QStringLiteral("zzz"));
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPickerSelectedOnly(ScreenContext &context)
{
    return plannerWindow(context, {workList(), installed, [](PlannerParts &, PlannerModel &planner) {
                                       openPicker(planner, "Apps", true);
                                       planner.picker()->setSelectedOnly(true);
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPickerWebsites(ScreenContext &context)
{
    return plannerWindow(context, {workList(), installed, [](PlannerParts &, PlannerModel &planner) {
                                       openPicker(planner, "Websites", true);
                                       planner.picker()->setSite(QStringLiteral("https://www.example.org/docs"));
                                       planner.picker()->addWebsite();
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPickerWebsitesError(ScreenContext &context)
{
    return plannerWindow(context, {workList(), installed, [](PlannerParts &, PlannerModel &planner) {
                                       openPicker(planner, "Websites", true);
                                       planner.picker()->setSite(QStringLiteral("example.com:8080"));
                                       planner.picker()->addWebsite();
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPickerWebsitesLong(ScreenContext &context)
{
    // the longest host a name can have: the confirmation and the chip keep to the picker's width
    return plannerWindow(context, {workList(), installed, [](PlannerParts &, PlannerModel &planner) {
                                       openPicker(planner, "Websites", true);
                                       QStringList labels;
                                       for (const char letter : {'a', 'b', 'c'})
                                           labels.append(QString(63, QLatin1Char(letter)));
                                       labels.append(QStringLiteral("example"));
                                       planner.picker()->setSite(labels.join(QLatin1Char('.')));
                                       planner.picker()->addWebsite();
                                   }});
}

std::unique_ptr<QuickWindowHandle> openPlannerWindow(ScreenContext &context)
{
    auto parts = std::make_unique<PlannerParts>(context, listing(installed));
    parts->database.replaceDefaultWorkList(workList());
    std::unique_ptr<WindowHandle> handle =
        context.windows().openPlanner(parts->focus, parts->settings, parts->cargo, {});
    auto *window = static_cast<QuickWindowHandle *>(handle.release());
    if (window)
        parts.release()->setParent(window);
    return std::unique_ptr<QuickWindowHandle>(window);
}

std::unique_ptr<QuickWindowHandle> openPlannerOverStoredList(ScreenContext &context)
{
    return plannerWindow(context, {context.database.defaultWorkList(), std::nullopt});
}

std::unique_ptr<QuickWindowHandle> openPickerAppsOverStoredList(ScreenContext &context)
{
    return plannerWindow(context, {context.database.defaultWorkList(), std::nullopt,
                                   [](PlannerParts &, PlannerModel &planner) { openPicker(planner, "Apps", true); }});
}

std::unique_ptr<QuickWindowHandle> openPickerWebsitesEmpty(ScreenContext &context)
{
    return plannerWindow(context, {{}, installed,
                                   [](PlannerParts &, PlannerModel &planner) { openPicker(planner, "Websites", true); }});
}

} // namespace quillmark::screens
