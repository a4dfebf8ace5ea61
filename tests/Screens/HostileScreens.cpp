#include "tests/Screens/HostileScreens.h"

#include "tests/Demo/HostileHistory.h"

#include <QByteArrayView>

#include <cstring>
#include <stdexcept>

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
        over("hostile-island-idle-expanded", {u"version"_qs}),
        over("hostile-island-running-expanded", {u"title"_qs}),
        over("hostile-planner-stored-list", {u"app"_qs}),
        over("hostile-picker-apps-stored-list", {u"app"_qs}),
        over("hostile-dashboard-expanded", {u"goal"_qs, u"title"_qs, u"app"_qs, u"class"_qs, u"host"_qs}),
        over("hostile-compact-dashboard", {u"title"_qs, u"app"_qs}),
        over("hostile-session-report", {u"title"_qs, u"app"_qs, u"class"_qs, u"host"_qs}),
        over("hostile-session-report-receipt", {u"app"_qs, u"class"_qs, u"host"_qs}),
        over("hostile-goals", {u"goal"_qs, u"app"_qs}),
        over("hostile-goal-editor-stored", {u"app"_qs, u"class"_qs, u"host"_qs}),
        over("hostile-goal-add-app", {u"app"_qs}),
        over("hostile-cargo-today-list", {u"title"_qs}),
        over("hostile-onboarding-browsers", {u"browser"_qs}),
        over("hostile-onboarding-first-goal-picker", {u"app"_qs}),
        over("hostile-settings-general-dark", {u"app"_qs, u"class"_qs, u"host"_qs}),
        over("hostile-settings-privacy-dark", {u"browser"_qs}),
        over("hostile-settings-work-picker-apps", {u"app"_qs}),
    };
    return screens;
}

OutsideNames hostileOutsideNames(const QStringList &images)
{
    const QStringList apps = demo::hostileNames(u"app"_qs, images);
    OutsideNames names;
    names.apps = {{demo::hostileAppIds[0], demo::hostileDesktopName(u"app"_qs, images)},
                  {demo::hostileAppIds[1], apps[1].toUtf8()}};
    names.firefoxName = demo::hostileDesktopName(u"browser"_qs, images);
    names.updateVersion = demo::hostileNames(u"version"_qs, images)[0];
    return names;
}

} // namespace quillmark::screens
