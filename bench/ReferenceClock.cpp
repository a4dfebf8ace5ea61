// The same-run reference of the running application's benchmarks: the least a Qt Quick program
// showing a clock can cost. One small frameless window with one text that changes once a second,
// drawn the way the application draws (software renderer, frames through the X socket, a frame in
// the event loop's next pass). A benchmark samples it beside the application, in the same minutes
// and environment, and prints the application's figures as a ratio to it, which holds across
// machines and loads where absolute figures do not. `--x PIXELS` places it further right, so that
// several stand side by side (by default at the screen's top left).

#include "bench/ReferenceRendering.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    int x = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--x") == 0 && i + 1 < argc) {
            x = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "ReferenceClock: unknown option %s (--x PIXELS)\n", argv[i]);
            return 2;
        }
    }
    quillmark::bench::renderAsTheApplication();
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("x"), x}});
    engine.loadData(R"(
import QtQuick
Window {
    width: 120; height: 32; y: 0
    visible: true
    title: "Reference clock"
    flags: Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: "black"
    Text {
        id: clock
        property int seconds: 0
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 13
        font.bold: true
        text: Math.floor(seconds / 60) + ":" + ("0" + seconds % 60).slice(-2)
    }
    Timer { interval: 1000; running: true; repeat: true; onTriggered: ++clock.seconds }
}
)");
    return engine.rootObjects().isEmpty() ? 1 : application.exec();
}
