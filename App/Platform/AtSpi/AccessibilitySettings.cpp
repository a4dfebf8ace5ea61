#include "App/Platform/AtSpi/AccessibilitySettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace quillmark::AccessibilitySettings {

namespace {

struct DesktopSettings {
    const char *desktop;
    const char *program;
    const char *argument;
};

// names as the desktops put them in XDG_CURRENT_DESKTOP
constexpr DesktopSettings knownDesktops[] = {
    {"GNOME", "gnome-control-center", "universal-access"},
    {"Unity", "gnome-control-center", "universal-access"},
    {"Budgie", "gnome-control-center", "universal-access"},
    {"KDE", "systemsettings", "kcm_access"},
    {"X-Cinnamon", "cinnamon-settings", "universal-access"},
    {"MATE", "mate-at-properties", nullptr},
    {"XFCE", "xfce4-accessibility-settings", nullptr},
};

} // namespace

std::optional<QStringList> command(const QString &currentDesktop)
{
    for (const QString &name : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        for (const DesktopSettings &known : knownDesktops) {
            if (name.compare(QLatin1String(known.desktop), Qt::CaseInsensitive) != 0)
                continue;
            const QString program = QStandardPaths::findExecutable(QString::fromLatin1(known.program));
            if (program.isEmpty())
                continue;
            QStringList result{program};
            if (known.argument)
                result.append(QString::fromLatin1(known.argument));
            return result;
        }
    }
    return std::nullopt;
}

bool open()
{
    std::optional<QStringList> argv = command(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    if (!argv)
        return false;
    const QString program = argv->takeFirst();
    return QProcess::startDetached(program, *argv);
}

} // namespace quillmark::AccessibilitySettings
