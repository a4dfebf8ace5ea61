#pragma once

#include "App/Platform/AppIdentity.h"
#include "FocusKit/Tracking/Site.h"

#include <QString>

#include <functional>
#include <optional>

namespace quillmark {

/**
 * What the activity source needs of the browser side: which applications are browsers, and a
 * poller that follows the site of the frontmost readable browser's active tab. Main thread only.
 */
class TabPoller
{
public:
    virtual ~TabPoller() = default;

    /** A known browser, readable or not; its activity carries the browser flag. Exact, case-sensitive. */
    [[nodiscard]] virtual bool isBrowser(const QString &bundleId) const = 0;
    /** A browser whose active tab can be read, so the poller may be started on it. */
    [[nodiscard]] virtual bool isReadable(const QString &bundleId) const = 0;

    /**
     * Begins following this application (a readable browser, found by its desktop ID and process)
     * and reads its site at once. Starting again with the same application changes nothing;
     * another one forgets `lastSite` without calling `onSiteChange`.
     */
    virtual void start(const AppIdentity &app) = 0;
    /** Ends following and forgets `lastSite` without calling `onSiteChange`; a read in flight is dropped. */
    virtual void stop() = 0;
    /** The site last reported for the followed browser; none while stopped or when no page is readable. */
    [[nodiscard]] virtual std::optional<focuskit::Site> lastSite() const = 0;
    /** Reading began on an application and no read of it has come back yet. */
    [[nodiscard]] virtual bool isAwaitingFirstRead() const = 0;
    /** How long a switch to a browser waits for that first read before it is recorded without a
        site: a browser that sends no events is read again only then. */
    [[nodiscard]] virtual int firstReadWaitMs() const = 0;

    /** Called on the main thread after `lastSite` changed, and after the first read of an application
        even when it found no site, so that whoever waits for that read learns it is over. */
    std::function<void(const std::optional<focuskit::Site> &)> onSiteChange;
};

} // namespace quillmark
