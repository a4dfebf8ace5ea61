#include "App/Tracking/ShellExtensionOffer.h"

#include "App/Platform/Gnome/GnomeShellExtension.h"

#include <QCoreApplication>

namespace quillmark {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("ShellExtensionOffer", source);
}

QString removal()
{
    return text("To remove it, turn it off in the Extensions app or run \u201cgnome-extensions uninstall %1\u201d.")
        .arg(QString::fromLatin1(GnomeShellExtension::uuid));
}

} // namespace

ShellExtensionState shellExtensionState(std::optional<int> gnomeShellMajorVersion, bool installed, bool reporting,
                                        bool missedAnApp)
{
    if (!gnomeShellMajorVersion || (!installed && !missedAnApp))
        return ShellExtensionState::notNeeded;
    if (!GnomeShellExtension::formatFor(*gnomeShellMajorVersion))
        return ShellExtensionState::unsupported;
    if (reporting)
        return ShellExtensionState::running;
    return installed ? ShellExtensionState::installed : ShellExtensionState::available;
}

ShellExtensionOffer shellExtensionOffer(ShellExtensionState state)
{
    const QString what = text("Quillmark\u2019s GNOME Shell extension tells it which window is in front, for every app. "
                              "It sends the window\u2019s app, process and title to Quillmark alone; Quillmark keeps "
                              "the app, never the title.");
    switch (state) {
    case ShellExtensionState::notNeeded:
        return {};
    case ShellExtensionState::unsupported:
        return {text("This GNOME is older than GNOME 43, so Quillmark\u2019s GNOME Shell extension cannot run here."),
                false};
    case ShellExtensionState::available:
        return {what + u' ' + text("GNOME starts it at your next login."), true};
    case ShellExtensionState::installed:
        return {text("The GNOME Shell extension is installed and starts at your next login. If it still does not "
                     "report after that, turn on \u201cQuillmark focus reporter\u201d in the Extensions app.")
                    + u' ' + removal(),
                false};
    case ShellExtensionState::running:
        return {what + u' ' + removal(), false};
    }
    return {};
}

} // namespace quillmark
