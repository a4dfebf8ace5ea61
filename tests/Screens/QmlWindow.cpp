#include "tests/Screens/QmlWindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

#include <stdexcept>

namespace quillmark::screens {

std::unique_ptr<QQuickWindow> createQmlWindow(QQmlEngine &engine, const QString &url,
                                              const QVariantMap &initialProperties)
{
    QQmlComponent component(&engine, QUrl(url));
    // Qt 6.4 crashes creating a component that failed to load, instead of returning null
    if (!component.isReady())
        throw std::runtime_error(("cannot load " + url + ": " + component.errorString()).toStdString());
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initialProperties));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window)
        throw std::runtime_error(("cannot create " + url + ": " + component.errorString()).toStdString());
    object.release();
    return std::unique_ptr<QQuickWindow>(window);
}

void scrollToEnd(QQuickWindow &window, const char *scroller)
{
    window.show();
    QTest::qWaitForWindowExposed(&window);
    (void)window.grabWindow(); // a frame lays out what changed, so the height read below is current
    QObject *found = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(scroller));
    // a ScrollView scrolls through the Flickable it holds as its content item
    if (found && !found->property("contentY").isValid())
        found = found->property("contentItem").value<QObject *>();
    if (!found)
        return;
    const double end = found->property("contentHeight").toDouble() - found->property("height").toDouble();
    found->setProperty("contentY", std::max(0.0, end));
}

} // namespace quillmark::screens
