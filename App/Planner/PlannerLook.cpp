#include "App/Planner/PlannerLook.h"

#include "App/Shared/Theme/Palette.h"

namespace quillmark::PlannerLook {

namespace {

QColor green(double alpha)
{
    QColor color = Palette::green;
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

QColor inputBorder(bool hasError, bool focused)
{
    if (hasError)
        return Palette::driftText;
    return focused ? Palette::green : Palette::stroke;
}

QColor inputBackground(bool hovered, bool enabled)
{
    return hovered && enabled ? Palette::surface : Palette::background;
}

QColor badgeBorder(bool hovering)
{
    return green(hovering ? 0.45 : 0.22);
}

QColor badgeRemoveTint(bool hovering)
{
    return hovering ? Palette::textPrimary : Palette::textSecondary;
}

QColor appRowBackground(bool selected, bool hovered)
{
    if (selected)
        return green(0.12);
    return hovered ? Palette::surface : QColor(Qt::transparent);
}

} // namespace quillmark::PlannerLook
