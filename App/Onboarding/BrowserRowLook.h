#pragma once

#include "App/Tracking/AutomationPermission.h"

#include <QColor>
#include <QString>

namespace quillmark {

/** What a browser's permission row shows, in onboarding and in settings. */
struct BrowserRowLook {
    enum class Control { none, connect, openAndConnect, disconnect };

    QString statusText;
    /** The status text is green: the browser's tabs can be read. */
    bool connected = false;
    Control control = Control::none;

    bool operator==(const BrowserRowLook &) const = default;
};

/**
 * The row of one browser. Our own prompt is the only place consent is given or changed, so a
 * declined browser offers "Connect" again and "Disconnect" withdraws consent. An allowed browser
 * that is closed is read once it runs; one that runs but cannot be reached was started before
 * accessibility was on: only a restart helps, so it offers no control. A browser whose tabs cannot
 * be read offers nothing to connect. A closed browser that Quillmark could not start
 * (`launchFailed`) is left for the user to start, then connect.
 */
[[nodiscard]] BrowserRowLook browserRowLook(bool isScriptable, AutomationPermission::Status status, bool isRunning,
                                            bool launchFailed = false);

} // namespace quillmark
