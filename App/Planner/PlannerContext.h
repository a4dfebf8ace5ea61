#pragma once

#include "App/Planner/IslandWorkPickerModel.h"
#include "FocusKit/Records/Session.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

Q_MOC_INCLUDE("App/Planner/PlannerModel.h")
Q_MOC_INCLUDE("App/Shell/Models/DailyShipModel.h")

namespace quillmark {

class DailyShipModel;
class FocusModel;
class PlannerModel;
class Settings;

/**
 * What the island hands its planner slot: the services every planner is made with, the day's
 * cargo model and the cargo view's actions. Lives as long as the island; each planner the island
 * shows is made by createPlanner() and dies with its view. Main thread only.
 */
class PlannerContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The island host makes the planner's context")
    Q_PROPERTY(quillmark::DailyShipModel *cargo READ cargo CONSTANT FINAL)

public:
    struct Dependencies {
        FocusModel &focus;
        Settings &settings;
        DailyShipModel *cargo = nullptr;
        WorkPickerSources sources;
        std::function<void(bool byKeyboard)> onStart;
        std::function<void(const focuskit::Session &)> onOpenCargoSession;
        std::function<void(QDate)> onExploreCargoDay;
    };

    explicit PlannerContext(Dependencies dependencies, QObject *parent = nullptr);

    [[nodiscard]] DailyShipModel *cargo() const { return m_cargo; }

    /** A new planner owned by `owner` (its view), so it goes when the view goes. */
    Q_INVOKABLE PlannerModel *createPlanner(QObject *owner);
    /** The cargo view's "open this finished session", by the session's id among the shown day's. */
    Q_INVOKABLE void openCargoSession(const QString &sessionId);
    /** The cargo view's "explore this day": the local date of that instant (seconds since 1970). */
    Q_INVOKABLE void exploreCargoDay(double day);

private:
    FocusModel &m_focus;
    Settings &m_settings;
    DailyShipModel *m_cargo;
    WorkPickerSources m_sources;
    std::function<void(bool byKeyboard)> m_onStart;
    std::function<void(const focuskit::Session &)> m_onOpenCargoSession;
    std::function<void(QDate)> m_onExploreCargoDay;
};

} // namespace quillmark
