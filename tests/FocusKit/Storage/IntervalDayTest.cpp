#include "FocusKit/Storage/Mappings/IntervalDay.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace focuskit;

namespace {

ActivityInterval closed(qint64 id, double start, double end)
{
    ActivityInterval made;
    made.id = id;
    made.startedAt = start;
    made.endedAt = end;
    return made;
}

/** The intervals of a value, their texts made QStrings as a row read makes them. */
std::vector<ActivityInterval> decoded(const QByteArray &bytes)
{
    std::vector<IntervalDay::Shown> shown;
    std::vector<IntervalDay::Interval> intervals;
    IntervalDay::decode(std::string_view(bytes.constData(), std::size_t(bytes.size())), shown, intervals);
    const auto text = [](const std::optional<std::string_view> &utf8) -> std::optional<QString> {
        if (!utf8)
            return std::nullopt;
        return QString::fromUtf8(utf8->data(), qsizetype(utf8->size()));
    };
    std::vector<ActivityInterval> result;
    for (const IntervalDay::Interval &interval : intervals) {
        const IntervalDay::Shown &s = shown.at(interval.shown);
        result.push_back({interval.id, interval.startedAt, interval.endedAt, s.state, text(s.texts[0]), text(s.texts[1]),
                          text(s.texts[2]), text(s.texts[3]), s.isBrowser});
    }
    return result;
}

} // namespace

TEST(IntervalDay, DecodesExactlyWhatWasEncoded)
{
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();

    ActivityInterval full = closed(41, 1'700'000'000.123456789, 1'700'000'061.987654321);
    full.bundleId = QStringLiteral("firefox-esr");
    full.appName = QStringLiteral("Fírefox ✓ 𝄞"); // two- to four-byte UTF-8
    full.host = QStringLiteral("docs.example");
    full.path = QStringLiteral("/a/b");
    full.isBrowser = true;
    ActivityInterval emptyTexts = closed(7, -0.0, 0.0);
    emptyTexts.state = ActivityState::asleep;
    emptyTexts.bundleId = emptyTexts.appName = emptyTexts.host = emptyTexts.path = QString();
    ActivityInterval sameTextsOtherState = full;
    sameTextsOtherState.state = ActivityState::locked;

    std::vector<ActivityInterval> many;
    for (int i = 0; i < 2000; ++i) {
        ActivityInterval next = closed(100 + 3 * i, 1e9 + i, 1e9 + i + 0.5);
        next.state = ActivityState(i % 4);
        next.host = QStringLiteral("site%1.example").arg(i % 7);
        many.push_back(next);
    }
    struct Case
    {
        const char *what;
        std::vector<ActivityInterval> intervals;
    };
    const Case cases[] = {
        {"no intervals", {}},
        {"every field set", {full}},
        {"every text missing", {closed(1, 0, 0)}},
        {"empty texts, negative zero", {emptyTexts}},
        {"extreme instants and ids, ids falling",
         {closed(highest, -largest, largest), closed(lowest, 0, 1), full}},
        {"texts shared, or not, by state and flag", {full, sameTextsOtherState, full, emptyTexts}},
        {"many intervals", many},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ActivityInterval> back = decoded(IntervalDay::encode(c.intervals));
        EXPECT_EQ(back, c.intervals);
        for (std::size_t i = 0; i < std::min(back.size(), c.intervals.size()); ++i)
            EXPECT_EQ(std::signbit(back[i].startedAt), std::signbit(c.intervals[i].startedAt));
    }
}

TEST(IntervalDay, RefusesValuesCutShortOrMalformed)
{
    ActivityInterval sample = closed(41, 10.5, 20.5);
    sample.host = QStringLiteral("qt.io");
    const QByteArray good = IntervalDay::encode(std::vector{sample, sample});
    // one shown: active, no browser; texts absent but the host "qt.io"
    const QByteArray shown = QByteArrayLiteral("\x01\x00\x00\x00\x06qt.io\x00");
    const QByteArray instants(16, '\0');
    focuskit::testing::expectRefused(
        good,
        {
            {"a byte left over", good + QByteArrayLiteral("\x00")},
            {"a number longer than 64 bits", QByteArray(11, '\xFF')},
            {"more shown than bytes", QByteArrayLiteral("\x7F")},
            {"a text longer than the value", QByteArrayLiteral("\x01\x00\x7Fqt.io\x00\x00\x00")},
            {"an unknown state", QByteArrayLiteral("\x01\x08\x00\x00\x00\x00\x00")},
            {"more intervals than bytes", shown + QByteArrayLiteral("\x7F")},
            {"an index past the shown", shown + QByteArrayLiteral("\x01\x02") + instants + QByteArrayLiteral("\x01")},
        },
        [](const QByteArray &bytes) { return decoded(bytes); });
    // The same bytes with a known state and index decode: the cases above fail for their one fault.
    EXPECT_NO_THROW(decoded(QByteArrayLiteral("\x01\x06\x00\x00\x00\x00\x00")));
    EXPECT_NO_THROW(decoded(shown + QByteArrayLiteral("\x01\x02") + instants + QByteArrayLiteral("\x00")));
}

// A bucket is the day its instant lies in by exact comparison, whatever the division rounds to.
TEST(IntervalDay, DayOfAnInstantComparesExactly)
{
    const double day = IntervalDay::secondsPerDay;
    struct Case
    {
        double at;
        std::optional<qint64> expected;
    };
    for (const Case &c : {Case{0, 0}, Case{-0.0, 0}, Case{day - 1e-9, 0}, Case{day, 1},
                          Case{std::nextafter(19'675 * day, 0.0), 19'674}, Case{19'675 * day, 19'675},
                          Case{-1e-9, -1}, Case{-day, -1}, Case{std::nextafter(-day, 0.0), -1},
                          Case{INFINITY, std::nullopt}, Case{NAN, std::nullopt}, Case{1e300, std::nullopt}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(IntervalDay::dayOf(c.at), c.expected);
    }
}
