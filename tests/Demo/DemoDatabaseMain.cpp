// quillmark-demo-database [--dev] [--now <seconds since 1970>]: writes the demo history into the
// database the application would open ($XDG_DATA_HOME/Quillmark/quillmark.sqlite, or
// quillmark-dev.sqlite with --dev), replacing what is there. Without --now the history leads up
// to the fixed demo moment; `--now $(date +%s)` makes it lead up to the present.

#include "tests/Demo/DemoDatabase.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    focuskit::DatabaseLocation location = focuskit::DatabaseLocation::production();
    double now = quillmark::demo::demoNow();
    focuskit::Calendar calendar = quillmark::demo::demoCalendar();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool ok = true;
        if (arguments[i] == QLatin1String("--dev")) {
            location = focuskit::DatabaseLocation::development();
        } else if (arguments[i] == QLatin1String("--now") && i + 1 < arguments.size()) {
            now = arguments[++i].toDouble(&ok);
            calendar = focuskit::Calendar::current();
        } else {
            ok = false;
        }
        if (!ok) {
            std::fputs("usage: quillmark-demo-database [--dev] [--now <seconds since 1970>]\n", stderr);
            return 2;
        }
    }
    try {
        quillmark::demo::writeDemoDatabase(location, now, calendar);
        std::printf("%s\n", qPrintable(location.path().value_or(QString())));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quillmark-demo-database: %s\n", error.what());
        return 1;
    }
    return 0;
}
