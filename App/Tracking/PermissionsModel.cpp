#include "App/Tracking/PermissionsModel.h"

#include "App/Platform/Gnome/GnomeShellExtension.h"
#include "App/Platform/DesktopEntries/LaunchAtLogin.h"
#include "App/Platform/RunningApplications.h"

#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace quillmark {

namespace {

const QString trackingKey = QStringLiteral("trackingEnabled");

} // namespace

PermissionsModel::PermissionsModel(Dependencies dependencies, int launchCheckMs, QObject *parent)
    : QObject(parent)
    , m_deps(dependencies)
    , m_launchCheckMs(launchCheckMs)
{
    m_trackingEnabled = m_deps.settings.value(trackingKey, false).toBool();
    m_launchAtLogin = m_deps.launchAtLogin.isEnabled();
    refresh();
}

QVariantList PermissionsModel::browserValues() const
{
    QVariantList values;
    for (const BrowserPermission &browser : m_browsers)
        values.append(QVariant::fromValue(browser));
    return values;
}

void PermissionsModel::refresh()
{
    storeTrackingEnabled(m_deps.settings.value(trackingKey, false).toBool());
    storeLaunchAtLogin(m_deps.launchAtLogin.isEnabled());
    std::optional<QString> reason;
    if (m_deps.trackingUnavailableReason)
        reason = m_deps.trackingUnavailableReason();
    storeTrackingUnavailableReason(reason.value_or(QString()));
    const QString blindSpots = m_deps.trackingBlindSpots ? m_deps.trackingBlindSpots() : QString();
    storeTrackingBlindSpots(blindSpots);
    refreshShellExtension();
    refreshBrowsers();
    refreshNotificationStatus();
}

void PermissionsModel::refreshBrowsers()
{
    // The list shows once every status has come, and only the newest refresh's.
    const quint64 request = ++m_browserRequests;
    auto browsers = std::make_shared<QList<BrowserPermission>>();
    for (const InstalledBrowsers::Entry &entry : InstalledBrowsers::list(m_deps.running)) {
        if (entry.isRunning)
            m_launchFailed.remove(entry.bundleID); // started some other way
        browsers->append(BrowserPermission{entry, AutomationPermission::Status::unknown,
                                           m_launchFailed.contains(entry.bundleID)});
    }
    if (browsers->isEmpty()) {
        storeBrowsers({});
        return;
    }
    auto left = std::make_shared<qsizetype>(browsers->size());
    QPointer<PermissionsModel> self(this);
    for (qsizetype i = 0; i < browsers->size(); ++i) {
        m_deps.automation.readStatus(browsers->at(i).entry.bundleID,
                                     [self, request, browsers, left, i](AutomationPermission::Status status) {
                                         (*browsers)[i].status = status;
                                         if (--*left == 0 && self && request == self->m_browserRequests)
                                             self->storeBrowsers(*browsers);
                                     });
    }
}

void PermissionsModel::refreshShellExtension()
{
    const auto store = [this](const QString &error) {
        const bool installed = m_shellMajorVersion && GnomeShellExtension::isInstalled(*m_shellMajorVersion);
        const bool missed = m_deps.trackingMissedAnApp && m_deps.trackingMissedAnApp();
        // Reporting: installed, and tracking has nothing it cannot see.
        storeShellExtension(::quillmark::shellExtensionState(m_shellMajorVersion, installed,
                                                             installed && m_trackingBlindSpots.isEmpty(), missed),
                            error);
    };
    store({});
    if (!m_deps.readGnomeShellMajorVersion)
        return;
    // The Shell may be slow or hung: the rest of the page does not wait for it.
    const quint64 request = ++m_shellVersionRequests;
    m_deps.readGnomeShellMajorVersion(this, [this, request, store](std::optional<int> version) {
        if (request != m_shellVersionRequests)
            return;
        m_shellMajorVersion = version;
        // An install error shown since the refresh stays.
        store(m_shellExtensionError);
    });
}

void PermissionsModel::refreshNotificationStatus()
{
    QPointer<PermissionsModel> self(this);
    m_deps.notifications.readStatus([self](NotificationPermission::Status status) {
        if (self)
            self->storeNotifications(status);
    });
}

void PermissionsModel::setTrackingEnabled(bool on)
{
    storeTrackingEnabled(on);
    m_deps.settings.setValue(trackingKey, on);
    if (onTrackingChanged)
        onTrackingChanged(on);
}

void PermissionsModel::setLaunchAtLogin(bool on)
{
    m_deps.launchAtLogin.setLaunchAtLogin(on);
    storeLaunchAtLogin(m_deps.launchAtLogin.isEnabled());
}

