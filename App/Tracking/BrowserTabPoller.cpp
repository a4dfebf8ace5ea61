#include "App/Tracking/BrowserTabPoller.h"

#include "App/Platform/AtSpiUrlReader.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserURLReader.h"
#include "App/Tracking/KnownBrowsers.h"

#include <QPointer>

#include <utility>

namespace quillmark {

BrowserTabPoller::BrowserTabPoller(std::unique_ptr<BrowserURLReader> reader, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_reader(std::move(reader))
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &BrowserTabPoller::poll);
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
    m_hasRead = false;
    m_timer.start();
    poll();
}

void BrowserTabPoller::stop()
{
    m_timer.stop();
    m_target.reset();
    m_lastSite.reset();
}

void BrowserTabPoller::poll()
{
    if (!m_target || m_isReading)
        return;
    m_isReading = true;
    const AppIdentity polled = *m_target;
    QPointer<BrowserTabPoller> self(this);
    m_reader->activeSite(polled, [self, polled](const std::optional<focuskit::Site> &site) {
        if (!self)
            return;
        self->m_isReading = false;
        if (self->m_target != polled)
            return;
        const bool first = !std::exchange(self->m_hasRead, true);
        if (site == self->m_lastSite && !first)
            return;
        self->m_lastSite = site;
        if (self->onSiteChange)
            self->onSiteChange(site);
    });
}

} // namespace quillmark
