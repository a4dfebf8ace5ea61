#include "App/Tracking/BrowserURLReader.h"

#include "App/Platform/TabUrlSource.h"
#include "App/Tracking/KnownBrowsers.h"
#include "FocusKit/Tracking/SiteParser.h"

#include <QPointer>

#include <atomic>
#include <memory>

namespace quillmark {

BrowserURLReader::BrowserURLReader(std::unique_ptr<TabUrlSource> source, PermissionCheck isPermitted, int restMs,
                                   SteadyMs steadyMs, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_isPermitted(std::move(isPermitted))
    , m_firstRestMs(restMs)
    , m_steadyMs(steadyMs ? std::move(steadyMs) : SteadyMs([] { return QDeadlineTimer::current().deadline(); }))
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("app.quillmark.browser-url"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

BrowserURLReader::~BrowserURLReader()
{
    m_thread.quit();
    m_thread.wait();
}

void BrowserURLReader::activeSite(const AppIdentity &app, std::function<void(std::optional<focuskit::Site>)> done)
{
    QPointer<BrowserURLReader> self(this);
    QMetaObject::invokeMethod(m_worker, [this, self, app, done = std::move(done)]() {
        // the destructor waits for this thread, so this is alive while the worker runs
        const std::optional<focuskit::Site> site = readActiveSite(app);
        QMetaObject::invokeMethod(this, [done, site]() { done(site); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void BrowserURLReader::watch(const AppIdentity &app, std::function<void()> changed)
{
    if (!app.pid)
        return;
    QPointer<BrowserURLReader> self(this);
    // a tab switch brings its events at once (the title, the focus): those that come before the
    // main thread took the first are told by that one call, so it wakes once for them
    auto told = std::make_shared<std::atomic_bool>(false);
    QMetaObject::invokeMethod(m_worker, [this, self, told, pid = *app.pid, changed = std::move(changed)]() {
        m_source->watch(pid, [this, self, told, changed]() {
            if (told->exchange(true))
                return;
            QMetaObject::invokeMethod(this, [self, told, changed]() {
                told->store(false);
                if (self)
                    changed();
            }, Qt::QueuedConnection);
        });
    }, Qt::QueuedConnection);
}

void BrowserURLReader::reset()
{
    QMetaObject::invokeMethod(m_worker, [this]() { m_givenUp.clear(); }, Qt::QueuedConnection);
}

std::optional<focuskit::Site> BrowserURLReader::readActiveSite(const AppIdentity &app)
{
    if (!app.bundleId || !app.pid)
        return std::nullopt;
    const QString &id = *app.bundleId;
    if (const auto rest = m_givenUp.constFind(id); rest != m_givenUp.cend() && m_steadyMs() < rest->untilMs)
        return std::nullopt;
    // not permitted now (no consent yet, accessibility off): asked again at the next read
    if (!m_isPermitted || !m_isPermitted(id))
        return std::nullopt;
    const std::optional<QString> attribute = KnownBrowsers::urlAttribute(id);
    if (!attribute)
        return std::nullopt;

    using Outcome = TabUrlSource::Reading::Outcome;
    const TabUrlSource::Reading reading = m_source->read(*app.pid, *attribute);
    if (reading.outcome == Outcome::failed) {
        // a browser that does not answer would cost a timeout every second
        Rest &rest = m_givenUp[id];
        rest.nextMs = rest.nextMs == 0 ? m_firstRestMs : std::min(rest.nextMs * 2, maxRestMs);
        rest.untilMs = m_steadyMs() + rest.nextMs;
        return std::nullopt;
    }
    m_givenUp.remove(id);
    if (reading.outcome != Outcome::url)
        return std::nullopt; // a browser still starting, or one that builds its tree on the first request
    return siteOf(reading.url);
}

std::optional<focuskit::Site> BrowserURLReader::siteOf(const QString &address)
{
    // scan only as far as the cap: a huge address is never copied or parsed whole
    const qsizetype scanned = std::min(address.size(), maxAddressChars + 1);
    qsizetype end = scanned;
    for (qsizetype i = 0; i < scanned; ++i) {
        if (address[i] == u'?' || address[i] == u'#') {
            end = i;
            break;
        }
    }
    if (end > maxAddressChars)
        return std::nullopt;
    return focuskit::SiteParser::parse(address.left(end));
}

} // namespace quillmark