void PermissionsModel::ask(const BrowserPermission &browser, std::function<void()> done)
{
    QPointer<PermissionsModel> self(this);
    m_deps.automation.request(browser.entry.bundleID, browser.entry.name,
                              [self, done](AutomationPermission::Status) {
                                  if (!self)
                                      return;
                                  self->refresh();
                                  if (done)
                                      done();
                              });
}

void PermissionsModel::openAndAsk(const BrowserPermission &browser, std::function<void()> done)
{
    if (!InstalledBrowsers::launch(browser.entry)) {
        m_launchFailed.insert(browser.entry.bundleID);
        refresh();
        if (done)
            done();
        return;
    }
    m_launchFailed.remove(browser.entry.bundleID);
    waitForLaunch(browser, launchChecks, std::move(done));
}

void PermissionsModel::waitForLaunch(const BrowserPermission &browser, int checksLeft, std::function<void()> done)
{
    QPointer<PermissionsModel> self(this);
    QTimer::singleShot(m_launchCheckMs, this, [self, browser, checksLeft, done]() {
        if (!self)
            return;
        self->m_deps.automation.readStatus(browser.entry.bundleID, [self, browser, checksLeft,
                                                                    done](AutomationPermission::Status status) {
            if (!self)
                return;
            if (status != AutomationPermission::Status::targetNotRunning || checksLeft <= 1)
                self->ask(browser, done);
            else
                self->waitForLaunch(browser, checksLeft - 1, done);
        });
    });
}

void PermissionsModel::ask(const QString &bundleId)
{
    if (const std::optional<BrowserPermission> browser = browserById(bundleId))
        ask(*browser);
}

void PermissionsModel::openAndAsk(const QString &bundleId)
{
    if (const std::optional<BrowserPermission> browser = browserById(bundleId))
        openAndAsk(*browser);
}

void PermissionsModel::disconnect(const QString &bundleId)
{
    m_deps.automation.withdraw(bundleId);
    refresh();
}

std::optional<PermissionsModel::BrowserPermission> PermissionsModel::browserById(const QString &bundleId) const
{
    for (const BrowserPermission &browser : m_browsers) {
        if (browser.entry.bundleID == bundleId)
            return browser;
    }
    return std::nullopt;
}

void PermissionsModel::storeTrackingEnabled(bool on)
{
    if (on == m_trackingEnabled)
        return;
    m_trackingEnabled = on;
    Q_EMIT trackingEnabledChanged();
}

void PermissionsModel::storeBrowsers(const QList<BrowserPermission> &browsers)
{
    if (browsers == m_browsers)
        return;
    m_browsers = browsers;
    Q_EMIT browsersChanged();
}

void PermissionsModel::storeNotifications(NotificationPermission::Status status)
{
    if (status == m_notifications)
        return;
    m_notifications = status;
    Q_EMIT notificationsChanged();
}

void PermissionsModel::storeLaunchAtLogin(bool on)
{
    if (on == m_launchAtLogin)
        return;
    m_launchAtLogin = on;
    Q_EMIT launchAtLoginChanged();
}

void PermissionsModel::storeTrackingUnavailableReason(const QString &reason)
{
    if (reason == m_trackingUnavailableReason)
        return;
    m_trackingUnavailableReason = reason;
    Q_EMIT trackingUnavailableReasonChanged();
}

void PermissionsModel::installShellExtension()
{
    const std::optional<int> shellVersion = m_shellMajorVersion;
    if (!shellVersion || !GnomeShellExtension::formatFor(*shellVersion))
        return;
    if (const std::optional<QString> error = GnomeShellExtension::writeFiles(*shellVersion)) {
        storeShellExtension(m_shellExtension, *error);
        return;
    }
    QPointer<PermissionsModel> self(this);
    GnomeShellExtension::enable(this, [self](std::optional<QString> error) {
        if (!self)
            return;
        self->refresh();
        if (error)
            self->storeShellExtension(self->m_shellExtension, *error);
    });
}

void PermissionsModel::storeTrackingBlindSpots(const QString &blindSpots)
{
    if (blindSpots == m_trackingBlindSpots)
        return;
    m_trackingBlindSpots = blindSpots;
    Q_EMIT trackingBlindSpotsChanged();
}

void PermissionsModel::storeShellExtension(ShellExtensionState state, const QString &error)
{
    if (state == m_shellExtension && error == m_shellExtensionError)
        return;
    m_shellExtension = state;
    m_shellExtensionError = error;
    Q_EMIT shellExtensionChanged();
}

} // namespace quillmark
