#include "App/Shared/Text/ShownName.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(ShownNameTest, ShowsEveryNameAsOneLineThatCannotReorderItself)
{
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    struct Case {
        QString raw;
        QString shown;
    };
    for (const Case &c : {
             Case{u"Firefox"_qs, u"Firefox"_qs},
             // Markup stays literal: the views show plain text.
             Case{u"<b>Notes</b> &amp; <img src=http://127.0.0.1/x.png>"_qs,
                  u"<b>Notes</b> &amp; <img src=http://127.0.0.1/x.png>"_qs},
             // Line breaks and tabs, one run at a time, become one space; the ends are trimmed.
             Case{u"Write\nthe\r\n\tchapter"_qs, u"Write the chapter"_qs},
             Case{u"\n  Write  \n"_qs, u"Write"_qs},
             Case{u"Write\u2028chapter\u0085two"_qs, u"Write chapter two"_qs},
             // Other C0 and C1 controls, DEL and a NUL are dropped.
             Case{QStringView(u"a\0b", 3).toString(), u"ab"_qs},
             Case{u"a\u0007b\u001Bc\u007Fd\u0090e\u009Ff"_qs, u"abcdef"_qs},
             // Overrides, embeddings and isolates are dropped, so what follows keeps its order.
             Case{u"Invoice\u202Efdp.exe"_qs, u"Invoicefdp.exe"_qs},
             Case{u"\u202Aa\u202Bb\u202Cc\u202Dd\u2066e\u2067f\u2068g\u2069"_qs, u"abcdefg"_qs},
             // Right-to-left letters are isolated as a whole; marks that only steer neutrals stay.
             Case{u"\u05E9\u05DC\u05D5\u05DD 2"_qs, fsi + u"\u05E9\u05DC\u05D5\u05DD 2"_qs + pdi},
             Case{u"\u202E\u0645\u0631\u062D\u0628\u0627\n"_qs, fsi + u"\u0645\u0631\u062D\u0628\u0627"_qs + pdi},
             Case{u"a\u200Eb"_qs, u"a\u200Eb"_qs},
             // Characters outside the basic plane stay whole; unpaired surrogates are dropped.
             Case{u"Focus \U0001F680"_qs, u"Focus \U0001F680"_qs},
             Case{u"a"_qs + QChar(0xD800) + u"b"_qs + QChar(0xDC00), u"ab"_qs},
             // Invalid UTF-8 was already decoded to U+FFFD, which shows as itself.
             Case{QString::fromUtf8("caf\xC3(\xFF"), u"caf\uFFFD(\uFFFD"_qs},
             Case{QString(), QString()},
             Case{u"\n\t"_qs, QString()},
         }) {
        SCOPED_TRACE(c.raw.toStdString());
        EXPECT_EQ(shownName(c.raw), c.shown);
    }
}

TEST(ShownNameTest, IsIdempotentAndALineIsNeverIsolated)
{
    const QString name = u"\u05E9\u05DC\u05D5\u05DD\u202E\n"_qs;
    EXPECT_EQ(shownName(shownName(name)), shownName(name));
    // A sentence composed around a name keeps the direction of its own words.
    EXPECT_EQ(shownLine(u"\u05E9\u05DC\u05D5\u05DD\u202E\nis what breaks you"_qs),
              u"\u05E9\u05DC\u05D5\u05DD is what breaks you"_qs);
}

TEST(ShownNameTest, KeepsTheWholeOfALongName)
{
    // Eliding is the view's work: the model keeps every character, so a tooltip or a wider window
    // can show more.
    const QString longName = QString(10000, u'x');
    EXPECT_EQ(shownName(longName), longName);
}
