#include "tests/App/Support/OffscreenScreen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace quillmark::testsupport {

QByteArray offscreenPlatform(QSize pixels)
{
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("test")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), pixels.width()},
                             {QStringLiteral("height"), pixels.height()}};
    const QJsonObject configuration{{QStringLiteral("screens"), QJsonArray{screen}}};
    const QString path = QDir::temp().filePath(
        QStringLiteral("quillmark-offscreen-%1x%2.json").arg(pixels.width()).arg(pixels.height()));
    // Written whole and renamed into place: test programs running side by side read it.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(configuration).toJson());
        file.commit();
    }
    return "offscreen:configfile=" + QFile::encodeName(path);
}

} // namespace quillmark::testsupport
