#include "App/Ship/SessionCargoSummary.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quillmark {
namespace {

focuskit::Session session(std::optional<QString> title, double startedAt, std::optional<double> endedAt,
                          std::optional<qint64> focusedSeconds)
{
    focuskit::Session s;
    s.title = std::move(title);
    s.startedAt = startedAt;
    s.endedAt = endedAt;
    s.focusedSeconds = focusedSeconds;
    return s;
}

const QLocale english(QLocale::English, QLocale::UnitedStates);

TEST(SessionCargoSummaryTest, TitleCoinsFocusedAndElapsed)
{
    const double start = 1'700'000'000;
    struct Case { focuskit::Session session; const char *summary; };
    for (const Case &c : {
             Case{session(u"Deep work"_s, start, start + 3300, 2520), "Deep work · 42 coins · 42m focused of 55m"},
             Case{session(u"  Notes\n"_s, start, start + 60, 59), "Notes · 0 coins · 59s focused of 1m"},
             Case{session(u" \n"_s, start, start + 60, 60), "Focus session · 1 coin · 1m focused of 1m"},
             Case{session(std::nullopt, start, start + 3600, 3599), "Focus session · 59 coins · 59m focused of 1h 00m"},
             Case{session(u"Review"_s, start, start + 600, std::nullopt), "Review · 0 coins · 0s focused of 10m"},
             Case{session(u"Review"_s, start, start - 600, -30), "Review · 0 coins · 0s focused of 0s"},
             Case{session(u"Marathon"_s, start, start + 5e6, 4'000'000), "Marathon · 66,666 coins · 1111h 06m focused of 1388h 53m"},
         }) {
        SCOPED_TRACE(c.summary);
        EXPECT_EQ(sessionCargoSummary(c.session, start + 10, english), QString::fromUtf8(c.summary));
    }
}

TEST(SessionCargoSummaryTest, RunningSessionMeasuresUpToNow)
{
    const focuskit::Session running = session(u"Write"_s, 1000, std::nullopt, std::nullopt);
    EXPECT_EQ(sessionCargoSummary(running, 1000 + 125, english), u"Write · 0 coins · 0s focused of 2m"_s);
    EXPECT_EQ(sessionCargoSummary(running, 1000 + 3725, english), u"Write · 0 coins · 0s focused of 1h 02m"_s);
    EXPECT_EQ(sessionCargoSummary(running, 500, english), u"Write · 0 coins · 0s focused of 0s"_s);
}

TEST(SessionCargoSummaryTest, CoinsUseTheLocalesGrouping)
{
    const focuskit::Session s = session(u"Long"_s, 0, 10, 60 * 12'345);
    EXPECT_EQ(sessionCargoSummary(s, 10, QLocale(QLocale::German, QLocale::Germany)),
              u"Long · 12.345 coins · 205h 45m focused of 10s"_s);
}

} // namespace
} // namespace quillmark
