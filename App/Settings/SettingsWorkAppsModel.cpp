#include "App/Settings/SettingsWorkAppsModel.h"

#include "App/Planner/PlannerRuleListModel.h"
#include "App/Planner/WorkRuleList.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shared/Windows/WindowFit.h"


#include <QGuiApplication>
#include <QScreen>

#include <exception>

namespace quillmark {

QString SettingsWorkAppsModel::loadFailedText()
{
    return tr("Your work apps couldn\u2019t be loaded.");
}

QString SettingsWorkAppsModel::saveFailedText()
{
    return tr("Your work apps couldn\u2019t be saved.");
}

SettingsWorkAppsModel::SettingsWorkAppsModel(focuskit::AppDatabase &database, WorkPickerSources sources,
                                             QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_sources(std::move(sources))
    , m_rules(new WorkRuleList(this))
    , m_ruleRows(new PlannerRuleListModel(*m_rules, std::nullopt, m_sources.appName, this))
{
}

const std::vector<focuskit::WorkTarget> &SettingsWorkAppsModel::rules() const
{
    return m_rules->rules();
}

void SettingsWorkAppsModel::load()
{
    try {
        std::vector<focuskit::WorkTarget> stored = m_database.defaultWorkList();
        m_stored = stored;
        // canEdit shares the error's signal: the first load enables the buttons without an error
        const bool changed = !m_loaded || !m_loadError.isEmpty();
        m_loaded = true;
        m_loadError.clear();
        if (changed)
            Q_EMIT loadErrorChanged();
        m_rules->setRules(stored);
    } catch (const std::exception &error) {
        const QString why = StorageFailure::report(loadFailedText(), error);
        const bool changed = m_loaded || m_loadError != why;
        m_loaded = false;
        m_loadError = why;
        if (changed)
            Q_EMIT loadErrorChanged();
        if (m_picking) {
            m_picking = false;
            Q_EMIT pickerChanged();
        }
    }
}

void SettingsWorkAppsModel::remove(const QString &id)
{
    if (!m_loaded)
        return;
    m_rules->removeById(id);
    writeIfChanged();
}

void SettingsWorkAppsModel::openPicker(const QString &tab)
{
    const std::optional<WorkPickerTab> chosen = WorkPickerTabs::fromRawValue(tab);
    if (!m_loaded || !chosen || m_picking)
        return;
    replaceWorkPicker(m_picker, *m_rules, *chosen, m_sources, [this] { pickerClosed(); }, this);
    m_picking = true;
    Q_EMIT pickerChanged();
}

void SettingsWorkAppsModel::pickerClosed()
{
    if (!m_picking)
        return;
    m_picking = false;
    Q_EMIT pickerChanged();
    writeIfChanged();
}

void SettingsWorkAppsModel::writeIfChanged()
{
    if (!m_loaded)
        return;
    if (m_rules->rules() == m_stored) {
        // an unsaved edit was undone: what shows is what is stored
        setSaveError(QString());
        return;
    }
    try {
        m_database.replaceDefaultWorkList(m_rules->rules());
        m_stored = m_rules->rules();
        setSaveError(QString());
    } catch (const std::exception &error) {
        setSaveError(StorageFailure::report(saveFailedText(), error));
    }
}

void SettingsWorkAppsModel::setSaveError(const QString &text)
{
    if (text == m_saveError)
        return;
    m_saveError = text;
    Q_EMIT saveErrorChanged();
}

QSize SettingsWorkAppsModel::pickerWindowSize()
{
    const QSize wanted(520, 620);
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? WindowFit::fittedSize(wanted, screen->availableGeometry()) : wanted;
}

} // namespace quillmark
