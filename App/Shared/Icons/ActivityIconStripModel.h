#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>

#include <optional>

namespace quillmark {

/** One app or website of a timeline, as the icon strip shows it. */
struct ActivityStripTarget
{
    std::optional<QString> bundleId;
    std::optional<QString> host;
    /** The host, else the app name, else the bundle identifier, else "Unknown app". */
    QString label;

    friend bool operator==(const ActivityStripTarget &, const ActivityStripTarget &) = default;
};

/** The distinct apps and websites of a timeline, in order of first appearance; idle stretches
    are skipped. Two segments are one target when their keys match: "site:" and the host, or
    "app:" and the first present of bundle identifier and app name. */
[[nodiscard]] QList<ActivityStripTarget> distinctActivityTargets(const QList<focuskit::Segment> &segments);

/**
 * What the icon strip (ActivityIconStrip.qml) shows for a timeline: the first `limit` targets as
 * icons, "+N" for the rest with their labels as its tooltip, and one accessibility label that names
 * every target.
 */
class ActivityIconStripModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<focuskit::Segment> segments READ segments WRITE setSegments NOTIFY segmentsChanged FINAL)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged FINAL)
    /** The shown targets: maps with "bundleId" and "host" (empty text when absent) and "label". */
    Q_PROPERTY(QVariantList shownTargets READ shownTargets NOTIFY targetsChanged FINAL)
    /** "+N", or empty when every target is shown. */
    Q_PROPERTY(QString overflowText READ overflowText NOTIFY targetsChanged FINAL)
    Q_PROPERTY(QString overflowToolTip READ overflowToolTip NOTIFY targetsChanged FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY targetsChanged FINAL)

public:
    explicit ActivityIconStripModel(QObject *parent = nullptr);

    [[nodiscard]] const QList<focuskit::Segment> &segments() const { return m_segments; }
    void setSegments(const QList<focuskit::Segment> &segments);
    [[nodiscard]] int limit() const { return m_limit; }
    void setLimit(int limit);

    [[nodiscard]] QVariantList shownTargets() const;
    [[nodiscard]] QString overflowText() const;
    [[nodiscard]] QString overflowToolTip() const;
    [[nodiscard]] QString accessibleLabel() const;

Q_SIGNALS:
    void segmentsChanged();
    void limitChanged();
    void targetsChanged();

private:
    [[nodiscard]] qsizetype shownCount() const;
    [[nodiscard]] QString joinedLabels(qsizetype from) const;

    QList<focuskit::Segment> m_segments;
    QList<ActivityStripTarget> m_targets;
    int m_limit = 0;
};

} // namespace quillmark
