#include "App/Planner/PlannerStyle.h"

#include "App/Planner/PlannerButtonStyle.h"
#include "App/Planner/PlannerLook.h"
#include "App/Shared/Theme/Typography.h"

namespace quillmark {

namespace {

PlannerButtonStyle::Colors buttonColors(const QString &kind, bool selected, bool enabled, bool hovered, bool pressed)
{
    return PlannerButtonStyle::colors(PlannerButtonStyle::parseKind(kind).value_or(PlannerButtonStyle::Kind::primary),
                                      {selected, enabled, hovered, pressed});
}

QFont semibold(QFont font)
{
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

QFont PlannerStyle::strongCallout()
{
    static const QFont font = semibold(Typography::callout());
    return font;
}

QFont PlannerStyle::strongCaption()
{
    static const QFont font = semibold(Typography::caption());
    return font;
}

QColor PlannerStyle::buttonLabel(const QString &kind, bool selected, bool enabled, bool hovered, bool pressed) const
{
    return buttonColors(kind, selected, enabled, hovered, pressed).label;
}

QColor PlannerStyle::buttonBackground(const QString &kind, bool selected, bool enabled, bool hovered,
                                      bool pressed) const
{
    return buttonColors(kind, selected, enabled, hovered, pressed).background;
}

QColor PlannerStyle::buttonBorder(const QString &kind, bool selected, bool enabled, bool hovered, bool pressed) const
{
    return buttonColors(kind, selected, enabled, hovered, pressed).border;
}

QColor PlannerStyle::inputBorder(bool hasError, bool focused) const
{
    return PlannerLook::inputBorder(hasError, focused);
}

QColor PlannerStyle::inputBackground(bool hovered, bool enabled) const
{
    return PlannerLook::inputBackground(hovered, enabled);
}

QColor PlannerStyle::badgeBorder(bool hovering) const
{
    return PlannerLook::badgeBorder(hovering);
}

QColor PlannerStyle::badgeRemoveTint(bool hovering) const
{
    return PlannerLook::badgeRemoveTint(hovering);
}

QColor PlannerStyle::appRowBackground(bool selected, bool hovered) const
{
    return PlannerLook::appRowBackground(selected, hovered);
}

} // namespace quillmark
