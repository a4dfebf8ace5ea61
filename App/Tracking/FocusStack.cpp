#include "App/Tracking/FocusStack.h"

#include "App/Platform/Session/LogindSessionStateMonitor.h"
#include "App/Platform/Session/SingleInstanceLock.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Tracking/DesktopServices.h"
#include "App/Tracking/KnownBrowsers.h"
#include "App/Tracking/TabPoller.h"
#include "App/Tracking/TrackingEngine.h"
#include "App/Tracking/WorkspaceActivitySource.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Base/SteadyClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace quillmark {

namespace {
/**
 * For a stack built without a tab reader (the test driver): browsers are named as browsers, but no
 * tab is read, as for a browser that cannot be read.
 */
class UnreadTabPoller : public TabPoller
{
public:
    bool isBrowser(const QString &bundleId) const override { return KnownBrowsers::isBrowser(bundleId); }
    bool isReadable(const QString &) const override { return false; }
    void start(const AppIdentity &) override {}
    void stop() override {}
    std::optional<focuskit::Site> lastSite() const override { return std::nullopt; }
    bool isAwaitingFirstRead() const override { return false; }
    int firstReadWaitMs() const override { return 0; }
};

SharedFocusStack *&liveSharedStack()
{
    static SharedFocusStack *live = nullptr;
    return live;
}
} // namespace

std::unique_ptr<FocusStack> FocusStack::build(const FocusStackOptions &options)
{
    std::unique_ptr<FocusStack> stack(new FocusStack);

    stack->m_lock = std::make_unique<SingleInstanceLock>(
        QDir(focuskit::DatabaseLocation::supportFolder()).filePath(QStringLiteral("quillmark.lock")));
    if (!stack->m_lock->tryLock())
        throw std::runtime_error(stack->m_lock->errorString().toStdString());

    stack->m_clock = std::make_unique<focuskit::SteadyClock>();
    // The start runs on the UI thread: it never waits there for another program that holds the
    // file, the launch tries again by its timer instead. Once built, writes wait as usual.
    stack->m_database = std::make_unique<focuskit::AppDatabase>(options.location, stack->m_clock->clock(), 0);
    const DesktopSession session = options.session ? *options.session : DesktopSession::read();
    stack->m_desktop = std::make_unique<DesktopServices>(session, options.idleThresholdSeconds);
    stack->m_session = std::make_unique<LogindSessionStateMonitor>(
        QDBusConnection::systemBus(), QDBusConnection::sessionBus(), session.currentDesktops,
        session.logindSessionPath);
    stack->m_tabs = options.makeTabPoller ? options.makeTabPoller() : std::make_unique<UnreadTabPoller>();

    focuskit::AppDatabase &database = *stack->m_database;
    stack->m_source = std::make_unique<WorkspaceActivitySource>(
        stack->m_desktop->frontmost(), stack->m_desktop->input(), *stack->m_session, *stack->m_tabs, database.clock(),
        options.idleThresholdSeconds, options.idlePollSeconds);
    stack->m_engine = std::make_unique<TrackingEngine>(database, *stack->m_source, database.now(),
                                                       options.heartbeatSeconds);
    stack->m_engine->setClock(stack->m_clock.get());
    if (const std::optional<QString> path = options.location.path())
        stack->m_engine->setDataFolder(QFileInfo(*path).absolutePath());
    database.setLockWaitMs(focuskit::Connection::busyWaitMs);
    return stack;
}

FocusStack::~FocusStack() = default;

SharedFocusStack::SharedFocusStack(FocusStackOptions options)
    : m_options(std::move(options))
{
    Q_ASSERT(QCoreApplication::instance());
    Q_ASSERT(!liveSharedStack());
    liveSharedStack() = this;
}

SharedFocusStack::~SharedFocusStack()
{
    liveSharedStack() = nullptr;
    if (m_stack) {
        m_stack->engine().stop(m_stack->database().now());
        m_stack->engine().settleBeforeExit();
    }
}

TrackingEngine *SharedFocusStack::engine()
{
    if (m_stack)
        return &m_stack->engine();
    try {
        m_stack = FocusStack::build(m_options);
    } catch (const focuskit::DatabaseError &error) {
        // a write after opening (crash recovery): its plain words when it has some, else a sentence
        const QString sentence = StorageFailure::report(StorageAction::openData, error);
        m_error = error.plainWords().isEmpty() ? sentence : error.plainWords();
        m_errorIsBusy = error.isBusy();
        return nullptr;
    } catch (const std::exception &error) {
        m_error = QString::fromUtf8(error.what()); // worded for the user where it is thrown
        m_errorIsBusy = StorageFailure::causeOf(error) == StorageFailure::Cause::busy;
        return nullptr;
    }
    m_error.reset();
    m_errorIsBusy = false;
    TrackingEngine *engine = &m_stack->engine();
    focuskit::AppDatabase *database = &m_stack->database();
    // Logout, Ctrl-C and quitting all end the event loop: the open interval closes then, instead
    // of being left to crash recovery at the next launch.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, engine, [engine, database] {
        engine->stop(database->now());
        engine->settleBeforeExit();
    });
    return engine;
}

void setFocusStackOptions(const FocusStackOptions &options)
{
    if (SharedFocusStack *shared = liveSharedStack())
        shared->setOptions(options);
}

TrackingEngine *sharedTrackingEngine()
{
    SharedFocusStack *shared = liveSharedStack();
    return shared ? shared->engine() : nullptr;
}

const SessionStateMonitor *sharedSessionStateMonitor()
{
    const SharedFocusStack *shared = liveSharedStack();
    return shared ? shared->sessionState() : nullptr;
}

std::optional<QString> focusStackError()
{
    const SharedFocusStack *shared = liveSharedStack();
    return shared ? shared->error() : std::nullopt;
}

} // namespace quillmark
