#include "App/Platform/KWin/KWinScriptFrontmostAppMonitor.h"

#include "App/Platform/Session/BusNameOwnerGate.h"
#include "App/Platform/X11/X11WindowFactsReader.h"
#include "App/Platform/X11/XcbConnection.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <functional>
#include <vector>

Q_LOGGING_CATEGORY(lcKWin, "quillmark.platform.kwin")

namespace quillmark {

namespace {

const QString kwinService = QStringLiteral("org.kde.KWin");
const QString scriptingInterface = QStringLiteral("org.kde.kwin.Scripting");
const QString callbackPath = QStringLiteral("/app/quillmark/KWinFrontWindow");
const QString callbackInterface = QStringLiteral("app.quillmark.KWinFrontWindow");
const QString scriptResource = QStringLiteral(":/Platform/kwin-front-window.js");

// The first load waits this long for KWin's answers, then goes on without it: a busy KWin (at
// login, on a loaded machine) may answer later, and the script runs then.
constexpr int firstLoadTimeoutMs = 4000;
// The script reports the window in front as soon as it runs: a load without a report this long
// after KWin was told to run it did not work.
constexpr int firstReportTimeoutMs = 3000;
// How long the monitor's end waits for KWin to unload the script.
constexpr int unloadWaitMs = 1000;
// A KWin takes its bus name before it serves scripting: a new one is asked again for a while.
constexpr int loadRetryMs = 250;
constexpr int loadAttempts = 40;

QDBusMessage kwinCall(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kwinService, path, interface, method);
    message.setArguments(arguments);
    // Asking must never start a KWin.
    message.setAutoStartService(false);
    return message;
}

QDBusMessage unloadCall()
{
    return kwinCall(QStringLiteral("/Scripting"), scriptingInterface, QStringLiteral("unloadScript"),
                    {QString::fromLatin1(KWinScriptFrontmostAppMonitor::scriptName)});
}

QString jsString(const QString &text)
{
    // A JSON string is a JavaScript string literal.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

std::optional<qint64> positiveNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value > 0 ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

/** What the script calls; answers only KWin. */
class KWinActivationCallback : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillmark.KWinFrontWindow")

public:
    using Handler = std::function<void(const QString &, const QString &, const QString &, const QString &,
                                       const QString &)>;

    KWinActivationCallback(QDBusConnection bus, Handler handler)
        : m_gate(bus, kwinService)
        , m_handler(std::move(handler))
    {
    }

public Q_SLOTS:
    Q_SCRIPTABLE void WindowActivated(const QString &desktopFileName, const QString &resourceName,
                                      const QString &resourceClass, const QString &pid, const QString &x11Window)
    {
        if (m_gate.admit(*this))
            m_handler(desktopFileName, resourceName, resourceClass, pid, x11Window);
    }

private:
    BusNameOwnerGate m_gate;
    Handler m_handler;
};

KWinScriptFrontmostAppMonitor::KWinScriptFrontmostAppMonitor(QDBusConnection bus, const QStringList &applicationDirs,
                                                             int settleMs, QObject *parent)
    : FrontmostAppMonitor(parent)
    , m_bus(std::move(bus))
    , m_scriptDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                  + QStringLiteral("/quillmark-kwin-XXXXXX"))
    , m_apps(applicationDirs)
{
    setNoneSettleMs(settleMs);

    if (!m_bus.isConnected() || !m_bus.interface()) {
        qCWarning(lcKWin) << "no session bus; the front application is unknown";
        return;
    }
    m_loadRetry = new QTimer(this);
    m_loadRetry->setSingleShot(true);
    m_loadRetry->setInterval(loadRetryMs);
    connect(m_loadRetry, &QTimer::timeout, this, &KWinScriptFrontmostAppMonitor::retryLoad);
    m_reportWait = new QTimer(this);
    m_reportWait->setSingleShot(true);
    m_reportWait->setInterval(firstReportTimeoutMs);
    connect(m_reportWait, &QTimer::timeout, this, [this] {
        qCWarning(lcKWin) << "KWin did not run the script";
        if (auto done = std::exchange(m_loading, nullptr))
            done(false);
    });
    // Watched before KWin is asked, so a KWin starting meanwhile is not missed.
    m_kwinWatcher = new QDBusServiceWatcher(kwinService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_kwinWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                ++m_kwinGeneration;
                setAvailable(false);
                m_loadRetry->stop();
                m_reportWait->stop();
                m_loading = nullptr;
                // went with the KWin that ran it
                m_scriptLoaded = false;
                if (newOwner.isEmpty()) {
                    qCWarning(lcKWin) << "KWin left the session bus; the front application is unknown";
                    return;
                }
                qCInfo(lcKWin) << "KWin started again; loading the script into it";
                m_loadAttemptsLeft = loadAttempts;
                m_loadRetry->start();
            });
    if (!m_bus.interface()->isServiceRegistered(kwinService)) {
        qCWarning(lcKWin) << "KWin is not on the session bus; the front application is unknown";
        return;
    }
    if (!serveCallback())
        return;
    // The source is chosen by whether this works, and tracking starts from what the user has in
    // front, not from "nothing" for a moment: the first load waits for the script's first report.
    struct FirstLoad {
        std::optional<bool> loaded;
        QEventLoop *wait = nullptr;
    };
    const auto first = std::make_shared<FirstLoad>();
    QEventLoop wait;
    first->wait = &wait;
    loadScript([this, first](bool ok) {
        first->loaded = ok;
        setAvailable(ok);
        if (first->wait)
            first->wait->quit();
    });
    // A KWin replaced meanwhile never answers the calls made to the old one.
    QTimer::singleShot(firstLoadTimeoutMs, &wait, &QEventLoop::quit);
    if (!first->loaded)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    first->wait = nullptr;
}

