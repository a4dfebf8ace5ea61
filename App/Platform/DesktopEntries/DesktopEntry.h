#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark {

/**
 * One installed application, as its XDG desktop entry describes it.
 *
 * Read by our own parser: QSettings would take the ';' lists, the escapes and the "Name[de]" keys
 * apart. Nothing here ever runs Exec or TryExec.
 */
struct DesktopEntry {
    /** The desktop-file ID without ".desktop": the path below the applications folder with '/'
        turned into '-' ("kde4/okular.desktop" is "kde4-okular"). */
    QString id;
    QString filePath;
    /** Name in the user's language, else the plain Name. Never empty. */
    QString name;
    /** Empty when the entry does not set StartupWMClass. */
    QString startupWmClass;
    QStringList mimeTypes;
    /** The Exec line as written, escapes of the format undone but field codes (%u, %f) kept. */
    QString exec;
    /** The Icon key as written: an absolute file path or an icon-theme name; empty when unset. */
    QString icon;
    /** The entry asks not to be shown in menus; it is still an installed application. */
    bool noDisplay = false;

    bool operator==(const DesktopEntry &) const = default;

    /**
     * Reads the "[Desktop Entry]" group of a desktop file's text. None when the text is no
     * application: that group missing, Type other than "Application", Hidden=true, or no Name.
     * localeKeys come from localeKeys(), most specific first.
     */
    [[nodiscard]] static std::optional<DesktopEntry> parse(const QString &id, const QString &filePath,
                                                           QByteArrayView text,
                                                           const QStringList &localeKeys);

    /** Reads the desktop file at filePath and parses it as parse() does. None as well when the
        file cannot be read or is larger than any desktop entry, which is never read whole. */
    [[nodiscard]] static std::optional<DesktopEntry> load(const QString &id, const QString &filePath,
                                                          const QStringList &localeKeys);

    /** The "Name[...]" keys to try for a POSIX locale, most specific first, as the desktop entry
        format orders them: "sr_RS.UTF-8@latin" gives sr_RS@latin, sr_RS, sr@latin, sr. "C",
        "POSIX" and "" give none. */
    [[nodiscard]] static QStringList localeKeys(const QString &posixLocale);
};

} // namespace quillmark
