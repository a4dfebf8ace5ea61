#include "App/Island/QuickIslandHost.h"

#include "App/Island/IslandPanel.h"
#include "App/Island/IslandViewModel.h"
#include "App/Planner/PlannerContext.h"
#include "App/Platform/MotionPreference.h"
#include "App/Platform/X11/X11IslandWindow.h"
#include "App/Shared/Windows/AfterFirstFrame.h"
#include "App/Shared/Windows/BackgroundLoad.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>

Q_LOGGING_CATEGORY(lcIsland, "quillmark.island")

namespace quillmark {

QuickIslandHost::QuickIslandHost(QQmlEngine &engine, DesktopSession::Kind session,
                                 const SessionStateMonitor *lockState, MotionPreference &motion, QString contactDomain)
    : m_engine(engine)
    , m_session(session)
    , m_lockState(lockState)
    , m_motion(motion)
    , m_contactDomain(std::move(contactDomain))
{
}

namespace {

QUrl viewUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quillmark/Island/FocusIslandView.qml"));
}

} // namespace

std::unique_ptr<QQmlComponent> QuickIslandHost::startLoadingView(QQmlEngine &engine)
{
    return std::unique_ptr<QQmlComponent>(startBackgroundLoad(engine, viewUrl()));
}

QuickIslandHost::~QuickIslandHost()
{
    // The view's items bind to the view model and the planner's context: the window goes first.
    m_view.reset();
}

void QuickIslandHost::setPlannerSources(Settings &settings, WorkPickerSources sources)
{
    m_settings = &settings;
    m_plannerSources = std::move(sources);
}

void QuickIslandHost::install(FocusModel &model, DailyShipModel &cargo, Actions actions)
{
    if (m_view)
        return;
    m_view = std::make_unique<QQuickView>(&m_engine, nullptr);
    // The view makes itself the engine's incubation controller, which then builds every window's
    // asynchronous objects (a list's delegates beyond its visible rows) between the island's
    // frames. Qt 6.4 leaves such objects alive when their window closes while they are being
    // made, so every window opened and closed left about 30 KiB behind. Without a controller they
    // are made at once.
    m_engine.setIncubationController(nullptr);
    m_view->setColor(Qt::transparent);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setTitle(QStringLiteral("Quillmark"));
    m_window = std::make_unique<X11IslandWindow>(m_view.get(), m_session);
    m_panel = std::make_unique<IslandPanel>(*m_window, m_lockState, [this] { return m_viewModel->facts(); });
    QObject::connect(m_panel.get(), &IslandPanel::escapePressed, m_panel.get(), [onEscape = actions.onEscape] {
        if (onEscape)
            onEscape();
    });
    QObject::connect(m_panel.get(), &IslandPanel::dismissed, m_panel.get(), [onDismiss = actions.onDismiss] {
        if (onDismiss)
            onDismiss();
    });
    if (m_settings) {
        m_planner = std::make_unique<PlannerContext>(PlannerContext::Dependencies{
            model, *m_settings, &cargo, m_plannerSources, actions.onStartSession, actions.onOpenCargoSession,
            actions.onExploreCargoDay});
    }
    m_viewModel = std::make_unique<IslandViewModel>(model, cargo, *m_panel, std::move(actions), m_contactDomain);
    // The part that takes clicks follows the island at once, not at the next tick: a pass that
    // finds nothing changed touches nothing, so this settles after one round.
    QObject::connect(m_viewModel.get(), &IslandViewModel::layoutChanged, m_panel.get(), &IslandPanel::layout);
    m_view->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())},
                                  {QStringLiteral("motion"), QVariant::fromValue(&m_motion)},
                                  {QStringLiteral("planner"), QVariant::fromValue(m_planner.get())}});
    m_view->setSource(viewUrl());
    if (m_view->status() == QQuickView::Error)
        qCWarning(lcIsland) << "[Quillmark] island view failed:" << m_view->errors();
    // Queued: the frame may be swapped on the render thread.
    QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_panel.get(), [this] { loadOpenedParts(); },
                     Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
    m_panel->install();
}

void QuickIslandHost::loadOpenedParts()
{
    // The collapsed island shows none of these, and they import Qt Quick Controls, Layouts or
    // Templates: loaded before the first frame, they kept the island off the screen for 100-200 ms
    // at start. Loaded now, in the background, the first opening still finds them ready.
    for (const char *file : {"IslandExpandedContent.qml", "IslandHeaderTrailing.qml"})
        m_openedParts.push_back(loadInBackground(QLatin1String(file)));
    // Pip's button draws nothing until it has the focus: it is built once its types are loaded.
    auto &pipButton = m_openedParts.emplace_back(loadInBackground(QLatin1String("IslandPipButton.qml")));
    const auto built = [component = pipButton.get(), viewModel = m_viewModel.get()] {
        if (!component->isLoading())
            viewModel->setControlsLoaded();
    };
    QObject::connect(pipButton.get(), &QQmlComponent::statusChanged, m_viewModel.get(), built);
    built();
}

std::unique_ptr<QQmlComponent> QuickIslandHost::loadInBackground(QLatin1String file)
{
    return std::unique_ptr<QQmlComponent>(
        startBackgroundLoad(m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Quillmark/Island/") + file)));
}

void QuickIslandHost::layout()
{
    if (!m_panel)
        return;
    // The coordinator's tick is the island's clock: one timer, so the clock, the live figures and
    // the layout change in one pass and draw in one frame.
    m_viewModel->advanceClock();
    m_panel->layout();
}

void QuickIslandHost::expand()
{
    if (m_panel)
        m_panel->expand();
}

void QuickIslandHost::collapse()
{
    if (!m_panel)
        return;
    // Moving the focus to the root ends any editing in a field of the island.
    if (QQuickItem *root = m_view->contentItem())
        root->forceActiveFocus();
    m_panel->collapse();
}

void QuickIslandHost::focusFirstControl()
{
    if (!m_view)
        return;
    QQuickItem *root = m_view->contentItem();
    // with the Tab reason, so the control shows its focus ring
    if (QQuickItem *first = root->nextItemInFocusChain(true); first && first != root)
        first->forceActiveFocus(Qt::TabFocusReason);
}

void QuickIslandHost::focusRunningSession()
{
    if (!m_view)
        return;
    if (auto *clock = m_view->contentItem()->findChild<QQuickItem *>(QStringLiteral("runningClock")))
        clock->forceActiveFocus(Qt::TabFocusReason);
}

void QuickIslandHost::announce(const QString &sentence)
{
    if (m_viewModel)
        m_viewModel->announce(sentence);
}

void QuickIslandHost::afterFirstFrame(QObject *context, Action action)
{
    if (!m_view) {
        action();
        return;
    }
    runAfterFirstFrame(m_view.get(), context, std::move(action));
}

} // namespace quillmark
