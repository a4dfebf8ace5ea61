#include "App/Platform/DesktopEntries/DesktopEntry.h"

#include "App/Platform/DesktopEntries/DesktopEntriesLog.h"
#include "App/Platform/RegularFile.h"

#include <QHash>
#include <QLoggingCategory>

namespace quillmark {

namespace {

// A desktop entry is a few kilobytes; anything far larger is not one and is not read whole.
constexpr qint64 maxEntryBytes = 1024 * 1024;

// Undoes the escapes of string values: \s \n \t \r \\, and \; inside lists. An unknown escape
// keeps its backslash, as other readers of the format do.
QString unescape(QStringView raw, bool inList)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        case ';':
            if (inList) {
                out += u';';
                break;
            }
            [[fallthrough]];
        default:
            out += u'\\';
            out += next;
        }
    }
    return out;
}

QStringList splitList(QStringView raw)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\') {
            ++i; // an escaped ';' does not end the item
        } else if (raw[i] == u';') {
            items.append(unescape(raw.mid(start, i - start), true));
            start = i + 1;
        }
    }
    if (start < raw.size())
        items.append(unescape(raw.mid(start), true));
    items.removeAll(QString());
    return items;
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::parse(const QString &id, const QString &filePath,
                                                QByteArrayView text, const QStringList &localeKeys)
{
    const QString content = QString::fromUtf8(text);
    bool inMainGroup = false;
    bool sawMainGroup = false;
    QHash<QString, QString> values; // raw values of the main group; the first of a repeated key wins

    for (QStringView line : QStringView(content).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            if (sawMainGroup && inMainGroup)
                break; // only the first "[Desktop Entry]" group counts; actions follow it
            inMainGroup = line == u"[Desktop Entry]";
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        if (!values.contains(key))
            values.insert(key, line.mid(equals + 1).trimmed().toString());
    }

    if (!sawMainGroup || values.value(QStringLiteral("Type")) != u"Application"
        || values.value(QStringLiteral("Hidden")) == u"true")
        return std::nullopt;

    QString name;
    for (const QString &locale : localeKeys) {
        const auto it = values.constFind(QStringLiteral("Name[%1]").arg(locale));
        if (it != values.constEnd() && !it->isEmpty()) {
            name = unescape(*it, false);
            break;
        }
    }
    if (name.isEmpty())
        name = unescape(values.value(QStringLiteral("Name")), false);
    if (name.isEmpty())
        return std::nullopt;

    DesktopEntry entry;
    entry.id = id;
    entry.filePath = filePath;
    entry.name = name;
    entry.startupWmClass = unescape(values.value(QStringLiteral("StartupWMClass")), false);
    entry.mimeTypes = splitList(values.value(QStringLiteral("MimeType")));
    entry.exec = unescape(values.value(QStringLiteral("Exec")), false);
    entry.icon = unescape(values.value(QStringLiteral("Icon")), false);
    entry.noDisplay = values.value(QStringLiteral("NoDisplay")) == u"true";
    return entry;
}

std::optional<DesktopEntry> DesktopEntry::load(const QString &id, const QString &filePath,
                                               const QStringList &localeKeys)
{
    const std::optional<QByteArray> text = RegularFile::read(filePath, maxEntryBytes);
    if (!text) {
        qCDebug(lcDesktopEntries) << "skipping unreadable desktop entry" << filePath;
        return std::nullopt;
    }
    return parse(id, filePath, *text, localeKeys);
}

QStringList DesktopEntry::localeKeys(const QString &posixLocale)
{
    // lang_COUNTRY.ENCODING@MODIFIER; the encoding never takes part in the match.
    QString rest = posixLocale;
    QString modifier;
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        modifier = rest.mid(at + 1);
        rest.truncate(at);
    }
    if (const qsizetype dot = rest.indexOf(u'.'); dot >= 0)
        rest.truncate(dot);
    QString lang = rest;
    QString country;
    if (const qsizetype underscore = rest.indexOf(u'_'); underscore >= 0) {
        lang = rest.left(underscore);
        country = rest.mid(underscore + 1);
    }
    if (lang.isEmpty() || lang == u"C" || lang == u"POSIX")
        return {};

    QStringList keys;
    if (!country.isEmpty() && !modifier.isEmpty())
        keys << lang + u'_' + country + u'@' + modifier;
    if (!country.isEmpty())
        keys << lang + u'_' + country;
    if (!modifier.isEmpty())
        keys << lang + u'@' + modifier;
    keys << lang;
    return keys;
}

} // namespace quillmark
