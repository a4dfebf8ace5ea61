#pragma once

#include "App/Platform/AppIdentity.h"
#include "FocusKit/Tracking/Site.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace quillmark {

class TabUrlSource;

/**
 * Reads the site of the page a browser shows, on one worker thread of its own.
 *
 * Reads, watches and resets run on the worker in the order they were asked for; each result (and
 * each change the watched browser tells of) comes back on the thread that owns this object (the
 * main thread), which never waits for a browser.
 * A browser whose read failed for any reason other than a missing permission (it did not
 * answer, or went away) is given up: not asked again until the next reset, or until it has
 * rested, which a hung browser does for longer each time (firstRestMs, doubling up to
 * maxRestMs) and one that answers again stops doing. A hung browser costs no timeout at every
 * read, and one that was only slow (a busy machine) is read again during the same stay. A
 * missing permission never stops reading, so consent given later takes effect at the next read.
 *
 * Only the site (host and path) leaves the reader: the address text is cut at its query or
 * fragment and capped before it is parsed.
 */
class BrowserURLReader : public QObject
{
    Q_OBJECT

public:
    /** Consent given and accessibility on for a browser; called on the worker thread. */
    using PermissionCheck = std::function<bool(const QString &bundleId)>;
    /** Milliseconds of a monotonic clock, which the rests are measured on; called on the worker
        thread. */
    using SteadyMs = std::function<qint64()>;

    /** Longest address, without query and fragment, that is taken for a site. */
    static constexpr qsizetype maxAddressChars = 2048;

    static constexpr int firstRestMs = 5000;
    static constexpr int maxRestMs = 60000;

    /** `steadyMs`: the system's monotonic clock when none is given. */
    BrowserURLReader(std::unique_ptr<TabUrlSource> source, PermissionCheck isPermitted,
                     int restMs = firstRestMs, SteadyMs steadyMs = {}, QObject *parent = nullptr);
    /** Waits for the read in progress (bounded by the source's timeouts); queued ones are dropped. */
    ~BrowserURLReader() override;

    /** Reads the site shown by this browser window's process; done receives it on this object's
        thread, or none for every failure. Without a desktop-file ID or a process there is none. */
    void activeSite(const AppIdentity &app, std::function<void(std::optional<focuskit::Site>)> done);

    /** From the next read of this browser window's process on, calls changed on this object's
        thread each time the browser says its page may have changed, until another browser is
        watched (see TabUrlSource::watch); changes told while a call is waiting to run are told
        by that call. Returns at once. */
    void watch(const AppIdentity &app, std::function<void()> changed);

    /** Forgets the browsers given up, after every read already asked for. Returns at once. */
    void reset();

    /** The site of an address text, or none: cut at the first '?' or '#', refused when what is
        left is longer than maxAddressChars, then parsed. */
    [[nodiscard]] static std::optional<focuskit::Site> siteOf(const QString &address);

private:
    std::optional<focuskit::Site> readActiveSite(const AppIdentity &app);

    // everything below except m_thread and m_worker is touched only on the worker thread
    std::unique_ptr<TabUrlSource> m_source;
    PermissionCheck m_isPermitted;
    struct Rest {
        qint64 untilMs = 0;
        int nextMs = 0;
    };
    int m_firstRestMs;
    SteadyMs m_steadyMs;
    QHash<QString, Rest> m_givenUp;
    QThread m_thread;
    QObject *m_worker = nullptr;
};

} // namespace quillmark
