#pragma once

#include "App/Platform/NotificationPermission.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserPermission.h"
#include "App/Tracking/ShellExtensionOffer.h"

#include <QList>
#include <QSet>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QSettings;

namespace quillmark {

class LaunchAtLogin;
class RunningApplications;

/**
 * The switches and permissions of onboarding and settings: the tracking switch, the installed
 * browsers with their permission, the notification authorisation and launch at login.
 *
 * Every field is a snapshot read from its source of truth by refresh() and the operations below;
 * nothing is watched. Each notifies only when its value changed. Main thread only; nothing here
 * throws or shows an error.
 */
class PermissionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The coordinator creates the permissions model")
    Q_PROPERTY(bool trackingEnabled READ trackingEnabled WRITE setTrackingEnabled NOTIFY trackingEnabledChanged FINAL)
    Q_PROPERTY(QVariantList browsers READ browserValues NOTIFY browsersChanged FINAL)
    Q_PROPERTY(quillmark::NotificationPermission::Status notifications READ notifications NOTIFY notificationsChanged FINAL)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged FINAL)
    Q_PROPERTY(QString trackingUnavailableReason READ trackingUnavailableReason NOTIFY trackingUnavailableReasonChanged FINAL)
    Q_PROPERTY(QString trackingBlindSpots READ trackingBlindSpots NOTIFY trackingBlindSpotsChanged FINAL)
    Q_PROPERTY(QString shellExtensionText READ shellExtensionText NOTIFY shellExtensionChanged FINAL)
    Q_PROPERTY(bool shellExtensionInstallable READ shellExtensionInstallable NOTIFY shellExtensionChanged FINAL)
    Q_PROPERTY(QString shellExtensionError READ shellExtensionError NOTIFY shellExtensionChanged FINAL)

