#include "FocusKit/Storage/Mappings/RunTimeline.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QByteArrayView>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <map>
#include <optional>

namespace focuskit::RunTimeline {

namespace {

// Kind, end reason, id, two instants, three whole numbers and four text indexes of one byte each at least.
constexpr std::size_t smallestRunBytes = 1 + 1 + 1 + 8 + 8 + 3 + 4;

void putUnsigned(QByteArray &out, quint64 value)
{
    while (value >= 0x80) {
        out.append(char((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

// Zigzag, so that small negative numbers stay short.
void putSigned(QByteArray &out, qint64 value)
{
    putUnsigned(out, (quint64(value) << 1) ^ quint64(value >> 63));
}

void putReal(QByteArray &out, double value)
{
    const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(value));
    out.append(reinterpret_cast<const char *>(&bits), sizeof bits);
}

template<typename E>
char caseIndex(E value)
{
    const auto &cases = EnumCases<E>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (cases[i].first == value)
            return char(i);
    Q_UNREACHABLE();
}

class Reader
{
public:
    explicit Reader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    [[nodiscard]] std::size_t left() const { return m_bytes.size() - m_at; }

    quint64 unsignedNumber()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = quint8(take(1).front());
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80)) {
                if (shift == 63 && byte > 1)
                    break; // more than 64 bits
                return value;
            }
        }
        fail("a number too long");
    }

    qint64 signedNumber()
    {
        const quint64 value = unsignedNumber();
        return qint64(value >> 1) ^ -qint64(value & 1);
    }

    double real()
    {
        quint64 bits;
        std::memcpy(&bits, take(sizeof bits).data(), sizeof bits);
        return std::bit_cast<double>(qFromLittleEndian(bits));
    }

    quint8 byte() { return quint8(take(1).front()); }

    std::string_view take(std::size_t count)
    {
        if (count > left())
            fail("cut short");
        const std::string_view part = m_bytes.substr(m_at, count);
        m_at += count;
        return part;
    }

    [[noreturn]] static void fail(const char *what)
    {
        throw DecodingError(QStringLiteral("A stored session timeline is malformed: %1").arg(QLatin1String(what)));
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

template<typename E>
E caseAt(quint8 index)
{
    const auto &cases = EnumCases<E>::cases;
    if (index >= cases.size())
        Reader::fail("an unknown case");
    return cases[index].first;
}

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
    Reader in(bytes);
    const quint64 textCount = in.unsignedNumber();
    if (textCount > in.left())
        Reader::fail("more texts than bytes");
    std::vector<const QString *> local;
    local.reserve(textCount);
    for (quint64 i = 0; i < textCount; ++i) {
        const std::string_view utf8 = in.take(in.unsignedNumber());
        auto found = texts.find(utf8);
        if (found == texts.end()) {
            if (!QByteArrayView(utf8.data(), qsizetype(utf8.size())).isValidUtf8())
                Reader::fail("a text that is not UTF-8");
            found = texts.emplace(std::string(utf8), QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))).first;
        }
        local.push_back(&found->second);
    }
    const auto text = [&]() -> std::optional<QString> {
        const quint64 index = in.unsignedNumber();
        if (index == 0)
            return std::nullopt;
        if (index > local.size())
            Reader::fail("a text index out of range");
        return *local[index - 1];
    };
    const quint64 runCount = in.unsignedNumber();
    if (runCount > in.left() / smallestRunBytes)
        Reader::fail("more runs than bytes");
    runs.reserve(runs.size() + runCount);
    qint64 id = 0;
    for (quint64 i = 0; i < runCount; ++i) {
        FocusRun &run = runs.emplace_back();
        id = qint64(quint64(id) + quint64(in.signedNumber()));
        run.id = id;
        run.sessionId = sessionId;
        run.kind = caseAt<RunKind>(in.byte());
        if (const quint8 endedBy = in.byte())
            run.endedBy = caseAt<RunEndReason>(endedBy - 1);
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
        Reader::fail("bytes left over");
}

} // namespace focuskit::RunTimeline
