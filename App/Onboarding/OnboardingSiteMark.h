#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace quillmark {

/** The example sites' logos of the website demo. */
enum class OnboardingSiteMark { figma, youtube };

/** "figma" or "youtube" exactly; any other text, other capitals included, is none. */
[[nodiscard]] std::optional<OnboardingSiteMark> parseOnboardingSiteMark(const QString &text);
[[nodiscard]] QString toString(OnboardingSiteMark mark);

/** Draws the mark into the square bounds, filled shapes only. */
void paintOnboardingSiteMark(QPainter &painter, const QRectF &bounds, OnboardingSiteMark mark);

} // namespace quillmark
