#include "App/Onboarding/BrowserRowLook.h"

#include <QCoreApplication>

namespace quillmark {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("OnboardingBrowserRow", source);
}

} // namespace

BrowserRowLook browserRowLook(bool isScriptable, AutomationPermission::Status status, bool isRunning,
                              bool launchFailed)
{
    using Status = AutomationPermission::Status;
    using Control = BrowserRowLook::Control;
    BrowserRowLook look;
    switch (status) {
    case Status::granted:
        look = {text("Connected \u00B7 websites can be identified"), true, Control::disconnect};
        break;
    case Status::denied:
        look = {text("App tracking only \u00B7 websites not allowed"), false, Control::connect};
        break;
    case Status::notDetermined:
        look = {text("Connect to identify websites"), false, Control::connect};
        break;
    case Status::accessibilityOff:
        // connecting switches it on again; the user's yes stands
        look = {text("Allowed \u00B7 accessibility is off: connect to identify websites"), false, Control::connect};
        break;
    case Status::targetNotRunning:
        if (isRunning)
            look = {text("Restart this browser to identify websites"), false, Control::none};
        else if (launchFailed)
            look = {text("Quillmark couldn\u2019t open it \u00B7 start it yourself, then connect"), false,
                    Control::connect};
        else
            look = {text("Allowed \u00B7 open it to identify websites"), false, Control::openAndConnect};
        break;
    case Status::unknown:
        look = {text("Check website access"), false, Control::connect};
        break;
    }
    if (!isScriptable) {
        // Its tabs cannot be read at all, so there is nothing to connect: only consent already
        // given can be withdrawn.
        look.statusText = text("App tracking only \u00B7 website access unavailable");
        look.connected = false;
        if (status != Status::granted)
            look.control = Control::none;
    }
    return look;
}

} // namespace quillmark
