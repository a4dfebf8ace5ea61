#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quillmark {

/** The settings window's sections, in sidebar order; identified by their raw text. */
enum class SettingsSection { general, privacy, appearance, notifications, about };

inline constexpr std::array allSettingsSections{SettingsSection::general, SettingsSection::privacy,
                                                SettingsSection::appearance, SettingsSection::notifications,
                                                SettingsSection::about};

/** "general", "privacy", ... */
[[nodiscard]] QString settingsSectionRaw(SettingsSection section);
/** The section of a raw text; none for any other text (case-sensitive). */
[[nodiscard]] std::optional<SettingsSection> settingsSectionFromRaw(const QString &raw);
/** The sidebar's title: "General", ... */
[[nodiscard]] QString settingsSectionTitle(SettingsSection section);
/** The symbol's name (Symbols): "gearshape.fill", ... */
[[nodiscard]] QString settingsSectionSymbol(SettingsSection section);

} // namespace quillmark
