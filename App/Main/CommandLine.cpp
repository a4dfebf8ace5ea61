#include "App/Main/CommandLine.h"

#include <QCoreApplication>

namespace quillmark {

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine result;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--dev")) {
            result.development = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            result.action = Action::help;
        } else if (argument == QLatin1String("--version")) {
            result.action = Action::version;
        } else {
            result.action = Action::invalid;
            result.error = argument.startsWith(QLatin1Char('-'))
                ? QCoreApplication::translate("CommandLine", "unknown option: %1").arg(argument)
                : QCoreApplication::translate("CommandLine", "unexpected argument: %1").arg(argument);
            return result;
        }
    }
    return result;
}

QString CommandLine::usage()
{
    return QCoreApplication::translate("CommandLine",
                                       "Usage: quillmark [--dev]\n"
                                       "  --dev       use the development database (quillmark-dev.sqlite)\n"
                                       "  --version   print the version and exit\n"
                                       "  -h, --help  print this help and exit\n");
}

} // namespace quillmark
