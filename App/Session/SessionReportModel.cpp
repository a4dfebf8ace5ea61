#include "App/Session/SessionReportModel.h"

#include "App/Session/SessionTimeline.h"
#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

QString reportTitle(const focuskit::Session &session, const std::optional<focuskit::Goal> &goal)
{
    if (session.title)
        return shownName(*session.title);
    return goal ? shownName(goal->name) : QCoreApplication::translate("SessionReportModel", "Session");
}

QString reportWindowTitle(const focuskit::Session &session, const std::optional<focuskit::Goal> &goal)
{
    const QString report = QCoreApplication::translate("SessionReportModel", "Session report");
    const QString name = session.title ? *session.title : goal ? goal->name : QString();
    return name.trimmed().isEmpty() ? report : name.simplified() + QStringLiteral(" \u00B7 ") + report;
}

QString endingText(const std::optional<focuskit::SessionEndReason> &reason)
{
    return QCoreApplication::translate("SessionReportModel",
                                       reason == focuskit::SessionEndReason::endedEarly ? "Ended early" : "Finished");
}

} // namespace

SessionReportModel::SessionReportModel(const focuskit::Session &session, const std::optional<focuskit::Goal> &goal,
                                       const focuskit::SessionOutcome &outcome, double now, const QTimeZone &zone,
                                       QObject *parent)
    : QObject(parent)
    , m_title(reportTitle(session, goal))
    , m_windowTitle(reportWindowTitle(session, goal))
    , m_subtitle(DateText::weekdayDayMonthTime(session.startedAt, zone) + QStringLiteral(" · ")
                 + endingText(session.endReason))
    , m_focusedText(formatCompactDuration(outcome.focused))
    , m_driftText(formatCompactDuration(outcome.drift))
    , m_interruptionsText(QString::number(outcome.interruptions))
    , m_bestStretchText(formatCompactDuration(outcome.longestFocus))
    , m_totalText(formatCompactDuration(outcome.focused + outcome.drift + outcome.idle))
    , m_ticks(SessionTimeline::ticks(session.startedAt, session.endedAt.value_or(now), zone))
    , m_segments(outcome.timeline.begin(), outcome.timeline.end())
    , m_bars(new SessionBarListModel(outcome.timeline, this))
    , m_apps(new SessionAppListModel(SessionAppRows::build(outcome.timeline), this))
    , m_receipt(new SessionReceiptListModel(outcome.timeline, zone, this))
{
    const double logged = outcome.focused + outcome.drift;
    if (logged > 0) {
        const double quality = outcome.focused / logged;
        m_qualityFraction = std::clamp(quality, 0.0, 1.0);
        // halves away from zero, as every percentage the app shows
        const QString percent = QString::number(std::llround(quality * 100));
        m_qualityText = percent + QStringLiteral("%");
        m_qualityAccessibleName = tr("%1 percent focused").arg(percent);
    } else {
        m_qualityText = QStringLiteral("—");
        m_qualityAccessibleName = tr("No activity recorded");
    }
}

QStringList SessionReportModel::tickLabels() const
{
    QStringList labels;
    for (const SessionTimeline::Tick &tick : m_ticks)
        labels.append(tick.label);
    return labels;
}

double SessionReportModel::tickLabelX(int index, double axisWidth, double labelWidth) const
{
    if (index < 0 || index >= m_ticks.size())
        return 0;
    return SessionTimeline::tickLabelX(index, m_ticks.size(), m_ticks[index].fraction, axisWidth, labelWidth);
}

void SessionReportModel::setSaved(bool saved)
{
    if (saved == m_saved)
        return;
    m_saved = saved;
    Q_EMIT savedChanged();
}

QString SessionReportModel::savedText() const
{
    return m_saved ? tr("Session saved") : tr("Not saved: Quillmark's data file was moved or deleted while it ran.");
}

void SessionReportModel::done()
{
    Q_EMIT closeRequested();
}

} // namespace quillmark
