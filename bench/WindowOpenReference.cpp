// The same-run reference of WindowOpenBench: the least it takes a Qt Quick program to open a window.
// A small window titled "Reference opener" holds the keyboard; each Space opens a plain Qt Quick
// window titled "Reference window" of the next size given (`WxH` arguments, in turn): one
// rectangle and one line of text, made by a component compiled on the first opening, and drawn
// the way the application draws (software renderer, frames through the X socket).
// `--island WxH` is the reference of the start instead: a window of that size shown at once, of
// the island's kind (transparent, no frame, above the others, not managed by the window manager)
// and titled "Reference island", with one rounded strip and one line of text.

#include "bench/ReferenceRendering.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QSurfaceFormat>

#include <memory>
#include <vector>

namespace {

const char *const windowSource = R"(
import QtQuick
Window {
    title: "Reference window"
    color: "#1c1c1e"
    Rectangle {
        anchors.fill: parent
        anchors.margins: 24
        radius: 12
        color: "#2c2c2e"
        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 15
            text: "A plain Qt Quick window"
        }
    }
}
)";

const char *const islandSource = R"(
import QtQuick
Item {
    anchors.fill: parent
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 32
        radius: 12
        color: "black"
        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 13
            text: "A plain Qt Quick window"
        }
    }
}
)";

/** The start's reference: the island's kind of window, its one item made as the window is shown. */
int showIsland(QSize size)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                    | Qt::NoDropShadowWindowHint);
    QSurfaceFormat format = window.format();
    format.setAlphaBufferSize(8);
    window.setFormat(format);
    window.setColor(Qt::transparent);
    window.setTitle(QStringLiteral("Reference island"));
    window.resize(size);
    QQmlComponent component(&engine);
    component.setData(islandSource, QUrl(QStringLiteral("qrc:/reference/Island.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (!item)
        return 1;
    item->setParentItem(window.contentItem());
    window.show();
    return QGuiApplication::exec();
}

class Opener : public QQuickWindow
{
public:
    Opener(QQmlEngine &engine, std::vector<QSize> sizes)
        : m_engine(engine)
        , m_sizes(std::move(sizes))
    {
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Space || m_sizes.empty())
            return QQuickWindow::keyPressEvent(event);
        if (!m_component) {
            m_component = std::make_unique<QQmlComponent>(&m_engine);
            m_component->setData(windowSource, QUrl(QStringLiteral("qrc:/reference/Window.qml")));
        }
        auto *window = qobject_cast<QQuickWindow *>(m_component->create());
        if (!window)
            return;
        window->resize(m_sizes[m_next++ % m_sizes.size()]);
        // closed by the window manager's close key, as the application's windows are
        QObject::connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
            if (!visible)
                window->deleteLater();
        });
        window->show();
    }

private:
    QQmlEngine &m_engine;
    std::vector<QSize> m_sizes;
    std::size_t m_next = 0;
    std::unique_ptr<QQmlComponent> m_component;
};

} // namespace

int main(int argc, char *argv[])
{
    quillmark::bench::renderAsTheApplication();
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--island")) {
        const QStringList parts = arguments.value(1).split(u'x');
        return showIsland(QSize(parts.value(0).toInt(), parts.value(1).toInt()));
    }
    std::vector<QSize> sizes;
    for (const QString &argument : arguments) {
        const QStringList parts = argument.split(u'x');
        if (parts.size() == 2)
            sizes.emplace_back(parts[0].toInt(), parts[1].toInt());
    }
    QQmlEngine engine;
    Opener opener(engine, std::move(sizes));
    opener.setTitle(QStringLiteral("Reference opener"));
    opener.resize(160, 40);
    opener.setColor(Qt::black);
    opener.show();
    return application.exec();
}
