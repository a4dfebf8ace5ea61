#include "App/Platform/AtSpi/AtSpiFrontmostAppMonitor.h"

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/DirectBusConnection.h"
#include "App/Platform/DesktopEntries/InstalledApps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcAtSpi, "quillmark.platform.atspi")

namespace quillmark {

namespace {

const QString windowEvents = QStringLiteral("org.a11y.atspi.Event.Window");
const QString objectEvents = QStringLiteral("org.a11y.atspi.Event.Object");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
// A bus that grows a name per application process started; beyond this many, start afresh.
constexpr qsizetype maxKnownSenders = 256;
// Looking for the window in front at start asks every application; this bounds the wait.
constexpr int findActiveDeadlineMs = 1500;
// A join that keeps failing, or a search for the window in front that keeps being cut short, is
// tried again at most this far apart.
constexpr int maxJoinRetryMs = 60000;
constexpr int firstSearchRetryMs = 1000;
// AtspiStateType ATSPI_STATE_ACTIVE: the window has the keyboard focus.
constexpr uint activeState = 1u << 1;

const QStringList &registeredEvents()
{
    static const QStringList events = {
        QStringLiteral("window:activate"),
        QStringLiteral("window:deactivate"),
        QStringLiteral("object:state-changed:active"),
    };
    return events;
}

QDBusMessage registryCall(const QString &method, const QString &event)
{
    QDBusMessage call = QDBusMessage::createMethodCall(registryService, QStringLiteral("/org/a11y/atspi/registry"),
                                                       QStringLiteral("org.a11y.atspi.Registry"), method);
    call << event;
    return call;
}

// GTK names an X11 window's class after its program with the first letter in upper case
// ("zenity" is "Zenity"); naming the app the same way gives it the ID it has on X11.
QString programClass(const QString &program)
{
    if (program.isEmpty())
        return program;
    return program.front().toUpper() + program.mid(1);
}

} // namespace

AtSpiFrontmostAppMonitor::AtSpiFrontmostAppMonitor(AccessibilityBus &bus, InstalledApps &resolver,
                                                   int settleMs, int retryMs, QObject *parent)
    : FrontmostAppMonitor(parent)
    , m_bus(bus)
    , m_resolver(resolver)
    , m_retryMs(retryMs)
    , m_nextRetryMs(retryMs)
    , m_nextSearchMs(firstSearchRetryMs)
{
    setNoneSettleMs(settleMs);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] { rejoin(false); });
    m_searchRetry.setSingleShot(true);
    connect(&m_searchRetry, &QTimer::timeout, this, &AtSpiFrontmostAppMonitor::searchAgain);
    // One join at a time, in the order they were asked for.
    m_worker.setMaxThreadCount(1);

    // A launcher that starts again runs a new bus: join that one.
    auto *launcher = new QDBusServiceWatcher(QString::fromLatin1(AccessibilityBus::launcherService), m_bus.sessionBus(),
                                             QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(launcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty()) {
                    qCWarning(lcAtSpi) << "the accessibility bus launcher left; window activation is not heard";
                    setAvailable(false);
                    m_joining = false;
                    ++m_join;
                    m_retry.stop();
                    return;
                }
                qCInfo(lcAtSpi) << "the accessibility bus launcher started again; joining its bus";
                m_nextRetryMs = m_retryMs;
                rejoin(true);
            });
    // Tracking starts from what the user has in front, so the first join is waited for.
    const quint64 activations = m_activation;
    if (adopt(connectToBus(m_bus, false)))
        registered(registerEvents(*m_connection, m_bus), activations);
    else
        failed();
}

AtSpiFrontmostAppMonitor::BusJoin AtSpiFrontmostAppMonitor::connectToBus(AccessibilityBus &bus, bool fresh)
{
    std::optional<QDBusConnection> connection = fresh ? bus.freshConnection() : bus.connection();
    return {std::move(connection), bus.generation()};
}

