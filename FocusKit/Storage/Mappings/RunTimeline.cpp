#include "FocusKit/Storage/Mappings/RunTimeline.h"

#include "FocusKit/Storage/Mappings/ValueBytes.h"

#include <QByteArrayView>

#include <map>
#include <optional>

namespace focuskit::RunTimeline {

namespace {

using namespace ValueBytes;

// Kind, end reason, id, two instants, three whole numbers and four text indexes of one byte each at least.
constexpr std::size_t smallestRunBytes = 1 + 1 + 1 + 8 + 8 + 3 + 4;

} // namespace

QByteArray encode(std::span<const FocusRun> runs)
{
    std::vector<QString> texts;
    std::map<QString, quint64> indexes;
    const auto indexOf = [&](const std::optional<QString> &text) -> quint64 {
        if (!text)
            return 0;
        const auto [at, added] = indexes.try_emplace(*text, texts.size() + 1);
        if (added)
            texts.push_back(*text);
        return at->second;
    };
    QByteArray body;
    qint64 previousId = 0;
    for (const FocusRun &run : runs) {
        Q_ASSERT(run.id && run.sessionId == runs.front().sessionId);
        // as unsigned numbers, so that any two ids have a difference
        putSigned(body, qint64(quint64(*run.id) - quint64(previousId)));
        previousId = *run.id;
        body.append(caseIndex(run.kind));
        body.append(run.endedBy ? char(caseIndex(*run.endedBy) + 1) : char(0));
        putReal(body, run.startedAt);
        putReal(body, run.endedAt);
        putSigned(body, run.seconds);
        putSigned(body, run.ordinal);
        putSigned(body, run.offsetSeconds);
        for (const std::optional<QString> *text : {&run.goalId, &run.bundleId, &run.appName, &run.host})
            putUnsigned(body, indexOf(*text));
    }
    QByteArray out;
    putUnsigned(out, texts.size());
    for (const QString &text : texts) {
        const QByteArray utf8 = text.toUtf8();
        putUnsigned(out, quint64(utf8.size()));
        out.append(utf8);
    }
    putUnsigned(out, runs.size());
    out.append(body);
    return out;
}

void decode(std::string_view bytes, const QString &sessionId, SharedTexts &texts, std::vector<FocusRun> &runs)
{
    Reader in(bytes, "session timeline");
    const quint64 textCount = in.unsignedNumber();
    if (textCount > in.left())
        in.fail("more texts than bytes");
    std::vector<const QString *> local;
    local.reserve(textCount);
    for (quint64 i = 0; i < textCount; ++i) {
        const std::string_view utf8 = in.take(in.unsignedNumber());
        auto found = texts.find(utf8);
        if (found == texts.end()) {
            if (!QByteArrayView(utf8.data(), qsizetype(utf8.size())).isValidUtf8())
                in.fail("a text that is not UTF-8");
            found = texts.emplace(std::string(utf8), QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))).first;
        }
        local.push_back(&found->second);
    }
    const auto text = [&]() -> std::optional<QString> {
        const quint64 index = in.unsignedNumber();
        if (index == 0)
            return std::nullopt;
        if (index > local.size())
            in.fail("a text index out of range");
        return *local[index - 1];
    };
    const quint64 runCount = in.unsignedNumber();
    if (runCount > in.left() / smallestRunBytes)
        in.fail("more runs than bytes");
    runs.reserve(runs.size() + runCount);
    qint64 id = 0;
    for (quint64 i = 0; i < runCount; ++i) {
        FocusRun &run = runs.emplace_back();
        id = qint64(quint64(id) + quint64(in.signedNumber()));
        run.id = id;
        run.sessionId = sessionId;
        run.kind = caseAt<RunKind>(in.byte(), in);
        if (const quint8 endedBy = in.byte())
            run.endedBy = caseAt<RunEndReason>(endedBy - 1, in);
        run.startedAt = in.real();
        run.endedAt = in.real();
        run.seconds = in.signedNumber();
        run.ordinal = in.signedNumber();
        run.offsetSeconds = in.signedNumber();
        run.goalId = text();
        run.bundleId = text();
        run.appName = text();
        run.host = text();
    }
    if (in.left() != 0)
        in.fail("bytes left over");
}

} // namespace focuskit::RunTimeline
