#include "App/Onboarding/OnboardingPracticeModel.h"

#include "App/Shared/Text/DurationFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("OnboardingNotchDemo", source);
}

} // namespace

OnboardingPracticeModel::OnboardingPracticeModel(QObject *parent)
    : OnboardingPracticeModel(focuskit::systemNow, parent)
{
}

OnboardingPracticeModel::OnboardingPracticeModel(focuskit::Clock now, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(now))
{
    m_now = m_clock();
    m_startedAt = m_now - startingElapsedSeconds;
    m_timer.setInterval(tickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &OnboardingPracticeModel::tick);
    m_timer.start();
}

void OnboardingPracticeModel::setGoal(const QString &goal)
{
    if (goal == m_goal)
        return;
    m_goal = goal;
    Q_EMIT goalChanged();
}

void OnboardingPracticeModel::setPlanning(bool planning)
{
    if (planning == m_planning)
        return;
    m_planning = planning;
    Q_EMIT planningChanged();
    Q_EMIT islandChanged();
}

void OnboardingPracticeModel::setDrifting(bool drifting)
{
    if (drifting == m_drifting)
        return;
    m_drifting = drifting;
    Q_EMIT driftingChanged();
    Q_EMIT islandChanged();
}

void OnboardingPracticeModel::setMinutes(int minutes)
{
    if (minutes == m_minutes)
        return;
    m_minutes = minutes;
    Q_EMIT minutesChanged();
    Q_EMIT timeChanged();
}

double OnboardingPracticeModel::remainingSeconds() const
{
    const double remaining = m_minutes * 60.0 - (m_now - m_startedAt);
    return std::isnan(remaining) ? 0 : std::max(0.0, remaining);
}

double OnboardingPracticeModel::progress() const
{
    const double share = (m_now - m_startedAt) / (m_minutes * 60.0);
    return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

QString OnboardingPracticeModel::clockText() const
{
    return formatClock(remainingSeconds());
}

double OnboardingPracticeModel::islandWidth() const
{
    if (m_planning)
        return 326;
    return m_drifting ? 280 : 246;
}

QString OnboardingPracticeModel::pipMood() const
{
    return m_drifting ? QStringLiteral("drift") : QStringLiteral("happy");
}

QString OnboardingPracticeModel::deskTitle() const
{
    const QString typed = m_goal;
    // only an empty goal falls back: a goal of spaces shows as typed
    return typed.isEmpty() ? text("A little time, just for this.") : typed;
}

QString OnboardingPracticeModel::deskSubtitle() const
{
    return m_drifting ? text("A small detour. You can always come back.")
                      : text("Your time stays in sight. The rest is yours.");
}

bool OnboardingPracticeModel::canStart() const
{
    return !m_goal.trimmed().isEmpty();
}

void OnboardingPracticeModel::start()
{
    if (!canStart())
        return;
    tick();
    if (m_startedAt != m_now) {
        m_startedAt = m_now;
        Q_EMIT startedAtChanged();
        Q_EMIT timeChanged();
    }
    setDrifting(false);
    setPlanning(false);
}

void OnboardingPracticeModel::tick()
{
    const double now = m_clock();
    if (now == m_now)
        return;
    m_now = now;
    Q_EMIT timeChanged();
}

} // namespace quillmark
