#include "App/Shared/WidgetStyle.h"

#include "App/Shared/Palette.h"

namespace quillmark {

std::optional<WidgetStyle> widgetStyleFromRaw(int raw)
{
    switch (raw) {
    case 0:
        return WidgetStyle::light;
    case 1:
        return WidgetStyle::dark;
    default:
        return std::nullopt;
    }
}

WidgetStyle widgetStyleForStoredValue(int raw)
{
    return widgetStyleFromRaw(raw).value_or(WidgetStyle::light);
}

QPalette widgetStylePalette(WidgetStyle style)
{
    // QPalette(button, window) derives text and base colours from the window's lightness.
    QPalette palette = style == WidgetStyle::dark ? QPalette(Palette::surface, Palette::background)
                                                  : QPalette(QColor(246, 246, 246), QColor(236, 236, 236));
    palette.setColor(QPalette::Highlight, Palette::accent);
    palette.setColor(QPalette::HighlightedText, Palette::onAccent);
    return palette;
}

} // namespace quillmark
