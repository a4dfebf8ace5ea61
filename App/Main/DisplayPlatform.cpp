#include "App/Main/DisplayPlatform.h"

#include "App/Platform/X11/XcbConnection.h"

#include <QByteArray>
#include <QCoreApplication>

namespace quillmark {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("DisplayPlatform", text);
}

} // namespace

std::optional<QString> prepareDisplayPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // "xcb:option=value" is xcb too; any other platform (offscreen for screenshots) needs no display
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb"))
        return std::nullopt;
    // Frames go to the X server through the socket rather than shared memory: with shared memory
    // the server answers each frame with a completion event, which wakes the application twice
    // more for every frame (the island draws one a second). What changes each second is a few
    // hundred pixels; a full frame of the largest window is a few MiB copied once.
    qputenv("QT_XCB_NO_MITSHM", "1");

    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return translated("quillmark: no X display (DISPLAY is not set); start it inside a desktop session");
    if (!XcbConnection(display).isOpen())
        return translated("quillmark: cannot open the X display %1").arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

} // namespace quillmark
