#include "tests/App/Support/TestApplication.h"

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
    static QCoreApplication application(argc, argv);
    return application;
}

QCoreApplication &testGuiApplication()
{
    if (QCoreApplication *existing = QCoreApplication::instance())
        return *existing;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    return application;
}

} // namespace quillmark::testsupport