public:
    using BrowserPermission = quillmark::BrowserPermission;

    struct Dependencies {
        QSettings &settings;
        RunningApplications &running;
        AutomationPermission &automation;
        NotificationPermission &notifications;
        LaunchAtLogin &launchAtLogin;
        /** Why tracking cannot see this desktop (the activity source's reason); none, or no
            function, when it can. */
        std::function<std::optional<QString>()> trackingUnavailableReason = {};
        /** What tracking cannot name on this desktop (the front-window source's blind spots);
            empty, or no function, when it sees every window. */
        std::function<QString()> trackingBlindSpots = {};
        /** Asks for GNOME Shell's major version in a GNOME Wayland session, where Quillmark's Shell
            extension is offered, and calls back with it when it comes (not once the context is
            gone); with none, or no function, elsewhere. */
        std::function<void(QObject *context, std::function<void(std::optional<int>)>)> readGnomeShellMajorVersion = {};
        /** Whether tracking has had an app in front that it could not name
            (ActivitySource::hasMissedAnApp); the Shell extension is offered only then. */
        std::function<bool()> trackingMissedAnApp = {};
    };

    /** Pause between two checks while a launched browser comes up; 20 checks at most. */
    static constexpr int defaultLaunchCheckMs = 250;
    static constexpr int launchChecks = 20;

    /** Reads every field at once (refresh()); the dependencies must outlive the model. */
    explicit PermissionsModel(Dependencies dependencies, int launchCheckMs = defaultLaunchCheckMs,
                              QObject *parent = nullptr);

    [[nodiscard]] bool trackingEnabled() const { return m_trackingEnabled; }
    [[nodiscard]] const QList<BrowserPermission> &browsers() const { return m_browsers; }
    [[nodiscard]] QVariantList browserValues() const;
    [[nodiscard]] NotificationPermission::Status notifications() const { return m_notifications; }
    [[nodiscard]] bool launchAtLogin() const { return m_launchAtLogin; }
    /** Empty while tracking can see the desktop; read at each refresh. While it is set, a
        "trackingEnabled" of true records nothing, so no view may call tracking on. */
    [[nodiscard]] QString trackingUnavailableReason() const { return m_trackingUnavailableReason; }

    /** Empty when tracking names every window; read at each refresh. */
    [[nodiscard]] QString trackingBlindSpots() const { return m_trackingBlindSpots; }
    [[nodiscard]] ShellExtensionState shellExtensionState() const { return m_shellExtension; }
    /** What to say about the GNOME Shell extension; empty where it is not needed. */
    [[nodiscard]] QString shellExtensionText() const { return shellExtensionOffer(m_shellExtension).text; }
    [[nodiscard]] bool shellExtensionInstallable() const { return shellExtensionOffer(m_shellExtension).installable; }
    /** Why the last install failed; empty after a refresh. */
    [[nodiscard]] QString shellExtensionError() const { return m_shellExtensionError; }

    /** Called by setTrackingEnabled with the value just set, even when it did not change. */
    std::function<void(bool)> onTrackingChanged;

    /** Re-reads every field; the browsers' statuses, the notification status and GNOME Shell's
        version arrive later. */
    Q_INVOKABLE void refresh();
    /** Re-reads the notification status without blocking. */
    Q_INVOKABLE void refreshNotificationStatus();

    /** Stores the switch, writes "trackingEnabled" and calls onTrackingChanged. */
    Q_INVOKABLE void setTrackingEnabled(bool on);
    /** Registers or unregisters the autostart entry, then shows the state read afresh, so a
        failed change leaves the switch showing the truth. */
    Q_INVOKABLE void setLaunchAtLogin(bool on);

    /** Asks the user for the browser (Quillmark's prompt), then refreshes; done, when given, is
        called after that refresh. */
    void ask(const BrowserPermission &browser, std::function<void()> done = {});
    /** Launches the browser and waits until it can be reached (launchChecks checks at most),
        then asks as ask() does. A failed launch refreshes, the browser marked launchFailed until
        it runs or a launch succeeds. */
    void openAndAsk(const BrowserPermission &browser, std::function<void()> done = {});

    Q_INVOKABLE void ask(const QString &bundleId);
    Q_INVOKABLE void openAndAsk(const QString &bundleId);
    /** Withdraws the user's consent for the browser (stored as declined, so only our prompt can
        give it back) and refreshes. Its tab is not read from then on. */
    Q_INVOKABLE void disconnect(const QString &bundleId);
    /** Writes the GNOME Shell extension into the user's extensions folder and turns it on for the
        next login, then refreshes; a failure shows in shellExtensionError. */
    Q_INVOKABLE void installShellExtension();
    using QObject::disconnect;

Q_SIGNALS:
    void trackingEnabledChanged();
    void browsersChanged();
    void notificationsChanged();
    void launchAtLoginChanged();
    void trackingUnavailableReasonChanged();
    void trackingBlindSpotsChanged();
    void shellExtensionChanged();

private:
    void storeTrackingEnabled(bool on);
    void storeBrowsers(const QList<BrowserPermission> &browsers);
    void refreshBrowsers();
    void storeNotifications(NotificationPermission::Status status);
    void storeLaunchAtLogin(bool on);
    void storeTrackingUnavailableReason(const QString &reason);
    void storeTrackingBlindSpots(const QString &blindSpots);
    void storeShellExtension(ShellExtensionState state, const QString &error);
    void refreshShellExtension();
    void waitForLaunch(const BrowserPermission &browser, int checksLeft, std::function<void()> done);
    [[nodiscard]] std::optional<BrowserPermission> browserById(const QString &bundleId) const;

    Dependencies m_deps;
    int m_launchCheckMs;
    bool m_trackingEnabled = false;
    QList<BrowserPermission> m_browsers;
    quint64 m_browserRequests = 0;
    QSet<QString> m_launchFailed; // bundle IDs
    NotificationPermission::Status m_notifications = NotificationPermission::Status::notDetermined;
    bool m_launchAtLogin = false;
    QString m_trackingUnavailableReason;
    QString m_trackingBlindSpots;
    // The last answer; an answer to an older request than the latest is ignored.
    std::optional<int> m_shellMajorVersion;
    quint64 m_shellVersionRequests = 0;
    ShellExtensionState m_shellExtension = ShellExtensionState::notNeeded;
    QString m_shellExtensionError;
};

} // namespace quillmark
