#include "App/Main/AppDelegate.h"
#include "App/Main/CommandLine.h"
#include "App/Main/DisplayPlatform.h"
#include "App/Main/MallocArenas.h"

#include <QStringList>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

int main(int argc, char *argv[])
{
    using namespace quillmark;

    limitMallocArenas();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = CommandLine::parse(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::help:
        std::fputs(qPrintable(CommandLine::usage()), stdout);
        return 0;
    case CommandLine::Action::version:
        std::fputs("quillmark " QUILLMARK_VERSION "\n", stdout);
        return 0;
    case CommandLine::Action::invalid:
        std::fprintf(stderr, "quillmark: %s\n%s", qPrintable(commandLine.error), qPrintable(CommandLine::usage()));
        return 2;
    case CommandLine::Action::run:
        break;
    }

    if (const auto problem = prepareDisplayPlatform()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    AppDelegate delegate(argc, argv, commandLine);
    return delegate.run();
}
