#pragma once

#include <QCoreApplication>

namespace quillmark::testsupport {

/** The process's QCoreApplication, created on first use and kept until the test process ends.
    Code that uses timers, socket notifiers or D-Bus signals needs one; call this before it. */
QCoreApplication &testApplication();

/** The same as a QGuiApplication on the offscreen platform, for fonts, images and palettes. Call it
    before anything creates a plain QCoreApplication in the process. */
QCoreApplication &testGuiApplication();

} // namespace quillmark::testsupport
