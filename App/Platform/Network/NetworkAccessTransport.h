#pragma once

#include "App/Platform/HttpsTransport.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QSslConfiguration>

#include <optional>

namespace quillmark {

struct TransferTimeouts {
    /** Aborts when nothing arrives for this long. */
    int idleMs = 4000;
    /** Aborts a request still running after this long, redirects included. */
    int totalMs = 6000;
};

/** Whether address is one the public internet routes to: not loopback, private (RFC 1918, shared
    100.64/10, IPv6 unique and site local), link-local or unspecified; an IPv4 address mapped into
    IPv6 is judged as IPv4. */
[[nodiscard]] bool isPublicAddress(const QHostAddress &address);

/**
 * HttpsTransport over QNetworkAccessManager. Cookies, credentials, the disk cache and HSTS are
 * never kept; every redirect is checked as the first address was (https only, the request's
 * rules, its resolved addresses) before it is followed. A request that receives nothing for 4 s,
 * or takes 6 s in all, is aborted; the body is read as it arrives and the read is aborted at the limit.
 */
class NetworkAccessTransport : public HttpsTransport
{
public:
    /** ssl: the TLS settings; without them the system's, read at the first request (reading them
        loads the TLS library, some 4 MiB, which a run without requests never needs). Tests pass
        settings that trust their own certificate. */
    explicit NetworkAccessTransport(std::optional<QSslConfiguration> ssl = std::nullopt,
                                    TransferTimeouts timeouts = TransferTimeouts());

    void get(const HttpsRequest &request, QObject *context, Done done) override;

private:
    /** Sends a request whose first address was allowed. */
    void send(const HttpsRequest &request, const Done &finish);

    QNetworkAccessManager m_manager;
    std::optional<QSslConfiguration> m_ssl;
    TransferTimeouts m_timeouts;
};

} // namespace quillmark
