#pragma once

#include <QPalette>

#include <optional>

namespace quillmark {

/** The settings window's light or dark look, stored as its raw value under "widgetStyle". */
enum class SettingsWindowStyle { light = 0, dark = 1 };

/** 0 gives light, 1 dark, anything else none. */
[[nodiscard]] std::optional<SettingsWindowStyle> settingsWindowStyleFromRaw(int raw);

/** The style a stored "widgetStyle" opens with: dark only for exactly 1. */
[[nodiscard]] SettingsWindowStyle settingsWindowStyleForStoredValue(int raw);

/** The palette a window of that style uses: a white window with dark text, or a black one with
    light text ("Solid white/black background."). */
[[nodiscard]] QPalette settingsWindowPalette(SettingsWindowStyle style);

/** The desktop's accent: the application palette's highlight, or the accent green when the
    platform theme gives none (Qt's own fallback highlight counts as none). */
[[nodiscard]] QColor desktopAccentColor();

} // namespace quillmark
