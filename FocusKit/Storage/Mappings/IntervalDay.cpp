#include "FocusKit/Storage/Mappings/IntervalDay.h"

#include "FocusKit/Storage/Mappings/ValueBytes.h"

#include <cmath>
#include <map>
#include <tuple>

namespace focuskit::IntervalDay {

namespace {

using namespace ValueBytes;

// Id, two instants and the index, of one byte each at least.
constexpr std::size_t smallestIntervalBytes = 1 + 8 + 8 + 1;
// State and browser flag in one byte, then four text markers.
constexpr std::size_t smallestShownBytes = 1 + 4;
// Far enough from 1970 that day * 86400 stays exact in a double.
constexpr double farthest = 1e15;

void putText(QByteArray &out, const std::optional<QString> &text)
{
    if (!text) {
        putUnsigned(out, 0);
        return;
    }
    const QByteArray utf8 = text->toUtf8();
    putUnsigned(out, quint64(utf8.size()) + 1);
    out.append(utf8);
}

} // namespace

std::optional<qint64> dayOf(double at)
{
    if (!(std::abs(at) < farthest))
        return std::nullopt;
    auto day = qint64(std::floor(at / secondsPerDay));
    // the quotient may round across a day's edge
    while (double(day) * secondsPerDay > at)
        --day;
    while (double(day + 1) * secondsPerDay <= at)
        ++day;
    return day;
}

QByteArray encode(std::span<const ActivityInterval> intervals)
{
    using Key = std::tuple<ActivityState, bool, std::optional<QString>, std::optional<QString>, std::optional<QString>,
                           std::optional<QString>>;
    std::map<Key, quint64> indexes;
    QByteArray shown;
    QByteArray body;
    qint64 previousId = 0;
    for (const ActivityInterval &interval : intervals) {
        Q_ASSERT(interval.id && interval.endedAt);
        const auto [at, added] = indexes.try_emplace(
            Key{interval.state, interval.isBrowser, interval.bundleId, interval.appName, interval.host, interval.path},
            indexes.size());
        if (added) {
            shown.append(char(caseIndex(interval.state) << 1 | (interval.isBrowser ? 1 : 0)));
            for (const std::optional<QString> *text : {&interval.bundleId, &interval.appName, &interval.host, &interval.path})
                putText(shown, *text);
        }
        // as unsigned numbers, so that any two ids have a difference
        putSigned(body, qint64(quint64(*interval.id) - quint64(previousId)));
        previousId = *interval.id;
        putReal(body, interval.startedAt);
        putReal(body, *interval.endedAt);
        putUnsigned(body, at->second);
    }
    QByteArray out;
    putUnsigned(out, indexes.size());
    out.append(shown);
    putUnsigned(out, intervals.size());
    out.append(body);
    return out;
}

void decode(std::string_view bytes, std::vector<Shown> &shown, std::vector<Interval> &intervals)
{
    shown.clear();
    intervals.clear();
    Reader in(bytes, "day of intervals");
    const quint64 shownCount = in.unsignedNumber();
    if (shownCount > in.left() / smallestShownBytes)
        in.fail("more texts than bytes");
    shown.reserve(shownCount);
    for (quint64 i = 0; i < shownCount; ++i) {
        Shown &one = shown.emplace_back();
        const quint8 flags = in.byte();
        one.state = caseAt<ActivityState>(flags >> 1, in);
        one.isBrowser = flags & 1;
        for (std::optional<std::string_view> &text : one.texts) {
            if (const quint64 size = in.unsignedNumber())
                text = in.take(size - 1);
        }
    }
    const quint64 count = in.unsignedNumber();
    if (count > in.left() / smallestIntervalBytes)
        in.fail("more intervals than bytes");
    intervals.reserve(count);
    qint64 id = 0;
    for (quint64 i = 0; i < count; ++i) {
        Interval &interval = intervals.emplace_back();
        id = qint64(quint64(id) + quint64(in.signedNumber()));
        interval.id = id;
        interval.startedAt = in.real();
        interval.endedAt = in.real();
        const quint64 index = in.unsignedNumber();
        if (index >= shownCount)
            in.fail("an index out of range");
        interval.shown = quint32(index);
    }
    if (in.left() != 0)
        in.fail("bytes left over");
}

} // namespace focuskit::IntervalDay
