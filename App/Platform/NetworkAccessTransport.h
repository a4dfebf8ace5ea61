#pragma once

#include "App/Platform/HttpsTransport.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>

namespace quillmark {

struct TransferTimeouts {
    /** Aborts when nothing arrives for this long. */
    int idleMs = 4000;
    /** Aborts a request still running after this long, redirects included. */
    int totalMs = 6000;
};

/**
 * HttpsTransport over QNetworkAccessManager. Cookies, credentials, the disk cache and HSTS are
 * never kept; a redirect to plain http is refused. A request that receives nothing for 4 s, or
 * takes 6 s in all, is aborted; the body is read as it arrives and the read is aborted at the limit.
 */
class NetworkAccessTransport : public HttpsTransport
{
public:
    /** ssl: the TLS settings (the system's by default; tests pass one that trusts their own
        certificate). */
    explicit NetworkAccessTransport(QSslConfiguration ssl = QSslConfiguration::defaultConfiguration(),
                                    TransferTimeouts timeouts = TransferTimeouts());

    void get(const HttpsRequest &request, QObject *context, Done done) override;

private:
    QNetworkAccessManager m_manager;
    QSslConfiguration m_ssl;
    TransferTimeouts m_timeouts;
};

} // namespace quillmark
