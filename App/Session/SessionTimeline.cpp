#include "App/Session/SessionTimeline.h"

#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>

#include <cmath>

namespace quillmark::SessionTimeline {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SessionTimeline", text);
}

constexpr double iconMinimumWidth = 28;
constexpr double labelMinimumWidthExclusive = 92;
constexpr double secondsLabelSpanLimit = 300;

} // namespace

double countedSeconds(const focuskit::Segment &segment)
{
    const double seconds = segment.duration();
    return seconds > 0 ? seconds : 0; // NaN compares false too
}

QList<Tick> ticks(double start, double end, const QTimeZone &zone)
{
    const double span = end - start;
    if (!(span > 0))
        return {};
    QList<Tick> result;
    for (const double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double instant = start + span * fraction;
        result.append({fraction, span < secondsLabelSpanLimit ? DateText::hoursMinutesSeconds(instant, zone)
                                                              : DateText::hoursMinutes(instant, zone)});
    }
    return result;
}

double tickLabelX(qsizetype index, qsizetype count, double fraction, double axisWidth, double labelWidth)
{
    const double point = fraction * axisWidth;
    if (index == 0)
        return point;
    if (index == count - 1)
        return point - labelWidth;
    return point - labelWidth / 2;
}

QList<double> barWidths(std::span<const focuskit::Segment> segments, double width)
{
    double total = 0;
    for (const focuskit::Segment &segment : segments)
        total += countedSeconds(segment);
    QList<double> widths;
    widths.reserve(qsizetype(segments.size()));
    for (const focuskit::Segment &segment : segments) {
        const double share = total > 0 ? width * countedSeconds(segment) / total : 0;
        widths.append(share > 0 ? share : 0);
    }
    return widths;
}

BarContent barContent(double width)
{
    if (width < iconMinimumWidth)
        return BarContent::colourOnly;
    return width > labelMinimumWidthExclusive ? BarContent::iconAndLabel : BarContent::icon;
}

QString barLabel(const focuskit::Segment &segment)
{
    if (const std::optional<QString> label = shownLabel(segment))
        return *label;
    return segment.kind == focuskit::RunKind::idle ? translated("away") : translated("Unknown");
}

QString barHoverText(const focuskit::Segment &segment)
{
    QString name = shownLabel(segment).value_or(
        segment.kind == focuskit::RunKind::idle ? translated("Away from the keyboard") : translated("Unknown"));
    return name + QStringLiteral(" · ") + formatMinutesSeconds(segment.duration());
}

} // namespace quillmark::SessionTimeline
