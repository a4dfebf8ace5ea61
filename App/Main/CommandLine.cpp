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
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: quillmark [--dev]\n"
        "Plan focus sessions and see where your time goes.\n"
        "\n"
        "  --dev       use the development database (quillmark-dev.sqlite)\n"
        "  --version   print the version and exit\n"
        "  -h, --help  print this help and exit\n"
        "\n"
        "Started while Quillmark runs, it opens the running copy's island and exits.\n"
        "Data:     $XDG_DATA_HOME/Quillmark/quillmark.sqlite (~/.local/share/Quillmark/)\n"
        "Settings: $XDG_CONFIG_HOME/Quillmark/Quillmark.ini (~/.config/Quillmark/)\n"
        "Messages: standard error; QT_LOGGING_RULES=\"quillmark.*.debug=true\" shows them all.\n"
        "Exit status: 0 done, 1 could not start, 2 bad command line, 3 running with the other\n"
        "data file. More in quillmark(1).\n");
}

} // namespace quillmark
