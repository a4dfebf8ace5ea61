#include "App/Shell/Coordinator/UnseenSitesNotice.h"

#include "App/Platform/NotificationSink.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Tracking/KnownBrowsers.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

namespace quillmark {

namespace {

Q_LOGGING_CATEGORY(lcCoordinator, "quillmark.shell.coordinator")

QString translated(const char *text)
{
    return QCoreApplication::translate("UnseenSitesNotice", text);
}

} // namespace

QString unseenSitesSentence(const QString &browserName, bool readable, AutomationPermission::Status status)
{
    using Status = AutomationPermission::Status;
    const QString counted = translated("time in it counts as drift in this session.");
    if (!readable)
        return translated("Quillmark can\u2019t read which website %1 shows: %2 Websites count in the browsers "
                          "that Settings \u2192 Privacy can connect, such as Firefox and Chromium.")
            .arg(browserName, counted);
    switch (status) {
    case Status::accessibilityOff:
        return translated("The desktop\u2019s accessibility switch is off, so Quillmark can\u2019t see which website "
                          "%1 shows: %2 To turn it on again, connect %1 in Settings \u2192 Privacy, then restart it.")
            .arg(browserName, counted);
    case Status::targetNotRunning:
        return translated("%1 started before the desktop\u2019s accessibility was on, so Quillmark can\u2019t see "
                          "which website it shows: %2 Restart %1 to count its websites.")
            .arg(browserName, counted);
    case Status::denied:
        return translated("You chose not to let Quillmark read %1\u2019s websites: %2 To count them, connect %1 in "
                          "Settings \u2192 Privacy.")
            .arg(browserName, counted);
    case Status::notDetermined:
        return translated("Quillmark may not read %1\u2019s websites yet: %2 To count them, connect %1 in "
                          "Settings \u2192 Privacy.")
            .arg(browserName, counted);
    case Status::unknown:
        return translated("The desktop\u2019s accessibility bus does not answer, so Quillmark can\u2019t see which "
                          "website %1 shows: %2")
            .arg(browserName, counted);
    case Status::granted:
        break;
    }
    return {};
}

UnseenSitesNotice::UnseenSitesNotice(FocusModel &model, TrackingEngine &engine, AutomationPermission &permission,
                                     NotificationSink &notifications, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_engine(engine)
    , m_permission(permission)
    , m_notifications(notifications)
{
    connect(&m_model, &FocusModel::sessionChanged, this, &UnseenSitesNotice::check);
    // after the change is written: the sleep that a snapshot may announce waits for that write
    connect(&m_engine, &TrackingEngine::latestChanged, this, &UnseenSitesNotice::check, Qt::QueuedConnection);
}

void UnseenSitesNotice::check()
{
    const std::optional<focuskit::Session> &session = m_model.session();
    if (!session) {
        m_sessionId.clear();
        clear();
        return;
    }
    if (session->id != m_sessionId) {
        clear();
        m_told.clear();
        try {
            m_namesWebsites = m_model.database().namesWebsites(*session);
        } catch (const std::exception &error) {
            // looked at again at the next change in front
            qCWarning(lcCoordinator).noquote() << "Cannot read the session's websites:" << error.what();
            return;
        }
        m_sessionId = session->id;
    }
    const std::optional<focuskit::ActivitySnapshot> &front = m_engine.latest();
    if (!m_namesWebsites || !front || front->state() != focuskit::ActivityState::active || !front->isBrowser()
        || !front->bundleID())
        return;
    const QString bundleId = *front->bundleID();
    if (front->site()) {
        if (bundleId == m_warnedBrowser)
            clear(); // its websites are seen again
        return;
    }
    const QString name = front->appName().value_or(bundleId);
    if (!KnownBrowsers::scriptable().contains(bundleId)) {
        warn(bundleId, unseenSitesSentence(name, false, AutomationPermission::Status::unknown));
        return;
    }
    const quint64 read = ++m_reads;
    QPointer<UnseenSitesNotice> self(this);
    m_permission.readStatus(bundleId, [self, read, bundleId, name, sessionId = m_sessionId](AutomationPermission::Status status) {
        if (!self || read != self->m_reads || sessionId != self->m_sessionId)
            return; // a later look, or another session, decides
        if (status != AutomationPermission::Status::granted)
            self->warn(bundleId, unseenSitesSentence(name, true, status));
        else if (bundleId == self->m_warnedBrowser)
            self->clear();
        // allowed and reachable: a page of its own (a new tab), no website to count
    });
}

void UnseenSitesNotice::warn(const QString &bundleId, const QString &sentence)
{
    m_warnedBrowser = bundleId;
    m_model.setSitesWarning(sentence);
    if (m_told.contains(bundleId))
        return;
    m_told.insert(bundleId);
    qCWarning(lcCoordinator).noquote() << "[Quillmark] websites not seen:" << sentence;
    m_notifications.post(translated("Quillmark can\u2019t see your websites"), sentence);
}

void UnseenSitesNotice::clear()
{
    m_warnedBrowser.clear();
    m_model.setSitesWarning({});
}

} // namespace quillmark
