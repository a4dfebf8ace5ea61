#pragma once

#include <QString>
#include <QStringList>

namespace quillmark {

/** What the command line asks of `quillmark`. Parsed before any Qt application object exists, so a
    bad argument never needs a display. */
struct CommandLine
{
    enum class Action { run, help, version, invalid };

    Action action = Action::run;
    /** --dev: the development database (quillmark-dev.sqlite) instead of the user's own. */
    bool development = false;
    /** For `invalid`: what was wrong, one line for the user. */
    QString error;

    /** arguments without the program name. */
    static CommandLine parse(const QStringList &arguments);
    static QString usage();
};

} // namespace quillmark
