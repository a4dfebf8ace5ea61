#include "tests/App/Support/TestApplication.h"

namespace quillmark::testsupport {

QCoreApplication &testApplication()
{
    if (QCoreApplication *existing = QCoreApplication::instance())
        return *existing;
    static int argc = 1;
    static char name[] = "quillmark-tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

} // namespace quillmark::testsupport
