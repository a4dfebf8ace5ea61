// Writes the table of date formats that QLocale renders exactly as ICU does (DatePatterns.h), so
// that the program formats those dates without ICU, whose formatter and pattern generator page in
// about 3.4 MiB of its code and data. For each locale Qt knows and each tabulated skeleton: ICU's
// pattern for it, as a QLocale format, rendered both ways on dates of every month, weekday and
// hour of two years; a row only where every text is the same.
// Usage: quillmark-date-patterns OUTPUT.cpp

#include "App/Shared/Text/DatePatterns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QTimeZone>

#include <unicode/udat.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

using namespace quillmark;

namespace {

// Every month, weekday and hour, in two years, at minutes with one digit and two.
QList<QDateTime> probes()
{
    QList<QDateTime> moments;
    for (const int year : {1999, 2026}) {
        for (int month = 1; month <= 12; ++month) {
            for (const int hour : {0, 1, 9, 11, 12, 13, 22, 23})
                moments.append(QDateTime(QDate(year, month, month + 3 + hour % 7), QTime(hour, hour % 2 ? 5 : 47),
                                         QTimeZone::utc()));
        }
    }
    return moments;
}

// Whether every probe reads the same from ICU with `pattern` and from `locale` with `format`.
bool rendersAlike(const QByteArray &localeName, const QString &pattern, const QLocale &locale, const QString &format,
                  const QList<QDateTime> &moments)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateFormat, decltype(&udat_close)> formatter(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, localeName.constData(), u"UTC", 3,
                  reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size()), &status),
        udat_close);
    if (U_FAILURE(status))
        return false;
    for (const QDateTime &moment : moments) {
        std::array<UChar, 128> text{};
        const int32_t length = udat_format(formatter.get(), UDate(moment.toMSecsSinceEpoch()), text.data(),
                                           int32_t(text.size()), nullptr, &status);
        if (U_FAILURE(status) || length >= int32_t(text.size()))
            return false;
        const QString icuText(reinterpret_cast<const QChar *>(text.data()), length);
        if (locale.toString(moment, format) != icuText)
            return false;
    }
    return true;
}

QString cppString(const QString &text)
{
    QString out = QStringLiteral("u\"");
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quillmark-date-patterns OUTPUT.cpp\n", stderr);
        return 2;
    }
    // The names the program hands to ICU; it formats with the locale of that name (several of Qt's
    // locales share one, differing in script), so that one is compared.
    QStringList names{QLocale::c().name()};
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory))
        names.append(locale.name());
    names.removeDuplicates();
    const QList<QDateTime> moments = probes();
    QMap<QString, QString> rows; // sorted, for a binary search
    for (const QString &name : std::as_const(names)) {
        const QByteArray localeName = name.toLatin1();
        for (const char16_t *skeleton : DatePatterns::tabulatedSkeletons) {
            const QString pattern = DatePatterns::icuPattern(localeName, QString::fromUtf16(skeleton));
            const std::optional<QString> format = DatePatterns::qtFormat(pattern);
            if (!pattern.isEmpty() && format && rendersAlike(localeName, pattern, QLocale(name), *format, moments))
                rows.insert(name + u'|' + QString::fromUtf16(skeleton), *format);
        }
    }
    QString out = QStringLiteral("// Written by quillmark-date-patterns at build time.\n"
                                 "#include \"App/Shared/Text/DatePatterns.h\"\n\n"
                                 "namespace quillmark::DatePatterns {\n\n"
                                 "extern const Tabulated tabulatedFormats[];\n"
                                 "extern const int tabulatedFormatCount;\n\n"
                                 "const Tabulated tabulatedFormats[] = {\n");
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        out += QStringLiteral("    {%1, %2},\n").arg(cppString(it.key()), cppString(it.value()));
    out += QStringLiteral("};\nconst int tabulatedFormatCount = %1;\n\n} // namespace quillmark::DatePatterns\n")
               .arg(rows.size());
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "quillmark-date-patterns: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("quillmark-date-patterns: %lld of %lld formats tabulated\n", qlonglong(rows.size()),
                qlonglong(names.size() * qsizetype(DatePatterns::tabulatedSkeletons.size())));
    return 0;
}
