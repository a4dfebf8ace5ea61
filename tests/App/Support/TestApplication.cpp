#include "tests/App/Support/TestApplication.h"

#include "tests/App/Support/OffscreenScreen.h"

#include <QGuiApplication>

namespace quillmark::testsupport {

namespace {

int argc = 1;
char name[] = "quillmark-tests";
char *argv[] = {name, nullptr};

} // namespace

QCoreApplication &testApplication()
{
    if (QCoreApplication *existing = QCoreApplication::instance())
        return *existing;
    // Never destroyed, as below: a static application's destructor runs at exit after Qt's own
    // statics made later are gone (Qt 6.8's TLS backends then crash in its destroyed signal).
    static auto *application = new QCoreApplication(argc, argv);
    return *application;
}

QCoreApplication &testGuiApplication()
{
    if (QCoreApplication *existing = QCoreApplication::instance())
        return *existing;
    qputenv("QT_QPA_PLATFORM", offscreenPlatform(desktopPixels));
    // Never destroyed: at exit, Qt's global caches made after it (the icon cache of a theme lookup)
    // are gone before a static application's destructor runs the clean-ups that clear them.
    static auto *application = new QGuiApplication(argc, argv);
    return *application;
}

} // namespace quillmark::testsupport
