#include "App/Shared/Theme/SettingsWindowStyle.h"

#include "App/Shared/Theme/Palette.h"

#include <QGuiApplication>

namespace quillmark {

std::optional<SettingsWindowStyle> settingsWindowStyleFromRaw(int raw)
{
    switch (raw) {
    case 0:
        return SettingsWindowStyle::light;
    case 1:
        return SettingsWindowStyle::dark;
    default:
        return std::nullopt;
    }
}

SettingsWindowStyle settingsWindowStyleForStoredValue(int raw)
{
    return settingsWindowStyleFromRaw(raw).value_or(SettingsWindowStyle::light);
}

QPalette settingsWindowPalette(SettingsWindowStyle style)
{
    // QPalette(button, window) derives text and base colours from the window's lightness.
    QPalette palette = style == SettingsWindowStyle::dark ? QPalette(Palette::surface, QColor(Qt::black))
                                                  : QPalette(QColor(246, 246, 246), QColor(Qt::white));
    // Secondary labels: grey enough to read on either window, quieter than the text.
    palette.setColor(QPalette::PlaceholderText,
                     style == SettingsWindowStyle::dark ? QColor(Palette::textSecondary) : QColor(107, 114, 128));
    palette.setColor(QPalette::Highlight, Palette::accent);
    palette.setColor(QPalette::HighlightedText, Palette::onAccent);
    return palette;
}

QColor desktopAccentColor()
{
    // The highlight Qt's generic theme uses when the desktop sets none.
    static const QColor qtFallback(48, 140, 198);
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Palette::accent;
    const QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    if (!highlight.isValid() || highlight == qtFallback)
        return Palette::accent;
    return highlight;
}

} // namespace quillmark
