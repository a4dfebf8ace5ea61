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
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initialProperties));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window)
        throw std::runtime_error(("cannot create " + url + ": " + component.errorString()).toStdString());
    object.release();
    return std::unique_ptr<QQuickWindow>(window);
}

} // namespace quillmark::screens
