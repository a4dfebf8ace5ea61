#include "tests/Screens/QmlWindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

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

} // namespace quillmark::screens