AtSpiFrontmostAppMonitor::Registration AtSpiFrontmostAppMonitor::registerEvents(QDBusConnection connection,
                                                                               AccessibilityBus &bus)
{
    const int timeoutMs = bus.timeoutMs();
    Registration registration;
    for (const QString &event : registeredEvents()) {
        const QDBusMessage reply =
            connection.call(registryCall(QStringLiteral("RegisterEvent"), event), QDBus::Block, timeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            registration.refusal = event + QStringLiteral(": ") + reply.errorMessage();
            return registration;
        }
    }
    QDBusMessage ownerCall = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ownerCall << registryService;
    const QDBusMessage owner = connection.call(ownerCall, QDBus::Block, timeoutMs);
    if (owner.type() == QDBusMessage::ReplyMessage && !owner.arguments().isEmpty())
        registration.registryOwner = owner.arguments().constFirst().toString();

    // Activation is announced only when it changes: the window in front before we listened is
    // found by asking each application for its windows' state.
    registration.search = findActiveWindow(bus);
    return registration;
}

AtSpiFrontmostAppMonitor::ActiveWindowSearch AtSpiFrontmostAppMonitor::findActiveWindow(AccessibilityBus &bus)
{
    ActiveWindowSearch search;
    const std::unique_ptr<DirectBusConnection> direct = bus.openDirectConnection();
    if (!direct)
        return search;
    AtSpiCalls calls(*direct, bus.timeoutMs(), findActiveDeadlineMs);
    const AtSpiObject desktop{registryService, rootPath};
    for (const AtSpiObject &app : calls.children(desktop).value_or(QList<AtSpiObject>())) {
        for (const AtSpiObject &window : calls.children(app).value_or(QList<AtSpiObject>())) {
            if (calls.states(window).value_or(0) & activeState) {
                search.window = window;
                return search;
            }
        }
    }
    search.cutShort = calls.failed();
    return search;
}

void AtSpiFrontmostAppMonitor::rejoin(bool fresh)
{
    setAvailable(false);
    m_retry.stop();
    m_searchRetry.stop();
    m_joining = true;
    const quint64 join = ++m_join;
    AccessibilityBus *bus = &m_bus;
    // Asking the launcher and connecting wait on other processes: never on the main thread.
    m_worker.start([this, bus, fresh, join] {
        const BusJoin joined = connectToBus(*bus, fresh);
        QMetaObject::invokeMethod(this, [this, joined, join] { joinedBus(joined, join); }, Qt::QueuedConnection);
    });
}

void AtSpiFrontmostAppMonitor::joinedBus(const BusJoin &joined, quint64 join)
{
    if (join != m_join)
        return;
    if (!adopt(joined)) {
        failed();
        return;
    }
    const QDBusConnection connection = *m_connection;
    AccessibilityBus *bus = &m_bus;
    const quint64 activations = m_activation;
    m_worker.start([this, connection, bus, join, activations] {
        const Registration registration = registerEvents(connection, *bus);
        QMetaObject::invokeMethod(
            this,
            [this, registration, join, activations] {
                if (join == m_join)
                    registered(registration, activations);
            },
            Qt::QueuedConnection);
    });
}

bool AtSpiFrontmostAppMonitor::adopt(const BusJoin &joined)
{
    if (!joined.connection) {
        if (m_nextRetryMs == m_retryMs) // said once, not at each try
            qCWarning(lcAtSpi) << "no accessibility bus; window activation cannot be heard";
        return false;
    }
    if (m_connection && m_listenedGeneration == joined.generation)
        return true; // the same bus: its matches hold
    m_connection = joined.connection;
    m_listenedGeneration = joined.generation;
    // Names on an earlier bus mean nothing on this one.
    m_senders.clear();
    m_activeService.clear();
    m_activePath.clear();
    m_replacedService.clear();
    // Matched before registering, so no activation sent in between is missed.
    m_connection->connect({}, {}, windowEvents, QStringLiteral("Activate"), this, SLOT(handleActivate(QDBusMessage)));
    m_connection->connect({}, {}, windowEvents, QStringLiteral("Deactivate"), this,
                          SLOT(handleDeactivate(QDBusMessage)));
    m_connection->connect({}, {}, objectEvents, QStringLiteral("StateChanged"), {QStringLiteral("active")}, {}, this,
                          SLOT(handleStateChanged(QDBusMessage)));
    delete m_activeWatcher;
    m_activeWatcher =
        new QDBusServiceWatcher(QString(), *m_connection, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_activeWatcher, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &service) {
        if (service == m_activeService)
            deactivated(m_activeService, m_activePath);
    });
    delete m_registryWatcher;
    m_registryWatcher =
        new QDBusServiceWatcher(registryService, *m_connection, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_registryWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) { registryOwnerChanged(newOwner); });
    return true;
}

