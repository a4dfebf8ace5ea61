#include "App/Settings/SettingsSection.h"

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
        return QStringLiteral("General");
    case SettingsSection::privacy:
        return QStringLiteral("Privacy");
    case SettingsSection::appearance:
        return QStringLiteral("Appearance");
    case SettingsSection::notifications:
        return QStringLiteral("Notifications");
    case SettingsSection::about:
        return QStringLiteral("About");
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