bool KWinScriptFrontmostAppMonitor::serveCallback()
{
    if (m_callback)
        return true;
    m_callback = std::make_unique<KWinActivationCallback>(
        m_bus, [this](const QString &desktopFileName, const QString &resourceName, const QString &resourceClass,
                      const QString &pid, const QString &x11Window) {
            const std::optional<qint64> window = positiveNumber(x11Window);
            activated({desktopFileName, resourceName, resourceClass, positiveNumber(pid),
                       window ? std::optional<quint32>(quint32(*window)) : std::nullopt});
        });
    if (!m_bus.registerObject(callbackPath, m_callback.get(), QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcKWin) << "cannot serve" << callbackPath << "; the front application is unknown";
        m_callback.reset();
        return false;
    }
    return true;
}

void KWinScriptFrontmostAppMonitor::retryLoad()
{
    if (!serveCallback())
        return;
    loadScript([this](bool loaded) {
        setAvailable(loaded);
        if (!loaded && --m_loadAttemptsLeft > 0)
            m_loadRetry->start();
    });
}

KWinScriptFrontmostAppMonitor::~KWinScriptFrontmostAppMonitor()
{
    // Waited for (1 s at most), so the script is gone before Quillmark's connection is: a script
    // left behind would call a name that is gone, or owned by someone else later.
    if (m_scriptLoaded)
        m_bus.call(unloadCall(), QDBus::Block, unloadWaitMs);
    if (m_callback)
        m_bus.unregisterObject(callbackPath);
}

QString KWinScriptFrontmostAppMonitor::unavailableReason() const
{
    return tr("KWin did not run Quillmark\u2019s window script, so Quillmark cannot see which app is in front and "
              "records nothing for now.");
}

void KWinScriptFrontmostAppMonitor::loadScript(std::function<void(bool loaded)> done)
{
    QFile resource(scriptResource);
    if (!m_scriptDir.isValid() || !resource.open(QIODevice::ReadOnly)) {
        qCWarning(lcKWin) << "cannot write the KWin script:" << m_scriptDir.errorString();
        done(false);
        return;
    }
    // KWin reads the file when the script runs, possibly later: it stays until the monitor goes.
    const QString path = m_scriptDir.filePath(QStringLiteral("front-window.js"));
    QFile script(path);
    const QString header = QStringLiteral("const quillmarkService = %1;\nconst quillmarkPath = %2;\n"
                                          "const quillmarkInterface = %3;\n")
                               .arg(jsString(m_bus.baseService()), jsString(callbackPath), jsString(callbackInterface));
    if (!script.open(QIODevice::WriteOnly) || script.write(header.toUtf8() + resource.readAll()) < 0
        || !script.flush()) {
        qCWarning(lcKWin) << "cannot write the KWin script:" << script.errorString();
        done(false);
        return;
    }
    script.close();

    // One left by a Quillmark that did not end cleanly calls a connection that is gone. KWin
    // handles one caller's calls in order, so it is unloaded before ours loads.
    unloadScript();
    callKWin(QStringLiteral("/Scripting"), scriptingInterface, QStringLiteral("loadScript"),
             {path, QString::fromLatin1(scriptName)}, [this, done](const QDBusMessage &reply) {
                 const QVariant id = reply.arguments().value(0);
                 if (reply.type() != QDBusMessage::ReplyMessage || id.typeId() != QMetaType::Int || id.toInt() < 0) {
                     qCWarning(lcKWin) << "KWin did not load the script:" << reply.errorMessage();
                     done(false);
                     return;
                 }
                 m_scriptLoaded = true;
                 startScript(done);
             });
}

