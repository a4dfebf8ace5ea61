// A real Qt Quick application for tests: one empty window, titled by the first argument.
#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Quick test window"));
    window.resize(320, 200);
    window.show();
    return app.exec();
}
