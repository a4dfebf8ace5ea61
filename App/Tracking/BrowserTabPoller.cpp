#include "App/Tracking/BrowserTabPoller.h"

#include "App/Platform/AtSpi/AtSpiUrlReader.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserURLReader.h"
#include "App/Tracking/KnownBrowsers.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace quillmark {

BrowserTabPoller::BrowserTabPoller(std::unique_ptr<BrowserURLReader> reader, int fallbackIntervalMs, QObject *parent)
    : QObject(parent)
    , m_reader(std::move(reader))
{
    m_fallback.setInterval(fallbackIntervalMs);
    connect(&m_fallback, &QTimer::timeout, this, &BrowserTabPoller::poll);
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &BrowserTabPoller::readSoon);
}

BrowserTabPoller::~BrowserTabPoller() = default;

std::unique_ptr<BrowserTabPoller> BrowserTabPoller::create(AccessibilityBus &bus, AutomationPermission &permission)
{
    auto reader = std::make_unique<BrowserURLReader>(
        std::make_unique<AtSpiUrlReader>(bus),
        // on the reader's worker thread; isPermitted is safe there
        [&permission](const QString &bundleId) { return permission.isPermitted(bundleId); });
    return std::make_unique<BrowserTabPoller>(std::move(reader));
}

bool BrowserTabPoller::isBrowser(const QString &bundleId) const
{
    return KnownBrowsers::isBrowser(bundleId);
}

bool BrowserTabPoller::isReadable(const QString &bundleId) const
{
    return KnownBrowsers::scriptable().contains(bundleId);
}

void BrowserTabPoller::start(const AppIdentity &app)
{
    if (m_target == app)
        return;
    m_target = app;
    m_reader->reset();
    m_lastSite.reset();
    m_settle.stop();
    QPointer<BrowserTabPoller> self(this);
    m_reader->watch(app, [self, app] {
        if (self)
            self->handleEvent(app);
    });
    if (app.pid && m_eventfulProcesses.contains(*app.pid))
        m_fallback.stop();
    else
        m_fallback.start();
    // the first read of a browser that came to the front is never skipped: a site that arrives
    // shortly after the switch belongs to the same stay
    m_hasRead = false;
    readSoon();
}

void BrowserTabPoller::stop()
{
    m_fallback.stop();
    m_settle.stop();
    m_target.reset();
    m_lastSite.reset();
    m_readAgain = false;
}

void BrowserTabPoller::handleEvent(const AppIdentity &from)
{
    // also from a browser no longer in front: the events of its coming back may arrive before
    // the start they belong to
    if (from.pid)
        m_eventfulProcesses.insert(*from.pid);
    if (m_target != from)
        return;
    m_fallback.stop();
    if (!m_settle.isActive())
        m_burst.start();
    m_settle.start(int(std::clamp<qint64>(maxSettleMs - m_burst.elapsed(), 0, settleMs)));
}

void BrowserTabPoller::readSoon()
{
    if (m_isReading)
        m_readAgain = true;
    else
        poll();
}

void BrowserTabPoller::poll()
{
    if (!m_target || m_isReading)
        return;
    m_isReading = true;
    m_readAgain = false;
    const AppIdentity target = *m_target;
    QPointer<BrowserTabPoller> self(this);
    m_reader->activeSite(target, [self, target](const std::optional<focuskit::Site> &site) {
        if (self)
            self->finishRead(target, site);
    });
}

void BrowserTabPoller::finishRead(const AppIdentity &read, const std::optional<focuskit::Site> &site)
{
    m_isReading = false;
    if (m_target == read) {
        const bool first = !std::exchange(m_hasRead, true);
        if (site != m_lastSite || first) {
            m_lastSite = site;
            if (onSiteChange)
                onSiteChange(site);
        }
    }
    if (m_readAgain)
        poll();
}

} // namespace quillmark
