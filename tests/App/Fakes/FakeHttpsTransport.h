#pragma once

#include "App/Platform/HttpsTransport.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace quillmark {

/** Test double: requests wait until the test answers them, oldest first. */
class FakeHttpsTransport : public HttpsTransport
{
public:
    void get(const HttpsRequest &request, QObject *context, Done done) override
    {
        m_requests.append(request);
        m_open.append({request, context, std::move(done)});
    }

    /** Every request made, answered or not. */
    [[nodiscard]] const QList<HttpsRequest> &requests() const { return m_requests; }
    [[nodiscard]] qsizetype openCount() const { return m_open.size(); }
    [[nodiscard]] const HttpsRequest &oldestOpen() const { return m_open.first().request; }

    /** Answers the oldest open request (its context still existing) with a body. */
    void answer(const QByteArray &body, const QString &mimeType = QStringLiteral("image/png"))
    {
        finishOldest({HttpsResponse{m_open.first().request.url, mimeType, body}, QString()});
    }
    /** Refuses the oldest open request. */
    void refuse(const QString &why = QStringLiteral("status 404")) { finishOldest({std::nullopt, why}); }

private:
    struct Open {
        HttpsRequest request;
        QPointer<QObject> context;
        Done done;
    };

    void finishOldest(const HttpsResult &result)
    {
        const Open open = m_open.takeFirst();
        if (open.context)
            open.done(result);
    }

    QList<HttpsRequest> m_requests;
    QList<Open> m_open;
};

} // namespace quillmark
