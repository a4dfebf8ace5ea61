#include "App/Settings/SettingsSection.h"

#include <QCoreApplication>

namespace quillmark {

QString settingsSectionRaw(SettingsSection section)
{
    switch (section) {
    case SettingsSection::general:
        return QStringLiteral("general");
    case SettingsSection::privacy:
        return QStringLiteral("privacy");
    case SettingsSection::appearance:
        return QStringLiteral("appearance");
    case SettingsSection::notifications:
        return QStringLiteral("notifications");
    case SettingsSection::about:
        return QStringLiteral("about");
    }
    return {};
}

std::optional<SettingsSection> settingsSectionFromRaw(const QString &raw)
{
    for (SettingsSection section : allSettingsSections) {
        if (settingsSectionRaw(section) == raw)
            return section;
    }
    return std::nullopt;
}

QString settingsSectionTitle(SettingsSection section)
{
    switch (section) {
    case SettingsSection::general:
        return QCoreApplication::translate("SettingsSection", "General");
    case SettingsSection::privacy:
        return QCoreApplication::translate("SettingsSection", "Privacy");
    case SettingsSection::appearance:
        return QCoreApplication::translate("SettingsSection", "Appearance");
    case SettingsSection::notifications:
        return QCoreApplication::translate("SettingsSection", "Notifications");
    case SettingsSection::about:
        return QCoreApplication::translate("SettingsSection", "About");
    }
    return {};
}

QString settingsSectionSymbol(SettingsSection section)
{
    switch (section) {
    case SettingsSection::general:
        return QStringLiteral("gearshape.fill");
    case SettingsSection::privacy:
        return QStringLiteral("lock.fill");
    case SettingsSection::appearance:
        return QStringLiteral("paintbrush.fill");
    case SettingsSection::notifications:
        return QStringLiteral("bell.badge.fill");
    case SettingsSection::about:
        return QStringLiteral("info.circle.fill");
    }
    return {};
}

} // namespace quillmark
