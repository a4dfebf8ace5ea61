// Presses "Delete everything" as the settings window does, over the files EraseRig names in the
// folder given:
//   quillmark-erase-driver FOLDER      (with TMPDIR=FOLDER)
// Tracking runs first when the settings say so. Prints "erasing" once the erase runs and "erased"
// when it ended; then waits to be killed.
#include "tests/App/Settings/EraseRig.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quillmark-erase-driver FOLDER\n", stderr);
        return 2;
    }
    quillmark::test::EraseRig rig(QString::fromLocal8Bit(argv[1]));
    if (rig.settings.trackingEnabled())
        rig.engine.start();
    QObject::connect(&rig.coordinator.eraser(), &quillmark::EverythingEraser::finished, [] {
        std::puts("erased");
        std::fflush(stdout);
    });
    rig.coordinator.deleteEverything();
    std::puts("erasing");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
