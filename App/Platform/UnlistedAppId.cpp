#include "App/Platform/UnlistedAppId.h"

#include <QStringList>
#include <QUrl>

namespace quillmark::UnlistedAppId {

namespace {

const QString wmClassKind = QStringLiteral("wm-class");
const QString executableKind = QStringLiteral("executable");

QString encoded(const QString &part)
{
    QString text = part;
    text.replace(u'%', QStringLiteral("%25"));
    text.replace(u'/', QStringLiteral("%2F"));
    return text;
}

// Only "%" and "/" were encoded, and every "%" of the original became "%25", so decoding every
// escape gives the original back.
QString decoded(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

} // namespace

std::optional<QString> fromWmClass(const QString &instance, const QString &windowClass)
{
    if (instance.isEmpty() && windowClass.isEmpty())
        return std::nullopt;
    return wmClassKind + u'/' + encoded(instance) + u'/' + encoded(windowClass);
}

std::optional<QString> fromExecutable(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    return executableKind + u'/' + encoded(name);
}

std::optional<QString> displayName(const QString &id)
{
    const QStringList parts = id.split(u'/');
    if (parts.size() == 3 && parts[0] == wmClassKind) {
        const QString name = decoded(parts[2].isEmpty() ? parts[1] : parts[2]);
        return name.isEmpty() ? std::nullopt : std::optional(name);
    }
    if (parts.size() == 2 && parts[0] == executableKind && !parts[1].isEmpty())
        return decoded(parts[1]);
    return std::nullopt;
}

} // namespace quillmark::UnlistedAppId
