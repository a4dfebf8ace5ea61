#include "FocusKit/Storage/Mappings/RunTimeline.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace focuskit;

namespace {

FocusRun run(qint64 id, RunKind kind, double start, double end)
{
    FocusRun made;
    made.id = id;
    made.sessionId = QStringLiteral("S-1");
    made.kind = kind;
    made.startedAt = start;
    made.endedAt = end;
    return made;
}

std::vector<FocusRun> decoded(const QByteArray &bytes, RunTimeline::SharedTexts &texts)
{
    std::vector<FocusRun> runs;
    RunTimeline::decode(std::string_view(bytes.constData(), std::size_t(bytes.size())), QStringLiteral("S-1"), texts, runs);
    return runs;
}

std::vector<FocusRun> decoded(const QByteArray &bytes)
{
    RunTimeline::SharedTexts texts;
    return decoded(bytes, texts);
}

} // namespace

TEST(RunTimeline, DecodesExactlyWhatWasEncoded)
{
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();

    FocusRun full = run(41, RunKind::drift, 1'700'000'000.123456789, 1'700'000'061.987654321);
    full.goalId = QStringLiteral("G-1");
    full.seconds = 62;
    full.ordinal = 3;
    full.offsetSeconds = 180;
    full.bundleId = QStringLiteral("org.kde.konsole");
    full.appName = QStringLiteral("Kónsole ✓ 𝄞"); // two- to four-byte UTF-8
    full.host = QStringLiteral("qt.io");
    full.endedBy = RunEndReason::pause;

    FocusRun emptyTexts = run(7, RunKind::idle, -0.0, 0.0);
    emptyTexts.goalId = emptyTexts.bundleId = emptyTexts.appName = emptyTexts.host = QString();

    FocusRun extremes = run(highest, RunKind::focused, -largest, largest);
    extremes.seconds = lowest;
    extremes.ordinal = highest;
    extremes.offsetSeconds = -1;
    FocusRun tiny = run(lowest, RunKind::focused, smallest, -smallest);
    tiny.endedBy = RunEndReason::drift;

    std::vector<FocusRun> many;
    for (int i = 0; i < 2000; ++i) {
        FocusRun next = run(100 + 3 * i, RunKind(i % 3), 1e9 + i, 1e9 + i + 0.5);
        next.ordinal = i;
        next.host = QStringLiteral("site%1.example").arg(i % 7);
        next.goalId = QStringLiteral("G-1");
        many.push_back(next);
    }

    struct Case
    {
        const char *what;
        std::vector<FocusRun> runs;
    };
    const Case cases[] = {
        {"no runs", {}},
        {"every field set", {full}},
        {"every optional missing", {run(1, RunKind::focused, 0, 0)}},
        {"empty texts, negative zero", {emptyTexts}},
        {"extreme numbers and ids, ids falling", {extremes, tiny, full}},
        {"texts shared by runs", {full, full, emptyTexts}},
        {"many runs", many},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FocusRun> back = decoded(RunTimeline::encode(c.runs));
        EXPECT_EQ(back, c.runs);
        for (std::size_t i = 0; i < std::min(back.size(), c.runs.size()); ++i) {
            EXPECT_EQ(std::signbit(back[i].startedAt), std::signbit(c.runs[i].startedAt));
            EXPECT_EQ(std::signbit(back[i].endedAt), std::signbit(c.runs[i].endedAt));
        }
    }
}

TEST(RunTimeline, DecodingAppendsAndSharesTextsAcrossValues)
{
    FocusRun first = run(1, RunKind::focused, 10, 20);
    first.host = QStringLiteral("docs.example.org");
    FocusRun second = run(2, RunKind::drift, 20, 30);
    second.host = first.host;
    RunTimeline::SharedTexts texts;
    std::vector<FocusRun> runs = decoded(RunTimeline::encode(std::vector{first}), texts);
    RunTimeline::decode(RunTimeline::encode(std::vector{second}).toStdString(), QStringLiteral("S-1"), texts, runs);
    ASSERT_EQ(runs, (std::vector{first, second}));
    EXPECT_TRUE(runs[0].host->isSharedWith(*runs[1].host));
}

TEST(RunTimeline, RefusesValuesCutShortOrMalformed)
{
    FocusRun sample = run(41, RunKind::drift, 10.5, 20.5);
    sample.host = QStringLiteral("qt.io");
    sample.endedBy = RunEndReason::sessionEnd;
    const QByteArray good = RunTimeline::encode(std::vector{sample, sample});
    const QByteArray hostText = QByteArrayLiteral("\x01\x05qt.io");
    const auto withRun = [&](const QByteArray &texts, const QByteArray &run) {
        return texts + QByteArrayLiteral("\x01") + run;
    };
    const QByteArray instants(16, '\0');
    focuskit::testing::expectRefused(
        good,
        {
            {"a byte left over", good + QByteArrayLiteral("\x00")},
            {"a number longer than 64 bits", QByteArray(11, '\xFF')},
            {"more texts than bytes", QByteArrayLiteral("\x7F")},
            {"a text longer than the value", QByteArrayLiteral("\x01\x7Fqt.io")},
            {"a text that is not UTF-8", QByteArrayLiteral("\x01\x02\xC3\x28\x00")},
            {"more runs than bytes", hostText + QByteArrayLiteral("\x7F")},
            {"an unknown kind", withRun(hostText, QByteArrayLiteral("\x02\x03\x00") + instants + QByteArray(7, '\0'))},
            {"an unknown end reason", withRun(hostText, QByteArrayLiteral("\x02\x00\x05") + instants + QByteArray(7, '\0'))},
            {"a text index past the texts",
             withRun(hostText, QByteArrayLiteral("\x02\x00\x00") + instants + QByteArrayLiteral("\x00\x00\x00\x00\x00\x00\x02"))},
        },
        [](const QByteArray &bytes) { return decoded(bytes); });
    // The same bytes with a known kind, end reason and index decode: the cases above fail for their one fault.
    EXPECT_NO_THROW(decoded(withRun(hostText, QByteArrayLiteral("\x02\x02\x04") + instants
                                                  + QByteArrayLiteral("\x00\x00\x00\x00\x00\x00\x01"))));
}
