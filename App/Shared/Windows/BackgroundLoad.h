#pragma once

#include <QUrl>

class QObject;
class QQmlComponent;
class QQmlEngine;

namespace quillmark {

/** A component of `url` loading on the engine's type loader thread, a child of `parent` (none
    given: the caller owns it). Counted while it loads: see backgroundLoadsRun(). */
[[nodiscard]] QQmlComponent *startBackgroundLoad(QQmlEngine &engine, const QUrl &url, QObject *parent = nullptr);

/** Whether a load started by startBackgroundLoad still runs. Qt 6.4's engine mixed up the types of
    such a load when its component cache was trimmed meanwhile (a page made from another file, or
    a crash): a trim waits while this is true. */
[[nodiscard]] bool backgroundLoadsRun();

} // namespace quillmark
