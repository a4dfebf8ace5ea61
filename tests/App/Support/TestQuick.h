#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace quillmark::testsupport {

/** The process's offscreen QGuiApplication with the software renderer, created on first use and
    kept for the life of the process. Call it before any other Qt object of the test. From then on
    a test during which a QML warning is logged fails (tests/App/Support/QmlWarnings.h). */
void testQuickApplication();

/**
 * The process's QML engine for ui tests, over testQuickApplication(), where `import Quillmark`
 * finds the application's module. Created on first use.
 */
QQmlEngine &testQmlEngine();

/** Creates the component of the inline QML `source` (which imports what it uses) with its
    required properties set; fails the test (and returns nullptr) on QML errors. */
std::unique_ptr<QObject> createQml(const QString &source, const QVariantMap &initialProperties = {});

/** Shows the window, waits until it is exposed and the parts it makes after its first frame are
    made, and returns what it rendered. */
QImage renderWindow(QQuickWindow &window);

} // namespace quillmark::testsupport
