#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark {

/** The desktop's own settings page for accessibility, where the desktop has one. */
namespace AccessibilitySettings {

/** The program and arguments that open the accessibility settings of the desktops named in
    $XDG_CURRENT_DESKTOP (a ':'-separated list, first match wins), provided the program is
    installed; none otherwise. */
std::optional<QStringList> command(const QString &currentDesktop);

/** Starts that program, without a shell; false when there is none or it failed to start. */
bool open();

} // namespace AccessibilitySettings
} // namespace quillmark
