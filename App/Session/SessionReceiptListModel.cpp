#include "App/Session/SessionReceiptListModel.h"

#include "App/Session/SegmentSubject.h"
#include "App/Session/SessionTimeline.h"
#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Text/ShownName.h"
#include "FocusKit/Focus/Visit.h"

#include <QCoreApplication>

namespace quillmark {

namespace {

// The badge's capsule is the kind's colour this faint.
constexpr double badgeFillOpacity = 0.09;

QString translated(const char *text)
{
    return QCoreApplication::translate("SessionReceiptListModel", text);
}

QString entryName(const focuskit::Segment &segment)
{
    return shownLabel(segment).value_or(segment.kind == focuskit::RunKind::idle ? translated("Away from the keyboard")
                                                                                   : translated("Unknown app"));
}

QString badgeText(focuskit::RunKind kind)
{
    switch (kind) {
    case focuskit::RunKind::focused:
        return translated("Focused");
    case focuskit::RunKind::drift:
        return translated("Drift");
    case focuskit::RunKind::idle:
        break;
    }
    return translated("Away");
}

QColor badgeColor(focuskit::RunKind kind)
{
    return kind == focuskit::RunKind::idle ? Palette::textSecondary : runKindColor(kind);
}

QColor lengthColor(focuskit::RunKind kind)
{
    switch (kind) {
    case focuskit::RunKind::focused:
        return Palette::textPrimary;
    case focuskit::RunKind::drift:
        return Palette::driftText;
    case focuskit::RunKind::idle:
        break;
    }
    return Palette::textSecondary;
}

std::vector<focuskit::Segment> withoutSlivers(std::vector<focuskit::Segment> segments)
{
    std::erase_if(segments, [](const focuskit::Segment &segment) { return !focuskit::Visit::counts(segment.duration()); });
    return segments;
}

} // namespace

SessionReceiptListModel::SessionReceiptListModel(std::vector<focuskit::Segment> segments, QTimeZone zone, QObject *parent)
    : QAbstractListModel(parent)
    , m_segments(withoutSlivers(std::move(segments)))
    , m_zone(std::move(zone))
{
}

int SessionReceiptListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_expanded ? 0 : int(m_segments.size());
}

QVariant SessionReceiptListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const focuskit::Segment &segment = m_segments[size_t(index.row())];
    if (const std::optional<QVariant> subject = SegmentSubject::data(segment, role, BundleIdRole))
        return *subject;
    switch (role) {
    case NameRole:
        return entryName(segment);
    case TimesTextRole:
        return QString(DateText::hoursMinutesSeconds(segment.startedAt, m_zone) + QStringLiteral(" – ")
                       + DateText::hoursMinutesSeconds(segment.endedAt, m_zone));
    case BadgeTextRole:
        return badgeText(segment.kind);
    case BadgeColorRole:
        return badgeColor(segment.kind);
    case BadgeFillColorRole: {
        QColor fill = runKindColor(segment.kind);
        fill.setAlphaF(badgeFillOpacity);
        return fill;
    }
    case LengthTextRole:
        return formatCompactDuration(segment.duration());
    case LengthColorRole:
        return lengthColor(segment.kind);
    case LengthHelpRole:
        return formatMinutesSeconds(segment.duration());
    case ShowsSeparatorRole:
        return index.row() > 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionReceiptListModel::roleNames() const
{
    QHash<int, QByteArray> names{
        {NameRole, "name"},
        {TimesTextRole, "timesText"},
        {BadgeTextRole, "badgeText"},
        {BadgeColorRole, "badgeColor"},
        {BadgeFillColorRole, "badgeFillColor"},
        {LengthTextRole, "lengthText"},
        {LengthColorRole, "lengthColor"},
        {LengthHelpRole, "lengthHelp"},
        {ShowsSeparatorRole, "showsSeparator"},
    };
    SegmentSubject::addRoleNames(names, BundleIdRole);
    return names;
}

void SessionReceiptListModel::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    const int count = int(m_segments.size());
    if (count == 0) {
        m_expanded = expanded;
        Q_EMIT expandedChanged();
        return;
    }
    if (expanded)
        beginInsertRows({}, 0, count - 1);
    else
        beginRemoveRows({}, 0, count - 1);
    m_expanded = expanded;
    if (expanded)
        endInsertRows();
    else
        endRemoveRows();
    Q_EMIT expandedChanged();
}

QString SessionReceiptListModel::countText() const
{
    return quillmark::countText("SessionReceiptListModel", "%n entry", "%n entries", qint64(m_segments.size()));
}

} // namespace quillmark
