#include "tests/Screens/FixtureHttpsTransport.h"

#include <QFile>
#include <QUrl>

namespace quillmark::screens {

void FixtureHttpsTransport::get(const HttpsRequest &request, QObject *, Done done)
{
    QFile icon(QStringLiteral(":/screens/icons/%1.png").arg(request.url.host()));
    if (!icon.open(QIODevice::ReadOnly)) {
        done({std::nullopt, QStringLiteral("no bundled icon")});
        return;
    }
    done({HttpsResponse{request.url, QStringLiteral("image/png"), icon.readAll()}, QString()});
}

} // namespace quillmark::screens
