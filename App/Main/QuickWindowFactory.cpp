#include "App/Main/QuickWindowFactory.h"

#include "App/Dashboard/DashboardPresenter.h"
#include "App/Goals/GoalsWindowModel.h"
#include "App/Main/StartupModel.h"
#include "App/Onboarding/OnboardingFlowModel.h"
#include "App/Planner/PlannerContext.h"
#include "App/Platform/MotionPreference.h"
#include "App/Platform/X11/X11KeyboardReturn.h"
#include "App/Session/SessionReportModel.h"
#include "App/Shared/Keyboard/KeyboardFocus.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Theme/SettingsWindowStyle.h"
#include "App/Shared/Windows/BackgroundLoad.h"
#include "App/Shared/Windows/WindowFit.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Models/IslandState.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Shell/Windows/ViewActions.h"
#include "App/Tracking/PermissionsModel.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

Q_LOGGING_CATEGORY(lcMain, "quillmark.main")

namespace quillmark {

namespace {

const QString placeholderPage = QStringLiteral("qrc:/qt/qml/Quillmark/Main/PlaceholderPage.qml");
const QString dashboardPage = QStringLiteral("qrc:/qt/qml/Quillmark/Dashboard/DashboardView.qml");
const QString compactDashboardPage = QStringLiteral("qrc:/qt/qml/Quillmark/Dashboard/CompactDashboardView.qml");
const QString sessionReportPage = QStringLiteral("qrc:/qt/qml/Quillmark/Session/SessionSummaryView.qml");
const QString goalsPage = QStringLiteral("qrc:/qt/qml/Quillmark/Goals/GoalListView.qml");
const QString plannerPage = QStringLiteral("qrc:/qt/qml/Quillmark/Planner/PlannerWindowPage.qml");
const QString startupPage = QStringLiteral("qrc:/qt/qml/Quillmark/Main/StartupPage.qml");
const QString consentPromptPage = QStringLiteral("qrc:/qt/qml/Quillmark/Main/ConsentPromptPage.qml");
const QString settingsPage = QStringLiteral("qrc:/qt/qml/Quillmark/Settings/SettingsView.qml");
const QString onboardingPage = QStringLiteral("qrc:/qt/qml/Quillmark/Onboarding/FocusOnboardingView.qml");

/** The pages that a window's own buttons open, the likeliest first. */
QStringList pagesOpenedFrom(const QString &page)
{
    if (page == compactDashboardPage)
        return {dashboardPage, goalsPage, sessionReportPage};
    if (page == dashboardPage)
        return {compactDashboardPage, goalsPage, sessionReportPage};
    if (page == plannerPage)
        return {compactDashboardPage, settingsPage, sessionReportPage};
    return {};
}

/** The page's colours: the fixed dark palette, or the light window style. */
QVariantMap colours(bool dark)
{
    if (dark)
        return {{QStringLiteral("backgroundColor"), Palette::background},
                {QStringLiteral("textColor"), Palette::textPrimary},
                {QStringLiteral("secondaryTextColor"), Palette::textSecondary}};
    const QPalette light = settingsWindowPalette(SettingsWindowStyle::light);
    return {{QStringLiteral("backgroundColor"), light.color(QPalette::Window)},
            {QStringLiteral("textColor"), light.color(QPalette::WindowText)},
            {QStringLiteral("secondaryTextColor"), light.color(QPalette::PlaceholderText)}};
}

} // namespace

const QuickWindowFactory::Look QuickWindowFactory::dashboardLook{"Insights", {960, 760}};
const QuickWindowFactory::Look QuickWindowFactory::compactDashboardLook{"Insights at a glance", {660, 730}};
const QuickWindowFactory::Look QuickWindowFactory::sessionReportLook{"Session report", {620, 700}};
const QuickWindowFactory::Look QuickWindowFactory::goalsLook{"Goals", {520, 520}};
const QuickWindowFactory::Look QuickWindowFactory::plannerLook{"Plan a session", {480, 640}};
const QuickWindowFactory::Look QuickWindowFactory::onboardingLook{"Welcome to Quillmark", {620, 630}};
// Light, as the controls it holds (the busy indicator, "Try again") are drawn.
const QuickWindowFactory::Look QuickWindowFactory::startupLook{"Quillmark", {520, 300}, false};
const QuickWindowFactory::Look QuickWindowFactory::consentPromptLook{"Quillmark", {460, 230}};

QuickWindowFactory::Look QuickWindowFactory::settingsLook(int widgetStyle)
{
    return {"Settings", {760, 560}, settingsWindowStyleForStoredValue(widgetStyle) == SettingsWindowStyle::dark};
}

QuickWindowFactory::QuickWindowFactory(QQmlEngine &engine, focuskit::Clock now)
    : m_engine(engine)
    , m_now(std::move(now))
    , m_loads(std::make_unique<QObject>())
{
}

QuickWindowFactory::~QuickWindowFactory()
{
    QObject::disconnect(m_islandFollowed);
    // A load left running goes on in Qt's type loader thread through the program's exit, where it
    // corrupted the heap (the tests never destroy their engine), or through the engine's end.
    // Finished here instead, in a few ms.
    for (QQmlComponent *load : m_loads->findChildren<QQmlComponent *>(Qt::FindDirectChildrenOnly)) {
        if (load->isLoading())
            load->loadUrl(load->url(), QQmlComponent::PreferSynchronous);
    }
}

void QuickWindowFactory::prepare(const QStringList &pages, QObject &holder)
{
    for (const QString &page : pages) {
        QQmlComponent *load = startBackgroundLoad(m_engine, QUrl(page), m_loads.get());
        // One that still loads is let go only once it has loaded, so that no load runs on that
        // nothing holds; those still loading when the factory goes, it finishes.
        const auto letGo = [load] {
            if (!load->isLoading())
                load->deleteLater();
        };
        QObject::connect(&holder, &QObject::destroyed, load, [load, letGo] {
            QObject::connect(load, &QQmlComponent::statusChanged, load, letGo);
            letGo();
        });
    }
}

void QuickWindowFactory::followIsland(IslandState &island)
{
    QObject::disconnect(m_islandFollowed);
    m_islandFollowed = QObject::connect(&island, &IslandState::islandExpandedChanged, &island, [this, &island] {
        if (island.islandExpanded() && !m_islandPages) {
            m_islandPages = std::make_unique<QObject>();
            prepare({compactDashboardPage, settingsPage, sessionReportPage}, *m_islandPages);
        } else if (!island.islandExpanded() && m_islandPages) {
            m_islandPages.reset();
            // what no window opened from it holds, not kept while only the island shows
            giveFreedMemoryBack(&m_engine);
        }
    });
}

void QuickWindowFactory::setMotionPreference(MotionPreference *motion)
{
    m_motion = motion;
}

std::unique_ptr<WindowHandle> QuickWindowFactory::openDashboard(DashboardModel &model, DashboardActions actions)
{
    auto *presenter = new DashboardPresenter(model, {.onStartSession = std::move(actions.onStartSession),
                                                     .onOpenCompact = std::move(actions.onOpenCompact),
                                                     .onOpenGoals = std::move(actions.onOpenGoals),
                                                     .onOpenDetailed = {},
                                                     .onOpenSession = std::move(actions.onOpenSession)});
    return openDashboardPage(dashboardLook, dashboardPage, presenter, {}, true);
}

std::unique_ptr<WindowHandle> QuickWindowFactory::openCompactDashboard(DashboardModel &model,
                                                                       CompactDashboardActions actions)
{
    auto *presenter = new DashboardPresenter(model, {.onStartSession = std::move(actions.onStartSession),
                                                     .onOpenCompact = {},
                                                     .onOpenGoals = std::move(actions.onOpenGoals),
                                                     .onOpenDetailed = std::move(actions.onOpenDetailed),
                                                     .onOpenSession = std::move(actions.onOpenSession)});
    QVariantMap properties{{QStringLiteral("goalsExpanded"), false}};
    if (m_motion)
        properties.insert(QStringLiteral("motion"), QVariant::fromValue(m_motion));
    return openDashboardPage(compactDashboardLook, compactDashboardPage, presenter, properties, false);
}

std::unique_ptr<QuickWindowHandle> QuickWindowFactory::openDashboardPage(const Look &look, const QString &pageUrl,
                                                                         DashboardPresenter *presenter,
                                                                         QVariantMap properties, bool reloadWhenShown)
{
    properties.insert(QStringLiteral("presenter"), QVariant::fromValue(presenter));
    auto window = open(look, pageUrl, properties, nullptr);
    if (!window) {
        delete presenter;
        return nullptr;
    }
    presenter->setParent(&window->window());
    presenter->watchWindow(&window->window(), reloadWhenShown);
    return window;
}

std::unique_ptr<WindowHandle> QuickWindowFactory::openSessionReport(const focuskit::Session &session,
                                                                    const std::optional<focuskit::Goal> &goal,
                                                                    const focuskit::SessionOutcome &outcome, bool saved,
                                                                    Action onClose, WindowFocus focus)
{
    // "now" only ends the axis of a session that has no end yet
    auto *model = new SessionReportModel(session, goal, outcome, m_now());
    model->setSaved(saved);
    QObject::connect(model, &SessionReportModel::closeRequested, model, std::move(onClose));
    auto window = open(sessionReportLook, sessionReportPage, {{QStringLiteral("model"), QVariant::fromValue(model)}},
                       new ViewActions, focus);
    if (!window) {
        delete model;
        return nullptr;
    }
    model->setParent(window.get());
    // the taskbar tells one report from another by its session
    window->window().setTitle(model->windowTitle());
    return window;
}

std::unique_ptr<WindowHandle> QuickWindowFactory::openGoals(FocusModel &model)
{
    auto *goals = new GoalsWindowModel(model, m_goalServices);
    auto window = open(goalsLook, goalsPage, {{QStringLiteral("model"), QVariant::fromValue(goals)}}, new ViewActions);
    if (window)
        goals->setParent(window.get());
    else
        delete goals;
    return window;
}

std::unique_ptr<WindowHandle> QuickWindowFactory::openPlanner(FocusModel &model, Settings &settings,
                                                             DailyShipModel &cargo, PlannerActions actions)
{
    auto *context = new PlannerContext(PlannerContext::Dependencies{
        model, settings, &cargo, m_workPickerSources,
        [onStart = std::move(actions.onStart)](bool) {
            if (onStart)
                onStart();
        },
        std::move(actions.onOpenCargoSession), std::move(actions.onExploreCargoDay)});
    QVariantMap properties{{QStringLiteral("context"), QVariant::fromValue(context)}};
    if (m_motion)
        properties.insert(QStringLiteral("motion"), QVariant::fromValue(m_motion));
    auto *viewActions = new ViewActions;
    viewActions->add(QStringLiteral("onOpenDashboard"), std::move(actions.onOpenDashboard))
        .add(QStringLiteral("onOpenSettings"), std::move(actions.onOpenSettings))
        .add(QStringLiteral("onQuit"), std::move(actions.onQuit));
    auto window = open(plannerLook, plannerPage, properties, viewActions);
    if (!window) {
        delete context;
        return nullptr;
    }
    context->setParent(window.get());
    viewActions->add(QStringLiteral("onClose"), [handle = window.get()] { handle->close(); });
    return window;
}

std::unique_ptr<QuickWindowHandle> QuickWindowFactory::openOnboarding(FocusModel &focus, PermissionsModel &permissions,
                                                                      Action onFinish)
{
    auto *flow = new OnboardingFlowModel({focus, permissions, m_workPickerSources, std::move(onFinish)});
    QVariantMap properties = colours(true);
    properties.insert(QStringLiteral("flow"), QVariant::fromValue(flow));
    properties.insert(QStringLiteral("permissions"), QVariant::fromValue(&permissions));
    if (m_motion)
        properties.insert(QStringLiteral("motion"), QVariant::fromValue(m_motion));
    auto window = open(onboardingLook, onboardingPage, properties, new ViewActions);
    if (window)
        flow->setParent(window.get());
    else
        delete flow;
    return window;
}

std::unique_ptr<QuickWindowHandle> QuickWindowFactory::openSettings(SettingsViewModel::Dependencies dependencies)
{
    const Look look = settingsLook(dependencies.settings.widgetStyle());
    auto *model = new SettingsViewModel(std::move(dependencies));
    auto window = open(look, settingsPage, {{QStringLiteral("model"), QVariant::fromValue(model)}}, nullptr);
    if (!window) {
        delete model;
        return nullptr;
    }
    model->setParent(window.get());
    QQuickWindow *quickWindow = &window->window();
    quickWindow->setColor(model->windowColor());
    QObject::connect(model, &SettingsViewModel::lookChanged, quickWindow,
                     [model, quickWindow] { quickWindow->setColor(model->windowColor()); });
    return window;
}

std::unique_ptr<QuickWindowHandle> QuickWindowFactory::openStartup(StartupModel &model)
{
    QVariantMap properties = colours(startupLook.dark);
    properties.insert(QStringLiteral("model"), QVariant::fromValue(&model));
    return open(startupLook, startupPage, properties, nullptr);
}

std::unique_ptr<QuickWindowHandle> QuickWindowFactory::openConsentPrompt(const QString &browserName,
                                                                         bool accessibilityOff, Action onAllow,
                                                                         Action onDeny)
{
    auto *viewActions = new ViewActions;
    QVariantMap properties = colours(true);
    properties.insert(QStringLiteral("browserName"), browserName);
    properties.insert(QStringLiteral("accessibilityOff"), accessibilityOff);
    auto window = open(consentPromptLook, consentPromptPage, properties, viewActions);
    if (!window)
        return nullptr;
    // Each answer closes its window (closing it again later does nothing).
    QuickWindowHandle *handle = window.get();
    const auto answering = [handle](Action answer) {
        return [handle, answer = std::move(answer)] {
            answer();
            handle->close();
        };
    };
    viewActions->add(QStringLiteral("onAllow"), answering(std::move(onAllow)))
        .add(QStringLiteral("onDeny"), answering(std::move(onDeny)));
    return window;
}

std::unique_ptr<QuickWindowHandle> QuickWindowFactory::openPlaceholder(const Look &look, const QString &viewName,
                                                                       const QStringList &inputs, ViewActions *actions)
{
    QVariantMap properties = colours(look.dark);
    properties.insert(QStringLiteral("viewName"), viewName);
    properties.insert(QStringLiteral("inputs"), inputs);
    return open(look, placeholderPage, properties, actions);
}

std::unique_ptr<QuickWindowHandle> QuickWindowFactory::open(const Look &look, const QString &pageUrl,
                                                            QVariantMap properties, ViewActions *actions,
                                                            WindowFocus focus)
{
    auto window = std::make_unique<QQuickWindow>();
    if (actions) {
        actions->setParent(window.get());
        properties.insert(QStringLiteral("actions"), QVariant::fromValue(actions));
    }

    QQmlComponent component(&m_engine, QUrl(pageUrl));
    std::unique_ptr<QObject> created(component.createWithInitialProperties(properties));
    auto *page = qobject_cast<QQuickItem *>(created.get());
    if (!page) {
        // Our own page failed to load: a bug, not a user's problem; open nothing.
        qCCritical(lcMain) << "cannot create" << pageUrl << component.errorString();
        return nullptr;
    }
    created.release();
    page->setParent(window->contentItem());
    page->setParentItem(window->contentItem());
    // On a screen smaller than the look (or scaled), the window is cut to the screen and the page
    // scrolls inside.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), look.size);
    const QSize size = WindowFit::fittedSize(look.size, available);
    page->setSize(size);
    // The keyboard starts on the page's first control, unless the page chose a control itself,
    // or, being a focus scope, a place of its own (the planner, where Return starts the session).
    // Before the window is active, a choice is held as the scoped items of the scopes down to it.
    const auto takesTab = [](const QQuickItem *item) { return item && item->activeFocusOnTab(); };
    const QQuickItem *chosen = window->activeFocusItem();
    if (!takesTab(chosen))
        chosen = KeyboardFocus::chosenIn(window->contentItem());
    if (!takesTab(chosen) && page->isFocusScope())
        chosen = KeyboardFocus::chosenIn(page);
    if (!takesTab(chosen) && !(chosen && page->isAncestorOf(chosen) && page->isFocusScope()))
        KeyboardFocus::focusFirstIn(page, Qt::ActiveWindowFocusReason);

    window->setTitle(QCoreApplication::translate("QuickWindowFactory", look.title));
    window->setColor(colours(look.dark).value(QStringLiteral("backgroundColor")).value<QColor>());
    window->setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowCloseButtonHint);
    window->setMinimumSize(size);
    window->setMaximumSize(size);
    window->setGeometry(WindowFit::placed(size, available));

    auto handle = std::make_unique<QuickWindowHandle>(std::move(window));
    if (focus == WindowFocus::take)
        handle->raise();
    else
        handle->showWithoutFocus();
    if (m_keyboardReturn)
        m_keyboardReturn->watch(handle->window());
    // After the first frame, which they must not delay; queued, as a frame may be swapped on the
    // render thread.
    if (const QStringList next = pagesOpenedFrom(pageUrl); !next.isEmpty()) {
        QQuickWindow *shown = &handle->window();
        QObject::connect(shown, &QQuickWindow::frameSwapped, shown, [this, next, shown] { prepare(next, *shown); },
                         Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
    }
    return handle;
}

} // namespace quillmark
