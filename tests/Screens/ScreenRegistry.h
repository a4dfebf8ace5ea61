#pragma once

#include <QQuickWindow>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;


namespace focuskit {
class AppDatabase;
}

namespace quillmark::screens {

/** What a screen is built from: the one engine and the demo database at its fixed moment. */
struct ScreenContext
{
    QQmlEngine &engine;
    focuskit::AppDatabase &database;
};

/** One screenshot: `open` builds its window (not shown yet); the program shows, renders and saves
    it as <name>.png (<name>@2x.png at ratio 2). */
struct Screen
{
    const char *name;
    std::function<std::unique_ptr<QQuickWindow>(ScreenContext &)> open;
};

/** Every screen, one row each, in the order they are rendered. */
const std::vector<Screen> &registeredScreens();

} // namespace quillmark::screens
