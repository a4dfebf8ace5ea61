// quillmark-test-qt-window DESKTOP-FILE-NAME [--maximized]: a Qt application with one window, as a
// real Qt app shows itself to the desktop (on Wayland its app id is the desktop-file name). Prints
// "shown" once the window is exposed and "pressed X Y" (in the window) for each mouse press, and stays until
// it is terminated.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRasterWindow>

#include <cstdio>

namespace {

class ShownWindow : public QRasterWindow
{
protected:
    void exposeEvent(QExposeEvent *event) override
    {
        QRasterWindow::exposeEvent(event);
        if (isExposed() && !m_told) {
            m_told = true;
            std::printf("shown\n");
            std::fflush(stdout);
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // In the window: a Wayland client is not told where its window is.
        const QPoint at = event->position().toPoint();
        std::printf("pressed %d %d\n", at.x(), at.y());
        std::fflush(stdout);
    }

private:
    bool m_told = false;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc > 1)
        QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[1]));
    ShownWindow window;
    window.resize(320, 200);
    if (argc > 2 && qstrcmp(argv[2], "--maximized") == 0)
        window.showMaximized();
    else
        window.show();
    return app.exec();
}
