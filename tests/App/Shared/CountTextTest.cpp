#include "App/Shared/Text/CountText.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

/** A translation of "%n pieces" with a language's own numerus forms. */
class NumerusTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int n) const override
    {
        if (qstrcmp(context, "CountTextTest") != 0 || qstrcmp(source, "%n pieces") != 0)
            return {};
        return n == 1 ? QStringLiteral("%n Stück") : QStringLiteral("%n Stücke");
    }
};

QString pieces(qint64 count)
{
    return countText("CountTextTest", "%n piece", "%n pieces", count);
}

} // namespace

TEST(CountTextTest, EnglishTakesTheSingularForOneOnly)
{
    testsupport::testApplication();
    EXPECT_EQ(pieces(0), "0 pieces");
    EXPECT_EQ(pieces(1), "1 piece");
    EXPECT_EQ(pieces(2), "2 pieces");
}

// The English singular is only the fallback: a translation's form for one wins.
TEST(CountTextTest, AnInstalledTranslationGivesEveryForm)
{
    testsupport::testApplication();
    NumerusTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(pieces(1), "1 Stück");
    EXPECT_EQ(pieces(3), "3 Stücke");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(pieces(1), "1 piece");
}
