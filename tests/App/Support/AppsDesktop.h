#pragma once

#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestDisplay.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quillmark::testsupport {

/** A private display with openbox whose installed applications are the desktop files found in
    `dataDirs` (XDG_DATA_DIRS), with an empty folder of its own as XDG_DATA_HOME. */
struct AppsDesktop
{
    /** Starts the display and points the XDG variables at the folders; on failure `error` says why. */
    bool start(const QByteArray &dataDirs)
    {
        if (!display.start()) {
            error = display.errorString();
            return false;
        }
        environment.set("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        environment.set("XDG_DATA_DIRS", dataDirs);
        return true;
    }

    TestDisplay display;
    QTemporaryDir dataHome;
    ScopedEnvironment environment;
    QString error;
};

} // namespace quillmark::testsupport
