// A real Qt Quick application for tests: one window, titled by the first argument. With a second
// argument the window holds a text field of that name with the keyboard, as an editor does: a
// screen reader that comes back to it says where the keyboard is, whatever it makes of the window.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Quick test window"));
    window.resize(320, 200);

    QQmlEngine engine;
    std::unique_ptr<QObject> field;
    if (argc > 2) {
        QQmlComponent text(&engine);
        text.setData(R"(import QtQuick
            TextInput {
                required property string name
                width: 300; height: 30; focus: true
                Accessible.role: Accessible.EditableText; Accessible.name: name
            })", QUrl());
        field.reset(text.createWithInitialProperties({{QStringLiteral("name"), QString::fromLocal8Bit(argv[2])}}));
        if (auto *item = qobject_cast<QQuickItem *>(field.get()))
            item->setParentItem(window.contentItem());
    }
    window.show();
    return app.exec();
}
