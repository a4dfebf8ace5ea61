#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace quillmark {

/** The looks of the planner's buttons: selectable chips and tabs, a screen's main action,
    supporting actions and low-emphasis ones. */
namespace PlannerButtonStyle {

enum class Kind { choice, primary, secondary, quiet };

/** "choice", "primary", "secondary" or "quiet" (case-sensitive); none for other text. */
[[nodiscard]] std::optional<Kind> parseKind(const QString &text);

struct State {
    bool selected = false; // only a choice uses it
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
};

struct Colors {
    QColor label;
    QColor background;
    QColor border;
    double opacity = 1;

    bool operator==(const Colors &) const = default;
};

/** The colours of a button of that kind in that state. A disabled button of any kind sits on the
    field surface at 0.55 opacity and keeps its kind's border; the primary button's hover alone does
    not change it. */
[[nodiscard]] Colors colors(Kind kind, State state);

} // namespace PlannerButtonStyle
} // namespace quillmark
