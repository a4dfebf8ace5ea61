#pragma once

#include "App/Tracking/AutomationPermission.h"

#include <QObject>
#include <QSet>
#include <QString>

namespace quillmark {

class FocusModel;
class NotificationSink;
class TrackingEngine;

/**
 * Says when a running session counts websites but the browser in front shows none that Quillmark
 * can read: its consent was never given or withdrawn, the desktop's accessibility switch is off,
 * the browser started before it was on, or Quillmark cannot read that browser at all. Time there
 * is recorded as the browser without a site, which the session counts as drift unless the browser
 * itself is on its list; the user learns it then, not from a report that is worse than the work.
 *
 * The island shows the sentence (FocusModel::sitesWarning) until that browser shows a site again,
 * its status reads allowed, or the session ends; a notification tells it once per session and
 * browser. A browser whose websites can be read but that shows a page of its own (a new tab) is
 * no warning. Main thread; everything given must outlive it.
 */
class UnseenSitesNotice : public QObject
{
    Q_OBJECT

public:
    UnseenSitesNotice(FocusModel &model, TrackingEngine &engine, AutomationPermission &permission,
                      NotificationSink &notifications, QObject *parent = nullptr);

    /** Looks at the session and the front browser again; it does on its own when either changes. */
    void check();

private:
    void warn(const QString &bundleId, const QString &sentence);
    void clear();

    FocusModel &m_model;
    TrackingEngine &m_engine;
    AutomationPermission &m_permission;
    NotificationSink &m_notifications;
    QString m_sessionId;
    bool m_namesWebsites = false;
    QString m_warnedBrowser;
    QSet<QString> m_told; // browsers notified of in this session
    quint64 m_reads = 0; // the status read whose answer counts
};

/** Why `browserName` shows no website Quillmark can read, what that means for the session and what
    to do: by the browser's status, or for a browser Quillmark cannot read at all (`readable` false). */
[[nodiscard]] QString unseenSitesSentence(const QString &browserName, bool readable, AutomationPermission::Status status);

} // namespace quillmark
