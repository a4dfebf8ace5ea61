#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

namespace quillmark {

/** One GET the application makes: icons of websites and the update feed. */
struct HttpsRequest {
    QUrl url;
    /** The "Accept" header: what the caller can use. */
    QByteArray accept;
    /** The body must stay below this many bytes: a larger declared length, or a body that reaches
        it, refuses the response. */
    qint64 bodyLimitBytes = 0;
    /** Asked of every address the request would go to, the first one and each redirect's target,
        before anything is sent there; false refuses the response. Empty: any https address. */
    std::function<bool(const QUrl &)> mayVisit = {};
    /** Refuses an address whose name resolves to a loopback, private, link-local or unspecified
        address (the first one and each redirect's target), before connecting to it. */
    bool publicAddressesOnly = false;
};

/** A 2xx answer that came over HTTPS to the end. */
struct HttpsResponse {
    /** After redirects; always https. */
    QUrl finalUrl;
    /** The media type in lower case without parameters ("image/png"); empty when not declared. */
    QString mimeType;
    QByteArray body;
};

/** A response, or why there is none (for one log line; never shown). */
struct HttpsResult {
    std::optional<HttpsResponse> response;
    QString refusal;
};

/**
 * HTTPS GETs for the few requests the application makes. NetworkAccessTransport is the real one.
 * A transport sends no cookies or credentials, refuses anything that is not https (also after a
 * redirect), an address the request's rules refuse (also after a redirect), a status outside
 * 200-299, and a body at or above the request's limit.
 */
class HttpsTransport
{
public:
    using Done = std::function<void(const HttpsResult &)>;

    virtual ~HttpsTransport() = default;

    /** Starts the request; done is called later on the main thread, exactly once, unless context
        was destroyed first. Never blocks. */
    virtual void get(const HttpsRequest &request, QObject *context, Done done) = 0;
};

} // namespace quillmark
