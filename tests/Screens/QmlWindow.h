#pragma once

#include <QString>
#include <QQuickWindow>
#include <QVariantMap>

#include <memory>

class QQmlEngine;


namespace quillmark::screens {

/** Creates the Window that the QML file at url declares, with its required properties set, kept
    inside the screen's available area as the program's windows are. Throws std::runtime_error with QML's errors when it cannot be created. */
std::unique_ptr<QQuickWindow> createQmlWindow(QQmlEngine &engine, const QString &url,
                                              const QVariantMap &initialProperties);

/** Waits until the parts the window makes after its first frame (LaterLoader) are made; false
    when they never are. */
[[nodiscard]] bool waitForLaterParts(QQuickWindow &window);

/** Shows the window and waits until it is exposed and its later parts are made, so that a grab
    shows it whole; throws std::runtime_error when that never happens. */
void showExposed(QQuickWindow &window);

/** Makes the window and its page `size` large, taller than any screen, so that one picture shows
    the whole page; such a window is excused from staying on the screen (isDrawnWhole). */
void drawWhole(QQuickWindow &window, QSize size);
[[nodiscard]] bool isDrawnWhole(const QQuickWindow &window);

/** Shows the window and scrolls the Flickable or ScrollView named scroller to its end. */
void scrollToEnd(QQuickWindow &window, const char *scroller);

/** Shows the window and opens the popup of the ComboBox named comboBox. */
void openPopupOf(QQuickWindow &window, const char *comboBox);

} // namespace quillmark::screens
