#include "App/Platform/AtSpi/AtSpiBrowserAccessibility.h"

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/AccessibilitySettings.h"
#include "App/Platform/RunningApplications.h"

#include <QFutureWatcher>
#include <QPromise>

#include <memory>

namespace quillmark {

AtSpiBrowserAccessibility::AtSpiBrowserAccessibility(AccessibilityBus &bus, RunningApplications &running)
    : m_bus(bus)
    , m_running(running)
    , m_reader(bus)
{
    m_worker.setMaxThreadCount(1);
}

AtSpiBrowserAccessibility::~AtSpiBrowserAccessibility()
{
    m_worker.waitForDone();
}

std::optional<bool> AtSpiBrowserAccessibility::isEnabled()
{
    return m_bus.isEnabled();
}

void AtSpiBrowserAccessibility::readEnabled(QObject *context, std::function<void(std::optional<bool>)> done)
{
    m_bus.readEnabled(context, std::move(done));
}

void AtSpiBrowserAccessibility::readBrowser(const QString &bundleId, QObject *context,
                                            std::function<void(BrowserReading)> done)
{
    QList<qint64> pids;
    for (const AppIdentity &app : m_running.applications()) {
        if (app.bundleId == bundleId && app.pid && !pids.contains(*app.pid))
            pids.append(*app.pid);
    }
    auto promise = std::make_shared<QPromise<BrowserReading>>();
    auto *watcher = new QFutureWatcher<BrowserReading>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    m_worker.start([this, pids, promise] {
        BrowserReading reading{m_bus.isEnabled(), std::nullopt};
        if (reading.enabled == true)
            reading.reachable = pids.isEmpty() ? std::optional<bool>(false) : m_reader.hasApplication(pids);
        promise->addResult(reading);
        promise->finish();
    });
}

void AtSpiBrowserAccessibility::enable(QObject *context, std::function<void(bool)> done)
{
    m_bus.enable(context, std::move(done));
}

void AtSpiBrowserAccessibility::openSettings()
{
    AccessibilitySettings::open();
}

} // namespace quillmark
