#include "App/Session/SessionBarListModel.h"

#include "App/Session/SegmentSubject.h"
#include "App/Session/SessionTimeline.h"
#include "App/Shared/Theme/Palette.h"

namespace quillmark {

namespace {

constexpr double pointableWidth = 1;

} // namespace

SessionBarListModel::SessionBarListModel(std::vector<focuskit::Segment> segments, QObject *parent)
    : QAbstractListModel(parent)
    , m_segments(std::move(segments))
{
}

int SessionBarListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_bars.size());
}

QVariant SessionBarListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Bar &bar = m_bars[size_t(index.row())];
    const focuskit::Segment &segment = m_segments[bar.segment];
    if (const std::optional<QVariant> subject = SegmentSubject::data(segment, role, BundleIdRole))
        return *subject;
    const SessionTimeline::BarContent content = SessionTimeline::barContent(bar.width);
    switch (role) {
    case BarXRole:
        return bar.x;
    case BarWidthRole:
        return bar.width;
    case ShowsIconRole:
        return content != SessionTimeline::BarContent::colourOnly;
    case ShowsLabelRole:
        return content == SessionTimeline::BarContent::iconAndLabel;
    case LabelRole:
        return SessionTimeline::barLabel(segment);
    case LabelColorRole:
        return inkColor(segment.kind);
    case HoverTextRole:
        return SessionTimeline::barHoverText(segment);
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionBarListModel::roleNames() const
{
    QHash<int, QByteArray> names{
        {BarXRole, "barX"},
        {BarWidthRole, "barWidth"},
        {ShowsIconRole, "showsIcon"},
        {ShowsLabelRole, "showsLabel"},
        {LabelRole, "label"},
        {LabelColorRole, "labelColor"},
        {HoverTextRole, "hoverText"},
    };
    SegmentSubject::addRoleNames(names, BundleIdRole);
    return names;
}

void SessionBarListModel::setTrackWidth(double width)
{
    if (width == m_trackWidth)
        return;
    beginResetModel();
    m_trackWidth = width;
    m_bars.clear();
    const QList<double> widths = SessionTimeline::barWidths(m_segments, width);
    double x = 0;
    for (qsizetype index = 0; index < widths.size(); ++index) {
        if (widths[index] >= pointableWidth)
            m_bars.push_back({size_t(index), x, widths[index]});
        x += widths[index];
    }
    endResetModel();
    Q_EMIT trackWidthChanged();
}

} // namespace quillmark
