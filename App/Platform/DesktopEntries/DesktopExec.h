#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark {

/**
 * Starts an application as its desktop entry's Exec line says, without a shell.
 *
 * The line is split into arguments by the Desktop Entry rules: blanks separate them, double quotes
 * group them, and inside quotes a backslash escapes '"', '`', '$' and '\'. Field codes are
 * expanded for a launch without files: %f %F %u %U and the deprecated %d %D %n %N %v %m are
 * dropped, %i is dropped (no icon is passed), %c becomes the entry's name, %k the entry's file,
 * %% a single '%'. Nothing is ever interpreted by a shell, so an entry cannot make us run more
 * than its one program.
 */
namespace DesktopExec {

/** The program and its arguments; none when the line is empty, has an unterminated quote, an
    unquoted character the rules reserve for quoting, or an unknown field code. exec is the value
    with the desktop file's general escapes (\s, \n, \\ ...) already undone. */
std::optional<QStringList> arguments(const QString &exec, const QString &name, const QString &desktopFilePath);

/** Starts the program detached. False when the line is invalid or the program could not be
    started (not found, not executable). */
bool launch(const QString &exec, const QString &name, const QString &desktopFilePath);

} // namespace DesktopExec
} // namespace quillmark
