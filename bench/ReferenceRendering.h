#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quillmark::bench {

/** Before the QGuiApplication: a reference program draws the way the application draws (software
    renderer, frames through the X socket, a frame in the event loop's next pass). */
inline void renderAsTheApplication()
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_NO_MITSHM", "1");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

} // namespace quillmark::bench
