// The same-run reference of the running application's benchmarks: the least a Qt Quick program
// showing a clock can cost. One small frameless window with one text that changes once a second,
// drawn the way the application draws (software renderer, frames through the X socket, a frame in
// the event loop's next pass). A benchmark samples it beside the application, in the same minutes
// and environment, and prints the application's figures as a ratio to it, which holds across
// machines and loads where absolute figures do not.

#include "bench/ReferenceRendering.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    quillmark::bench::renderAsTheApplication();
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    width: 120; height: 32; x: 0; y: 0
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
