#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace quillmark {

/** The bundled symbol drawings, by the names views use ("moon.zzz", "globe", "app.dashed", ...). */
namespace Symbols {

/** Every known name, in table order. */
[[nodiscard]] QStringList names();

/** The drawing's resource path; empty for an unknown name. */
[[nodiscard]] QString resourcePath(const QString &name);

/**
 * Draws the symbol fitted into bounds (aspect kept, centred), every stroke in color. An unknown
 * name draws nothing and logs once per name, so a typo in a view shows as an empty square rather
 * than as someone else's symbol. Main thread only (the parsed drawings are cached).
 */
void paint(QPainter &painter, const QRectF &bounds, const QString &name, const QColor &color);

} // namespace Symbols
} // namespace quillmark
