#include "App/Shared/Text/ShownName.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
             Case{u"Firefox"_s, u"Firefox"_s},
             // Markup stays literal: the views show plain text.
             Case{u"<b>Notes</b> &amp; <img src=http://127.0.0.1/x.png>"_s,
                  u"<b>Notes</b> &amp; <img src=http://127.0.0.1/x.png>"_s},
             // Line breaks and tabs, one run at a time, become one space; the ends are trimmed.
             Case{u"Write\nthe\r\n\tchapter"_s, u"Write the chapter"_s},
             Case{u"\n  Write  \n"_s, u"Write"_s},
             Case{u"Write\u2028chapter\u0085two"_s, u"Write chapter two"_s},
             // Other C0 and C1 controls, DEL and a NUL are dropped.
             Case{QStringView(u"a\0b", 3).toString(), u"ab"_s},
             Case{u"a\u0007b\u001Bc\u007Fd\u0090e\u009Ff"_s, u"abcdef"_s},
             // Overrides, embeddings and isolates are dropped, so what follows keeps its order.
             Case{u"Invoice\u202Efdp.exe"_s, u"Invoicefdp.exe"_s},
             Case{u"\u202Aa\u202Bb\u202Cc\u202Dd\u2066e\u2067f\u2068g\u2069"_s, u"abcdefg"_s},
             // Right-to-left letters are isolated as a whole; marks that only steer neutrals stay.
             Case{u"\u05E9\u05DC\u05D5\u05DD 2"_s, fsi + u"\u05E9\u05DC\u05D5\u05DD 2"_s + pdi},
             Case{u"\u202E\u0645\u0631\u062D\u0628\u0627\n"_s, fsi + u"\u0645\u0631\u062D\u0628\u0627"_s + pdi},
             Case{u"a\u200Eb"_s, u"a\u200Eb"_s},
             // Characters outside the basic plane stay whole; unpaired surrogates are dropped.
             Case{u"Focus \U0001F680"_s, u"Focus \U0001F680"_s},
             Case{u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00), u"ab"_s},
             // Invalid UTF-8 was already decoded to U+FFFD, which shows as itself.
             Case{QString::fromUtf8("caf\xC3(\xFF"), u"caf\uFFFD(\uFFFD"_s},
             Case{QString(), QString()},
             Case{u"\n\t"_s, QString()},
         }) {
        SCOPED_TRACE(c.raw.toStdString());
        EXPECT_EQ(shownName(c.raw), c.shown);
    }
}

TEST(ShownNameTest, IsIdempotentAndALineIsNeverIsolated)
{
    const QString name = u"\u05E9\u05DC\u05D5\u05DD\u202E\n"_s;
    EXPECT_EQ(shownName(shownName(name)), shownName(name));
    // A sentence composed around a name keeps the direction of its own words.
    EXPECT_EQ(shownLine(u"\u05E9\u05DC\u05D5\u05DD\u202E\nis what breaks you"_s),
              u"\u05E9\u05DC\u05D5\u05DD is what breaks you"_s);
}

TEST(ShownNameTest, KeepsTheWholeOfALongName)
{
    // Eliding is the view's work: the model keeps every character, so a tooltip or a wider window
    // can show more.
    const QString longName = QString(10000, u'x');
    EXPECT_EQ(shownName(longName), longName);
}