void AtSpiFrontmostAppMonitor::registered(const Registration &registration, quint64 activationsBefore)
{
    m_joining = false;
    if (!registration.refusal.isEmpty()) {
        if (m_nextRetryMs == m_retryMs) // said once, not at each try
            qCWarning(lcAtSpi) << "the accessibility registry refused" << registration.refusal;
        failed();
        return;
    }
    m_nextRetryMs = m_retryMs;
    m_registryOwner = registration.registryOwner;
    m_registryStarting = false;
    setAvailable(true);
    m_nextSearchMs = firstSearchRetryMs;
    searched(registration.search, activationsBefore);
}

void AtSpiFrontmostAppMonitor::searched(const ActiveWindowSearch &search, quint64 activationsBefore)
{
    // An activation heard while the applications were asked is newer than what they told.
    if (m_activation != activationsBefore)
        return;
    if (search.window) {
        activated(search.window->service, search.window->path);
    } else if (search.cutShort) {
        qCDebug(lcAtSpi) << "an application was too slow to say whether its window is active; asking again in"
                         << m_nextSearchMs << "ms";
        m_searchRetry.start(m_nextSearchMs);
        m_nextSearchMs = std::min(m_nextSearchMs * 2, maxJoinRetryMs);
    }
}

void AtSpiFrontmostAppMonitor::searchAgain()
{
    if (!isAvailable())
        return; // the next join searches
    AccessibilityBus *bus = &m_bus;
    const quint64 join = m_join;
    const quint64 activations = m_activation;
    m_worker.start([this, bus, join, activations] {
        const ActiveWindowSearch search = findActiveWindow(*bus);
        QMetaObject::invokeMethod(
            this,
            [this, search, join, activations] {
                if (join == m_join && isAvailable())
                    searched(search, activations);
            },
            Qt::QueuedConnection);
    });
}

void AtSpiFrontmostAppMonitor::failed()
{
    m_joining = false;
    qCDebug(lcAtSpi) << "joining the accessibility bus again in" << m_nextRetryMs << "ms";
    m_retry.start(m_nextRetryMs);
    // A registry or launcher that stays slow is asked less and less often.
    m_nextRetryMs = std::min(m_nextRetryMs * 2, maxJoinRetryMs);
}

void AtSpiFrontmostAppMonitor::registryOwnerChanged(const QString &newOwner)
{
    if (m_joining || m_retry.isActive())
        return; // the next join registers with the registry there is when it gets there
    if (!newOwner.isEmpty()) {
        if (newOwner == m_registryOwner)
            return; // the one we registered with (our own registration started it)
        m_registryOwner = newOwner;
        if (std::exchange(m_registryStarting, false))
            return; // started by the registration sent when the last one left
    } else {
        qCInfo(lcAtSpi) << "the accessibility registry left; registering with the next one";
        m_registryOwner.clear();
        m_registryStarting = true;
    }
    // A new registry knows no listener, and applications that start then announce nothing. A
    // registration starts one (D-Bus activation); sent without waiting, as the bus holds it until
    // that registry runs.
    for (const QString &event : registeredEvents())
        m_connection->send(registryCall(QStringLiteral("RegisterEvent"), event));
}

AtSpiFrontmostAppMonitor::~AtSpiFrontmostAppMonitor()
{
    if (!isAvailable() || !m_connection->isConnected())
        return;
    // Toolkits stop sending once nobody is registered; do not wait for the answers.
    for (const QString &event : registeredEvents())
        m_connection->send(registryCall(QStringLiteral("DeregisterEvent"), event));
}

void AtSpiFrontmostAppMonitor::handleActivate(const QDBusMessage &message)
{
    activated(message.service(), message.path());
}

void AtSpiFrontmostAppMonitor::handleDeactivate(const QDBusMessage &message)
{
    deactivated(message.service(), message.path());
}

void AtSpiFrontmostAppMonitor::handleStateChanged(const QDBusMessage &message)
{
    // (kind, detail1, detail2, value): detail1 is 1 when the state was set, 0 when it was cleared
    if (message.arguments().value(0).toString() != QLatin1String("active"))
        return;
    if (message.arguments().value(1).toInt() == 1)
        activated(message.service(), message.path());
    else
        deactivated(message.service(), message.path());
}