void KWinScriptFrontmostAppMonitor::startScript(std::function<void(bool loaded)> done)
{
    // Not run at the D-Bus path of its number: KWin numbers a script by how many it holds, so once
    // an earlier one was unloaded, ours gets the number of one still loaded, whose object answers
    // there instead. Starting runs every script loaded and not yet running, ours among them; it
    // runs when its first report comes, which may be before KWin's answer.
    m_loading = std::move(done);
    m_reportWait->start();
    callKWin(QStringLiteral("/Scripting"), scriptingInterface, QStringLiteral("start"), {},
             [this](const QDBusMessage &reply) {
                 // a report that came first settled it
                 if (reply.type() == QDBusMessage::ReplyMessage || !m_loading)
                     return;
                 qCWarning(lcKWin) << "KWin did not run the script:" << reply.errorMessage();
                 unloadScript();
                 m_reportWait->stop();
                 std::exchange(m_loading, nullptr)(false);
             });
}

void KWinScriptFrontmostAppMonitor::callKWin(const QString &path, const QString &interface, const QString &method,
                                             const QVariantList &arguments,
                                             std::function<void(const QDBusMessage &reply)> handler)
{
    // No short limit: nothing waits on the answer, and a late one still counts.
    const QDBusPendingCall call = m_bus.asyncCall(kwinCall(path, interface, method, arguments));
    if (!handler)
        return;
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, generation = m_kwinGeneration, handler = std::move(handler)] {
                watcher->deleteLater();
                // The KWin that answers is gone; the new one gets the script from its own load.
                if (generation == m_kwinGeneration)
                    handler(watcher->reply());
            });
}

void KWinScriptFrontmostAppMonitor::unloadScript()
{
    m_scriptLoaded = false;
    m_bus.asyncCall(unloadCall());
}

void KWinScriptFrontmostAppMonitor::activated(const Activation &activation)
{
    // The script runs: a load waiting for it worked, and a report that comes after the wait gave
    // up tells the same.
    if (auto done = std::exchange(m_loading, nullptr)) {
        m_reportWait->stop();
        done(true);
    } else if (!isAvailable()) {
        m_loadRetry->stop();
        setAvailable(true);
    }
    // Quillmark's own windows are not activity: the application before them stays in front.
    if (activation.pid == QCoreApplication::applicationPid()) {
        holdFront();
        return;
    }
    std::optional<AppIdentity> app;
    if (activation.pid || activation.x11Window || !activation.resourceClass.isEmpty())
        app = m_apps.resolve(factsOf(activation));
    if (!app) {
        // KWin reports no window between any two; wait for the next one.
        awaitNone();
        return;
    }
    setFront(app);
}

bool KWinScriptFrontmostAppMonitor::openX11()
{
    if (!m_x11) {
        m_x11 = std::make_unique<XcbConnection>();
        if (m_x11->isOpen()) {
            m_x11Facts = std::make_unique<X11WindowFactsReader>(*m_x11);
            m_clientListAtom = m_x11->atom("_NET_CLIENT_LIST");
        } else {
            qCWarning(lcKWin) << "cannot reach XWayland; its windows are named from what KWin tells";
        }
    }
    return m_x11Facts && m_x11->isOpen();
}

std::optional<AppResolver::WindowFacts> KWinScriptFrontmostAppMonitor::xwaylandClientFacts(const Activation &activation)
{
    if (!activation.pid || activation.resourceClass.isEmpty() || !openX11() || m_clientListAtom == 0)
        return std::nullopt;
    const QList<quint32> clients = m_x11->clientList(m_clientListAtom);
    std::vector<X11WindowFactsReader::Pending> pending;
    pending.reserve(clients.size());
    for (const quint32 window : clients)
        pending.push_back(m_x11Facts->request(window));
    std::optional<AppResolver::WindowFacts> found;
    for (const X11WindowFactsReader::Pending &request : pending) {
        // every request is taken, or its replies stay queued
        AppResolver::WindowFacts facts = m_x11Facts->take(request);
        if (!found && facts.pid == activation.pid
            && facts.wmClassClass.compare(activation.resourceClass, Qt::CaseInsensitive) == 0
            && facts.wmClassInstance.compare(activation.resourceName, Qt::CaseInsensitive) == 0)
            found = std::move(facts);
    }
    return found;
}

AppResolver::WindowFacts KWinScriptFrontmostAppMonitor::factsOf(const Activation &activation)
{
    if (activation.x11Window) {
        if (openX11()) {
            AppResolver::WindowFacts facts = m_x11Facts->take(m_x11Facts->request(*activation.x11Window));
            if (!facts.pid)
                facts.pid = activation.pid;
            // A window gone meanwhile tells nothing; what KWin told is better than that.
            if (!facts.wmClassClass.isEmpty() || !facts.wmClassInstance.isEmpty())
                return facts;
        }
        return {activation.pid, activation.desktopFileName, activation.resourceName, activation.resourceClass};
    }
    // KWin 6 tells no X11 window ID: an XWayland window is the client XWayland lists with the
    // process and the WM_CLASS that KWin told.
    if (std::optional<AppResolver::WindowFacts> facts = xwaylandClientFacts(activation))
        return *facts;
    return AppResolver::waylandWindow(activation.pid, activation.resourceClass, activation.desktopFileName);
}

} // namespace quillmark

#include "KWinScriptFrontmostAppMonitor.moc"
