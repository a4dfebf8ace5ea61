#include "App/Settings/SettingsWorkAppsModel.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Records/TargetKind.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcSettingsStorage, "quillmark.storage")

namespace quillmark {

const QString SettingsWorkAppsModel::loadFailedText = QStringLiteral("Your work apps couldn\u2019t be loaded.");
const QString SettingsWorkAppsModel::saveFailedText = QStringLiteral("Your work apps couldn\u2019t be saved.");

SettingsWorkAppsModel::SettingsWorkAppsModel(focuskit::AppDatabase &database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

QVariantList SettingsWorkAppsModel::ruleValues() const
{
    QVariantList values;
    for (const focuskit::WorkTarget &target : m_rules) {
        values.append(QVariantMap{
            {QStringLiteral("id"), target.id},
            {QStringLiteral("kind"), focuskit::toString(target.kind)},
            {QStringLiteral("bundleId"), target.bundleId.value_or(QString())},
            {QStringLiteral("host"), target.host.value_or(QString())},
            {QStringLiteral("pathPrefix"), target.pathPrefix.value_or(QString())},
        });
    }
    return values;
}

void SettingsWorkAppsModel::load()
{
    try {
        std::vector<focuskit::WorkTarget> stored = m_database.defaultWorkList();
        m_stored = stored;
        m_loaded = true;
        const bool hadError = !m_loadError.isEmpty();
        m_loadError.clear();
        if (hadError)
            Q_EMIT loadErrorChanged();
        if (stored != m_rules) {
            m_rules = std::move(stored);
            Q_EMIT rulesChanged();
        }
    } catch (const std::exception &error) {
        qCWarning(lcSettingsStorage) << "loading the default work list failed:" << error.what();
        const bool changed = m_loaded || m_loadError != loadFailedText;
        m_loaded = false;
        m_loadError = loadFailedText;
        if (changed)
            Q_EMIT loadErrorChanged();
        if (!m_picking.isEmpty()) {
            m_picking.clear();
            Q_EMIT pickingChanged();
        }
    }
}

void SettingsWorkAppsModel::remove(const QString &id)
{
    if (!m_loaded)
        return;
    const auto removed = std::erase_if(m_rules, [&](const focuskit::WorkTarget &target) { return target.id == id; });
    if (removed == 0)
        return;
    Q_EMIT rulesChanged();
    writeIfChanged();
}

void SettingsWorkAppsModel::openPicker(const QString &tab)
{
    if (!m_loaded || (tab != QLatin1String("apps") && tab != QLatin1String("sites")) || tab == m_picking)
        return;
    m_picking = tab;
    Q_EMIT pickingChanged();
}

void SettingsWorkAppsModel::pickerClosed()
{
    if (!m_picking.isEmpty()) {
        m_picking.clear();
        Q_EMIT pickingChanged();
    }
    writeIfChanged();
}

void SettingsWorkAppsModel::setRules(const std::vector<focuskit::WorkTarget> &rules)
{
    if (!m_loaded || rules == m_rules)
        return;
    m_rules = rules;
    Q_EMIT rulesChanged();
}

void SettingsWorkAppsModel::writeIfChanged()
{
    if (!m_loaded || m_rules == m_stored)
        return;
    try {
        m_database.replaceDefaultWorkList(m_rules);
        m_stored = m_rules;
        setSaveError(QString());
    } catch (const std::exception &error) {
        qCWarning(lcSettingsStorage) << "saving the default work list failed:" << error.what();
        setSaveError(saveFailedText);
    }
}

void SettingsWorkAppsModel::setSaveError(const QString &text)
{
    if (text == m_saveError)
        return;
    m_saveError = text;
    Q_EMIT saveErrorChanged();
}

} // namespace quillmark
