#pragma once

#include <QColor>

namespace quillmark {

/** The colours of the planner's fields, badges and app rows by their state. */
namespace PlannerLook {

/** The field's outline, first match: the error red, the focus green, the idle border. */
[[nodiscard]] QColor inputBorder(bool hasError, bool focused);
/** The field's surface: lighter under the pointer, only while enabled. */
[[nodiscard]] QColor inputBackground(bool hovered, bool enabled);
/** The badge's border: green at 45 % under the pointer, 22 % otherwise. */
[[nodiscard]] QColor badgeBorder(bool hovering);
/** The badge's remove mark: primary text under the pointer, secondary otherwise. */
[[nodiscard]] QColor badgeRemoveTint(bool hovering);
/** An app row, first match: selected green at 12 %, the hover surface, clear. */
[[nodiscard]] QColor appRowBackground(bool selected, bool hovered);

} // namespace PlannerLook
} // namespace quillmark
