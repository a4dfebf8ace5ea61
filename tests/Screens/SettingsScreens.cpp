#include "tests/Screens/SettingsScreens.h"

#include "App/Settings/SettingsDataActionsModel.h"
#include "App/Settings/SettingsViewModel.h"
#include "App/Settings/SettingsWorkAppsModel.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "tests/App/Fakes/FakeBrowserAccessibility.h"
#include "tests/App/Support/Waits.h"
#include "tests/Screens/QmlWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

namespace quillmark::screens {

namespace {

enum class Coordinator { present, absent };

std::unique_ptr<QuickWindowHandle> openOn(ScreenContext &context, const char *section, int style,
                                          Coordinator coordinator = Coordinator::present)
{
    context.settings().setWidgetStyle(style);
    FocusCoordinator *shared = coordinator == Coordinator::present ? &context.coordinator() : nullptr;
    auto window = context.windows().openSettings(
        {context.settings(), context.app(), context.launchAtLogin(), [shared] { return shared; }, {},
         QStringLiteral("quillmark.example"), QStringLiteral("1.4"), QStringLiteral("212"),
         context.workPickerSources()});
    if (window) {
        if (auto *model = window->findChild<SettingsViewModel *>())
            model->setSection(QString::fromLatin1(section));
    }
    return window;
}

enum class Browsers { some, none };

/** Applications folders of our own, so the browser rows do not depend on this machine. */
QString browserFolder(Browsers browsers, const QByteArray &firefoxName)
{
    static const QTemporaryDir root;
    const QString folder = root.filePath(browsers == Browsers::some ? QStringLiteral("some-%1").arg(qHash(firefoxName))
                                                                    : QStringLiteral("none"));
    const QString applications = folder + QStringLiteral("/applications");
    if (!QDir(applications).exists()) {
        QDir().mkpath(applications);
        if (browsers == Browsers::some) {
            for (const auto &[id, name] : {std::pair<const char *, QByteArray>{"firefox-esr", firefoxName},
                                           {"chromium", "Chromium"}, {"google-chrome", "Google Chrome"}}) {
                QFile entry(applications + QLatin1Char('/') + QLatin1String(id) + QStringLiteral(".desktop"));
                if (entry.open(QIODevice::WriteOnly))
                    entry.write("[Desktop Entry]\nType=Application\nName=" + name
                                + "\nExec=/bin/true %u\nMimeType=x-scheme-handler/https;\n");
            }
        }
    }
    return folder;
}

/** Privacy over the given browsers: one connected, one declined, one never asked. The pane reads
    them once, when it is shown. */
std::unique_ptr<QuickWindowHandle> openPrivacy(ScreenContext &context, int style, Browsers browsers,
                                               std::optional<QString> trackingUnavailable = std::nullopt)
{
    context.consents().setConsent(QStringLiteral("firefox-esr"), BrowserConsentStore::Consent::granted);
    context.consents().setConsent(QStringLiteral("google-chrome"), BrowserConsentStore::Consent::declined);
    context.accessibility().enabled = true;
    context.accessibility().reachable = {QStringLiteral("firefox-esr")};
    context.setTrackingUnavailableReason(std::move(trackingUnavailable));
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", browserFolder(browsers, context.names.firefoxName).toLocal8Bit());
    auto window = openOn(context, "privacy", style);
    QCoreApplication::processEvents();
    if (wasSet)
        qputenv("XDG_DATA_DIRS", saved);
    else
        qunsetenv("XDG_DATA_DIRS");
    context.setTrackingUnavailableReason(std::nullopt);
    return window;
}

/** The Privacy pane's delete model, once the pane exists. */
SettingsDataActionsModel *dataActions(QuickWindowHandle &window)
{
    QCoreApplication::processEvents();
    return window.window().findChild<SettingsDataActionsModel *>();
}

/** A database of its own for each delete outcome, so the demo history stays for later screens. */
const focuskit::DatabaseLocation &freshLocation()
{
    static const focuskit::DatabaseLocation location = focuskit::DatabaseLocation::temporary(QStringLiteral("screens-delete"));
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(*location.path() + QLatin1String(suffix));
    return location;
}

struct DeleteScene
{
    explicit DeleteScene(QQmlEngine &engine, const focuskit::Calendar &calendar)
        : database(freshLocation())
        , context(engine, database, calendar)
    {
    }
    focuskit::AppDatabase database;
    ScreenContext context;
    std::optional<focuskit::Connection> reader;
};

std::unique_ptr<DeleteScene> &deleteScene()
{
    static std::unique_ptr<DeleteScene> scene;
    return scene;
}

enum class Outcome { confirming, deleted, eraseFails, compactionFails };

std::unique_ptr<QuickWindowHandle> openDelete(ScreenContext &context, Outcome outcome)
{
    deleteScene().reset();
    deleteScene() = std::make_unique<DeleteScene>(context.engine, context.calendar);
    DeleteScene &scene = *deleteScene();
    scene.database.write([](focuskit::Connection &db) {
        db.execute(QStringLiteral("INSERT OR REPLACE INTO score_day VALUES ('2024-01-01', 1, 60)"));
    });
    if (outcome == Outcome::eraseFails)
        scene.database.write([](focuskit::Connection &db) {
            db.execute(QStringLiteral("CREATE TRIGGER keep_scores BEFORE DELETE ON score_day "
                                      "BEGIN SELECT RAISE(ABORT, 'score days are kept'); END"));
        });
    if (outcome == Outcome::compactionFails) {
        scene.reader = focuskit::Connection::openFile(
            *focuskit::DatabaseLocation::temporary(QStringLiteral("screens-delete")).path());
        scene.reader->execute(QStringLiteral("BEGIN"));
        (void)scene.reader->scalar(QStringLiteral("SELECT count(*) FROM score_day"));
    }
    auto window = openOn(scene.context, "privacy", 0);
    if (!window)
        return nullptr;
    SettingsDataActionsModel *actions = dataActions(*window);
    if (!actions)
        return window;
    if (outcome == Outcome::confirming) {
        actions->setConfirming(true);
    } else {
        actions->deleteEverything();
        (void)testsupport::waitFor([actions] { return !actions->deleting(); });
    }
    scrollToEnd(window->window(), "paneArea"); // the outcome line sits below the fold
    return window;
}

/** The real Privacy pane whose coordinator is gone by the time Delete is pressed. */
std::unique_ptr<QuickWindowHandle> openDeleteWithoutCoordinator(ScreenContext &context)
{
    context.settings().setWidgetStyle(0);
    FocusCoordinator *shared = &context.coordinator();
    auto present = std::make_shared<bool>(true);
    auto window = context.windows().openSettings(
        {context.settings(), context.app(), context.launchAtLogin(),
         [shared, present] { return *present ? shared : nullptr; }, {}, {}, {}, {}, {}});
    if (!window)
        return nullptr;
    window->findChild<SettingsViewModel *>()->setSection(QStringLiteral("privacy"));
    *present = false;
    if (SettingsDataActionsModel *actions = dataActions(*window))
        actions->deleteEverything();
    scrollToEnd(window->window(), "paneArea");
    return window;
}

/** The work picker's window as "Choose apps" or "Add websites" opens it over the demo's
    default work list, its apps already read. */
std::unique_ptr<QuickWindowHandle> openWorkPicker(ScreenContext &context, const char *tab)
{
    auto *workApps = new SettingsWorkAppsModel(context.database, context.workPickerSources());
    workApps->load();
    workApps->openPicker(QString::fromLatin1(tab));
    workApps->picker()->loadAppsNow();
    std::unique_ptr<QQuickWindow> window =
        createQmlWindow(context.engine, QStringLiteral("qrc:/qt/qml/Quillmark/Settings/SettingsWorkPickerWindow.qml"),
                        {{QStringLiteral("picker"), QVariant::fromValue(workApps->picker())},
                         {QStringLiteral("fixedSize"), SettingsWorkAppsModel::pickerWindowSize()}});
    workApps->setParent(window.get());
    return std::make_unique<QuickWindowHandle>(std::move(window));
}

} // namespace

std::vector<Screen> settingsScreens()
{
    return {
        {"settings-general-light", [](ScreenContext &c) { return openOn(c, "general", 0); }},
        {"settings-general-dark", [](ScreenContext &c) { return openOn(c, "general", 1); }},
        {"settings-general-no-coordinator",
         [](ScreenContext &c) { return openOn(c, "general", 0, Coordinator::absent); }},
        {"settings-work-picker-apps", [](ScreenContext &c) { return openWorkPicker(c, "Apps"); }},
        {"settings-work-picker-websites", [](ScreenContext &c) { return openWorkPicker(c, "Websites"); }},
        {"settings-privacy-light", [](ScreenContext &c) { return openPrivacy(c, 0, Browsers::some); }},
        {"settings-privacy-dark", [](ScreenContext &c) { return openPrivacy(c, 1, Browsers::some); }},
        {"settings-privacy-dark-retention-menu",
         [](ScreenContext &c) {
             auto window = openPrivacy(c, 1, Browsers::some);
             if (window)
                 openPopupOf(window->window(), "retentionPicker");
             return window;
         }},
        {"settings-privacy-no-browsers-light", [](ScreenContext &c) { return openPrivacy(c, 0, Browsers::none); }},
        {"settings-privacy-no-browsers-dark", [](ScreenContext &c) { return openPrivacy(c, 1, Browsers::none); }},
        {"settings-privacy-tracking-unavailable",
         [](ScreenContext &c) {
             return openPrivacy(c, 0, Browsers::none,
                                QStringLiteral("Quillmark cannot see which window is in front (there is no X "
                                               "display, or this desktop does not tell), so it records "
                                               "nothing."));
         }},
        {"settings-privacy-placeholder",
         [](ScreenContext &c) { return openOn(c, "privacy", 0, Coordinator::absent); }},
        {"settings-appearance-light", [](ScreenContext &c) { return openOn(c, "appearance", 0); }},
        {"settings-appearance-dark", [](ScreenContext &c) { return openOn(c, "appearance", 1); }},
        {"settings-notifications-light", [](ScreenContext &c) { return openOn(c, "notifications", 0); }},
        {"settings-notifications-dark", [](ScreenContext &c) { return openOn(c, "notifications", 1); }},
        {"settings-about-light", [](ScreenContext &c) { return openOn(c, "about", 0); }},
        {"settings-about-dark", [](ScreenContext &c) { return openOn(c, "about", 1); }},
        {"settings-delete-confirmation", [](ScreenContext &c) { return openDelete(c, Outcome::confirming); }},
        {"settings-delete-done", [](ScreenContext &c) { return openDelete(c, Outcome::deleted); }},
        {"settings-delete-erase-failed", [](ScreenContext &c) { return openDelete(c, Outcome::eraseFails); }},
        {"settings-delete-not-compacted",
         [](ScreenContext &c) { return openDelete(c, Outcome::compactionFails); }},
        {"settings-delete-nothing-yet", openDeleteWithoutCoordinator},
    };
}

} // namespace quillmark::screens
