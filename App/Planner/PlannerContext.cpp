#include "App/Planner/PlannerContext.h"

#include "App/Planner/PlannerModel.h"
#include "App/Shell/Models/DailyShipModel.h"

#include <QDateTime>
#include <QQmlEngine>

#include <cmath>

namespace quillmark {

PlannerContext::PlannerContext(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_focus(dependencies.focus)
    , m_settings(dependencies.settings)
    , m_cargo(dependencies.cargo)
    , m_sources(std::move(dependencies.sources))
    , m_onStart(std::move(dependencies.onStart))
    , m_onOpenCargoSession(std::move(dependencies.onOpenCargoSession))
    , m_onExploreCargoDay(std::move(dependencies.onExploreCargoDay))
{
}

PlannerModel *PlannerContext::createPlanner(QObject *owner)
{
    auto *planner = new PlannerModel({m_focus, m_settings, m_sources, m_onStart}, owner);
    // The view owns it, not the JavaScript collector.
    QQmlEngine::setObjectOwnership(planner, QQmlEngine::CppOwnership);
    return planner;
}

void PlannerContext::openCargoSession(const QString &sessionId)
{
    if (!m_cargo || !m_onOpenCargoSession)
        return;
    for (const focuskit::Session &session : m_cargo->shipSessions()) {
        if (session.id == sessionId) {
            m_onOpenCargoSession(session);
            return;
        }
    }
}

void PlannerContext::exploreCargoDay(double day)
{
    if (m_onExploreCargoDay)
        m_onExploreCargoDay(QDateTime::fromMSecsSinceEpoch(qint64(std::floor(day * 1000))).date());
}

} // namespace quillmark
