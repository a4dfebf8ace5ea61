#include "App/Shared/Text/ShownName.h"

namespace quillmark {

namespace {

constexpr char32_t firstStrongIsolate = 0x2068;
constexpr char32_t popDirectionalIsolate = 0x2069;

bool isLineBreakOrTab(char32_t c)
{
    return c == u'\t' || c == u'\n' || c == 0x0B || c == 0x0C || c == u'\r' || c == 0x85 || c == 0x2028
           || c == 0x2029;
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// LRE, RLE, PDF, LRO, RLO and LRI, RLI, FSI, PDI: they reorder what follows them.
bool isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isRightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

struct Cleaned {
    QString text;
    bool rightToLeft = false;
};

Cleaned oneLine(const QString &raw)
{
    QString shown;
    shown.reserve(raw.size());
    bool rightToLeft = false;
    bool pendingSpace = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const qsizetype start = i;
        char32_t c = raw.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < raw.size() && raw.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(raw.at(i), raw.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            continue;
        }
        if (isLineBreakOrTab(c)) {
            pendingSpace = true;
            continue;
        }
        if (isControl(c) || isDirectionControl(c))
            continue;
        if (pendingSpace) {
            shown.append(u' ');
            pendingSpace = false;
        }
        rightToLeft = rightToLeft || isRightToLeft(c);
        shown.append(QStringView(raw).sliced(start, i - start + 1));
    }
    return {shown.trimmed(), rightToLeft};
}

} // namespace

QString shownName(const QString &raw)
{
    const Cleaned cleaned = oneLine(raw);
    if (cleaned.rightToLeft)
        return QChar(firstStrongIsolate) + cleaned.text + QChar(popDirectionalIsolate);
    return cleaned.text;
}

QString shownLine(const QString &raw)
{
    return oneLine(raw).text;
}

std::optional<QString> shownLabel(const focuskit::Segment &segment)
{
    if (const std::optional<QString> label = segment.displayLabel())
        return shownName(*label);
    return std::nullopt;
}

} // namespace quillmark
