#include "App/Platform/PrimaryScreenWatch.h"

#include <QGuiApplication>
#include <QScreen>

namespace quillmark {

PrimaryScreenWatch::PrimaryScreenWatch(QObject *parent)
    : QObject(parent)
{
    const auto watch = [this](QScreen *screen) {
        const auto changedIfPrimary = [this, screen] {
            if (screen == QGuiApplication::primaryScreen())
                Q_EMIT changed();
        };
        connect(screen, &QScreen::geometryChanged, this, changedIfPrimary);
        connect(screen, &QScreen::availableGeometryChanged, this, changedIfPrimary);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &PrimaryScreenWatch::changed);
}

} // namespace quillmark
