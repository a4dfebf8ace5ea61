#include "App/Planner/PlannerButtonStyle.h"

#include "App/Shared/Theme/Palette.h"

namespace quillmark::PlannerButtonStyle {

namespace {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

std::optional<Kind> parseKind(const QString &text)
{
    if (text == QLatin1StringView("choice"))
        return Kind::choice;
    if (text == QLatin1StringView("primary"))
        return Kind::primary;
    if (text == QLatin1StringView("secondary"))
        return Kind::secondary;
    if (text == QLatin1StringView("quiet"))
        return Kind::quiet;
    return std::nullopt;
}

Colors colors(Kind kind, State state)
{
    const QColor clear = Qt::transparent;
    const bool active = state.hovered || state.pressed;
    Colors result;
    switch (kind) {
    case Kind::choice:
        if (state.selected) {
            result = {Palette::green, active ? Palette::surface : withAlpha(Palette::green, 0.12),
                      withAlpha(Palette::green, 0.70)};
        } else {
            result = {Palette::textPrimary, active ? Palette::surface : clear, clear};
        }
        break;
    case Kind::primary:
        result = {state.enabled ? Palette::onAccent : Palette::textSecondary,
                  state.pressed ? Palette::greenDeep : Palette::green, clear};
        break;
    case Kind::secondary:
        result = {Palette::textPrimary, active ? Palette::surface : Palette::background, Palette::stroke};
        break;
    case Kind::quiet:
        result = {Palette::textPrimary, active ? Palette::surface : clear, clear};
        break;
    }
    if (!state.enabled) {
        result.background = Palette::background;
        result.opacity = 0.55;
    }
    return result;
}

} // namespace quillmark::PlannerButtonStyle
