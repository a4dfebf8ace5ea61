#pragma once

#include <QCoreApplication>

namespace quillmark::testsupport {

/** The process's QCoreApplication, created on first use and kept until the test process ends.
    Code that uses timers, socket notifiers or D-Bus signals needs one; call this before it. */
QCoreApplication &testApplication();

} // namespace quillmark::testsupport
