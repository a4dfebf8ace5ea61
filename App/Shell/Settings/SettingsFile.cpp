#include "App/Shell/Settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace quillmark::SettingsFile {

namespace {

// Far above what Quillmark writes; a larger file is not its settings.
constexpr qint64 maxBytes = 1024 * 1024;

// The keys whose value a start reads; an empty one is what a cut-off write or edit leaves, and
// reading it as "off" would change what Quillmark does without a word.
const QStringList typedKeys{
    QStringLiteral("trackingEnabled"), QStringLiteral("notificationsEnabled"), QStringLiteral("didOnboardFocus"),
    QStringLiteral("widgetStyle"), QStringLiteral("hideDuringScreenShare"), QStringLiteral("graceSeconds"),
    QStringLiteral("automaticStop"), QStringLiteral("retentionDays"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate("SettingsFile", text);
}

bool isText(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c.unicode() == 0x7F;
    });
}

/** The reason a line of INI text is not one, or none. */
std::optional<QString> lineFault(const QStringList &lines)
{
    QString section;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            return translated("line %1 is not a setting").arg(i + 1);
        const QString key = line.left(equals).trimmed();
        const bool general = section.isEmpty() || section == QLatin1String("General");
        if (general && typedKeys.contains(key) && line.mid(equals + 1).trimmed().isEmpty())
            return translated("%1 has no value").arg(key);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> unreadableReason(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? std::optional<QString>(translated("it is a link to nothing")) : std::nullopt;
    if (info.isDir())
        return translated("it is a folder");
    if (!info.isFile())
        return translated("it is not a file");
    if (info.size() > maxBytes)
        return translated("it is too large");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return translated("it cannot be opened: %1").arg(file.errorString());
    const QByteArray bytes = file.read(maxBytes);
    if (bytes.trimmed().isEmpty())
        return translated("it is empty");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || !isText(text))
        return translated("it is not text");
    return lineFault(text.split(u'\n'));
}

std::optional<QString> unsavableReason(const QString &path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return translated("its folder cannot be made");
    // QSettings replaces the file through a new one beside it, so the folder must take files too
    if (!folder.isWritable())
        return translated("the folder is read-only");
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable())
        return translated("the file is read-only");
    return std::nullopt;
}

std::optional<QString> setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString base = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; n < 100; ++n) {
        const QString target = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        // rename(2) moves a folder as well as a file, and never follows a link at `path`; QFile's
        // rename would copy what it cannot move
        return std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0
            ? std::optional<QString>(target)
            : std::nullopt;
    }
    return std::nullopt;
}

} // namespace quillmark::SettingsFile
