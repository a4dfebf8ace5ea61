#pragma once

#include "App/Platform/HttpsTransport.h"
#include "FocusKit/Base/Clock.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <optional>

namespace quillmark {

/**
 * Small icons of websites, asked of the website itself: https://<host>/favicon.ico, then
 * /apple-touch-icon.png. Only a 2xx image below 512 KiB whose sides are known and at most 1024 px
 * is decoded (never SVG), then scaled down to at most 64 px. Icons stay in memory (128 of them);
 * asks for one host share one fetch; a host whose fetch failed is left alone for an hour.
 *
 * No request ever goes to an IP address, localhost or a name under it, a single-label name or a
 * .local name, nor to a name that resolves to a loopback, private or link-local address, and a
 * redirect is followed only to an address that could be asked directly: the application asks
 * nothing of the local network. Main thread; one per process.
 */
class WebsiteIconLoader
{
public:
    static constexpr qint64 bodyLimitBytes = 512 * 1024;
    static constexpr int iconSidePx = 64;
    static constexpr int largestImageSidePx = 1024;
    static constexpr double failureBackoffSeconds = 3600;
    static constexpr int cachedIcons = 128;

    using Done = std::function<void(const std::optional<QImage> &)>;

    /** clock: now, for the hour a failed host is left alone. */
    WebsiteIconLoader(HttpsTransport &transport, focuskit::Clock clock);
    ~WebsiteIconLoader();
    WebsiteIconLoader(const WebsiteIconLoader &) = delete;
    WebsiteIconLoader &operator=(const WebsiteIconLoader &) = delete;

    /**
     * Gives done the icon of host (as websiteIconHost gives it), or none. From the cache, for a host
     * that may not be asked, and for a host in its hour after a failure, done is called at once;
     * otherwise when the fetch ends, unless context is gone by then (which does not cancel the
     * fetch for others).
     */
    void icon(const QString &host, QObject *context, Done done);

    /** The icon when it is in memory; never asks the network. */
    [[nodiscard]] std::optional<QImage> cachedIcon(const QString &host) const;

    /** Whether icons of host may be asked for at all (see the class comment). */
    [[nodiscard]] static bool mayAskForIcon(const QString &host);

private:
    struct Waiter {
        QPointer<QObject> context;
        Done done;
    };

    void fetch(const QString &host, qsizetype pathIndex, QStringList refusals);
    void finish(const QString &host, const std::optional<QImage> &icon, const QStringList &refusals);

    HttpsTransport &m_transport;
    focuskit::Clock m_clock;
    // Receives the transport's answers, so none arrives after the loader is gone.
    QObject m_receiver;
    QCache<QString, QImage> m_icons{cachedIcons};
    QHash<QString, QList<Waiter>> m_inFlight;
    QHash<QString, double> m_failedAt;
};

} // namespace quillmark