void AtSpiFrontmostAppMonitor::activated(const QString &service, const QString &path)
{
    // Mutter's frame of an X11 window activates just before or after the window inside it: once
    // known, it would otherwise replace an app that announced itself first.
    if (const auto known = m_senders.constFind(service); known != m_senders.cend() && isMutterFrame(*known))
        return;
    holdFront();
    // Toolkits announce one activation as window:activate and as state-changed:active.
    if (service == m_activeService && path == m_activePath)
        return;
    m_replacedService = m_activeService;
    m_replacedPath = m_activePath;
    m_activeService = service;
    m_activePath = path;
    if (m_activeWatcher)
        m_activeWatcher->setWatchedServices({service});
    lookUp(service, ++m_activation);
}

void AtSpiFrontmostAppMonitor::deactivated(const QString &service, const QString &path)
{
    if (service != m_activeService || path != m_activePath) {
        if (service == m_replacedService && path == m_replacedPath)
            m_replacedService.clear();
        return; // a window that was no longer the active one, or the order of two apps' events
    }
    m_activeService.clear();
    m_activePath.clear();
    // The next window announces itself in a moment, unless it cannot speak AT-SPI.
    awaitNone();
}

void AtSpiFrontmostAppMonitor::lookUp(const QString &service, quint64 activation)
{
    if (const auto known = m_senders.constFind(service); known != m_senders.cend()) {
        resolved(*known, activation);
        return;
    }
    QDBusMessage pidCall = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    pidCall << service;
    auto *pidWatch = new QDBusPendingCallWatcher(m_connection->asyncCall(pidCall, m_bus.timeoutMs()), this);
    connect(pidWatch, &QDBusPendingCallWatcher::finished, this, [this, service, activation](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> pidReply = *w;
        Sender sender;
        if (pidReply.isValid())
            sender.pid = qint64(pidReply.value());
        QDBusMessage nameCall = QDBusMessage::createMethodCall(service, rootPath,
                                                               QStringLiteral("org.freedesktop.DBus.Properties"),
                                                               QStringLiteral("Get"));
        nameCall << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        auto *nameWatch = new QDBusPendingCallWatcher(m_connection->asyncCall(nameCall, m_bus.timeoutMs()), this);
        connect(nameWatch, &QDBusPendingCallWatcher::finished, this,
                [this, service, activation, sender](QDBusPendingCallWatcher *n) mutable {
                    n->deleteLater();
                    const QDBusPendingReply<QDBusVariant> nameReply = *n;
                    if (nameReply.isValid())
                        sender.name = nameReply.value().variant().toString();
                    if (m_senders.size() >= maxKnownSenders)
                        m_senders.clear();
                    m_senders.insert(service, sender);
                    resolved(sender, activation);
                });
    });
}

void AtSpiFrontmostAppMonitor::resolved(const Sender &sender, quint64 activation)
{
    // A newer activation is being looked up, or the window went before its app was known.
    if (activation != m_activation || m_activeService.isEmpty())
        return;
    // Quillmark's own windows are not activity: the application before them stays in front.
    if (sender.pid == QCoreApplication::applicationPid())
        return;
    // Mutter's frame activates with the XWayland window inside, whose app it does not tell. Seen
    // for the first time, it may have replaced that window, which announced itself first: that one,
    // unless it went since, is in front; a window inside that announces nothing is recorded as none.
    if (isMutterFrame(sender)) {
        m_activeService = std::exchange(m_replacedService, {});
        m_activePath = m_replacedPath;
        if (m_activeService.isEmpty()) {
            awaitNone();
        } else {
            if (m_activeWatcher)
                m_activeWatcher->setWatchedServices({m_activeService});
            lookUp(m_activeService, ++m_activation);
        }
        return;
    }
    const std::optional<AppIdentity> app =
        m_resolver.resolve({sender.pid, {}, sender.name, programClass(sender.name)});
    setFront(app);
}

bool AtSpiFrontmostAppMonitor::isMutterFrame(const Sender &sender)
{
    return sender.name == QLatin1String("mutter-x11-frames");
}

bool AtSpiFrontmostAppMonitor::keepsFrontWithoutWindow() const
{
    if (!m_activeService.isEmpty())
        return true;
    // Quillmark's own windows announce nothing while the desktop's accessibility is off; the
    // keyboard in one of them is still not another app in front.
    const auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return gui && gui->focusWindow();
}

} // namespace quillmark
