#include "App/Main/CommandLine.h"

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
                ? QStringLiteral("unknown option: %1").arg(argument)
                : QStringLiteral("unexpected argument: %1").arg(argument);
            return result;
        }
    }
    return result;
}

QString CommandLine::usage()
{
    return QStringLiteral("Usage: quillmark [--dev]\n"
                          "  --dev       use the development database (quillmark-dev.sqlite)\n"
                          "  --version   print the version and exit\n"
                          "  -h, --help  print this help and exit\n");
}

} // namespace quillmark
