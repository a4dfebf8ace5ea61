#include "tests/Screens/HostileScreens.h"

#include "tests/Demo/HostileHistory.h"

#include <QByteArrayView>

#include <cstring>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quillmark::screens {

namespace {

/** The registered screen `name` without its "hostile-": the same window over the context it is
    given. */
HostileScreen over(const char *name, QStringList kinds)
{
    const QByteArrayView base = QByteArrayView(name).sliced(std::strlen("hostile-"));
    for (const Screen &screen : registeredScreens()) {
        if (QByteArrayView(screen.name) == base)
            return {{name, screen.open}, std::move(kinds)};
    }
    throw std::logic_error(std::string("no screen named ") + base.data());
}

} // namespace

const std::vector<HostileScreen> &hostileScreens()
{
    static const std::vector<HostileScreen> screens{
        over("hostile-island-idle-expanded", {u"version"_s}),
        over("hostile-island-running-expanded", {u"title"_s}),
        over("hostile-planner-stored-list", {u"app"_s}),
        over("hostile-picker-apps-stored-list", {u"app"_s}),
        over("hostile-dashboard-expanded", {u"goal"_s, u"title"_s, u"app"_s, u"class"_s, u"host"_s}),
        over("hostile-compact-dashboard", {u"title"_s, u"app"_s}),
        over("hostile-session-report", {u"title"_s, u"app"_s, u"class"_s, u"host"_s}),
        over("hostile-session-report-receipt", {u"app"_s, u"class"_s, u"host"_s}),
        over("hostile-goals", {u"goal"_s, u"app"_s}),
        over("hostile-goal-editor-stored", {u"app"_s, u"class"_s, u"host"_s}),
        over("hostile-goal-add-app", {u"app"_s}),
        over("hostile-cargo-today-list", {u"title"_s}),
        over("hostile-onboarding-browsers", {u"browser"_s}),
        over("hostile-onboarding-first-goal-picker", {u"app"_s}),
        over("hostile-settings-general-dark", {u"app"_s, u"class"_s, u"host"_s}),
        over("hostile-settings-privacy-dark", {u"browser"_s}),
        over("hostile-settings-work-picker-apps", {u"app"_s}),
    };
    return screens;
}

OutsideNames hostileOutsideNames(const QStringList &images)
{
    const QStringList apps = demo::hostileNames(u"app"_s, images);
    OutsideNames names;
    names.apps = {{demo::hostileAppIds[0], demo::hostileDesktopName(u"app"_s, images)},
                  {demo::hostileAppIds[1], apps[1].toUtf8()}};
    names.firefoxName = demo::hostileDesktopName(u"browser"_s, images);
    names.updateVersion = demo::hostileNames(u"version"_s, images)[0];
    return names;
}

} // namespace quillmark::screens
