#include "App/Shared/Icons/ActivityIconStripModel.h"

#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>
#include <QSet>
#include <QVariantMap>

#include <algorithm>

namespace quillmark {

namespace {
QString targetKey(const focuskit::Segment &segment)
{
    if (segment.host)
        return QStringLiteral("site:") + *segment.host;
    return QStringLiteral("app:") + segment.bundleId.value_or(segment.appName.value_or(QStringLiteral("unknown")));
}
} // namespace

QList<ActivityStripTarget> distinctActivityTargets(const QList<focuskit::Segment> &segments)
{
    QList<ActivityStripTarget> targets;
    QSet<QString> seen;
    for (const focuskit::Segment &segment : segments) {
        if (segment.kind == focuskit::RunKind::idle)
            continue;
        const QString key = targetKey(segment);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const QString label = shownLabel(segment).value_or(
            QCoreApplication::translate("ActivityIconStrip", "Unknown app"));
        targets.append({segment.bundleId, segment.host, label});
    }
    return targets;
}

ActivityIconStripModel::ActivityIconStripModel(QObject *parent)
    : QObject(parent)
{
}

void ActivityIconStripModel::setSegments(const QList<focuskit::Segment> &segments)
{
    if (segments == m_segments)
        return;
    m_segments = segments;
    const QList<ActivityStripTarget> targets = distinctActivityTargets(m_segments);
    Q_EMIT segmentsChanged();
    if (targets == m_targets)
        return;
    m_targets = targets;
    Q_EMIT targetsChanged();
}

void ActivityIconStripModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    Q_EMIT limitChanged();
    Q_EMIT targetsChanged();
}

qsizetype ActivityIconStripModel::shownCount() const
{
    return std::clamp<qsizetype>(m_limit, 0, m_targets.size());
}

QString ActivityIconStripModel::joinedLabels(qsizetype from) const
{
    QStringList labels;
    for (qsizetype i = from; i < m_targets.size(); ++i)
        labels.append(m_targets[i].label);
    return labels.join(QStringLiteral(", "));
}

QVariantList ActivityIconStripModel::shownTargets() const
{
    QVariantList shown;
    for (qsizetype i = 0; i < shownCount(); ++i) {
        const ActivityStripTarget &target = m_targets[i];
        shown.append(QVariantMap{{QStringLiteral("bundleId"), target.bundleId.value_or(QString())},
                                 {QStringLiteral("host"), target.host.value_or(QString())},
                                 {QStringLiteral("label"), target.label}});
    }
    return shown;
}

QString ActivityIconStripModel::overflowText() const
{
    const qsizetype hidden = m_targets.size() - shownCount();
    return hidden > 0 ? QCoreApplication::translate("ActivityIconStrip", "+%1").arg(hidden) : QString();
}

QString ActivityIconStripModel::overflowToolTip() const
{
    return joinedLabels(shownCount());
}

QString ActivityIconStripModel::accessibleLabel() const
{
    return joinedLabels(0);
}

} // namespace quillmark
