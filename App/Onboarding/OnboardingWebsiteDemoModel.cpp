#include "App/Onboarding/OnboardingWebsiteDemoModel.h"

#include <QCoreApplication>

namespace quillmark {

OnboardingWebsiteDemoModel::OnboardingWebsiteDemoModel(QObject *parent)
    : QObject(parent)
{
    m_beat.setInterval(beatMilliseconds);
    m_beat.setTimerType(Qt::PreciseTimer);
    connect(&m_beat, &QTimer::timeout, this, &OnboardingWebsiteDemoModel::beat);
    m_beat.start();
}

void OnboardingWebsiteDemoModel::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    Q_EMIT reduceMotionChanged();
}

QString OnboardingWebsiteDemoModel::accessibleText()
{
    return QCoreApplication::translate("OnboardingWebsiteDemoModel",
                                       "Example. Time on %1 counts as work; time on %2 counts as drift.")
        .arg(workDomain(), driftDomain());
}

void OnboardingWebsiteDemoModel::beat()
{
    if (m_reduceMotion)
        return;
    m_drifting = !m_drifting;
    Q_EMIT driftingChanged();
}

} // namespace quillmark
