#pragma once

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/TestDisplay.h"

#include <QString>

namespace quillmark::testsupport {

/** A desktop as a logged-in user has it: a private X display with openbox, private system and
    session buses, and python3-dbusmock playing logind on the system bus. */
struct LoggedInDesktop
{
    /** Starts all of it; on failure `error` says what did not start. */
    bool start()
    {
        if (!display.start())
            return fail(display.errorString());
        if (!systemBus.start())
            return fail(systemBus.errorString());
        if (!sessionBus.start())
            return fail(sessionBus.errorString());
        if (!logind.start(systemBus, "org.freedesktop.login1", {"--template", "logind"}, DBusMock::Bus::system))
            return fail(logind.errorString());
        return true;
    }

    TestDisplay display;
    TestBus systemBus;
    TestBus sessionBus;
    DBusMock logind;
    QString error;

private:
    bool fail(const QString &why)
    {
        error = why;
        return false;
    }
};

} // namespace quillmark::testsupport
