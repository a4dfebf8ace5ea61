#include "tests/Screens/ShownItems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace quillmark::screens {

namespace {

double effectiveOpacity(const QQuickItem *item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

} // namespace

bool isQmlType(const QObject *object)
{
    const QByteArray name = object->metaObject()->className();
    return name.contains("_QMLTYPE_") || name.contains("_QML_");
}

QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const QLatin1String marker : {QLatin1String("_QMLTYPE_"), QLatin1String("_QML_")}) {
        if (const qsizetype at = name.indexOf(marker); at > 0)
            return name.left(at);
    }
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

QString shownText(const QQuickItem *item)
{
    return item->property("text").toString();
}

QString describe(const QQuickItem *item)
{
    QString out = typeName(item);
    if (!item->objectName().isEmpty())
        out += u'#' + item->objectName();
    if (isText(item)) {
        QString text = shownText(item).simplified();
        if (text.size() > 40)
            text = text.left(39) + QChar(0x2026);
        out += QStringLiteral(" \"") + text + u'"';
    }
    QStringList context;
    for (const QQuickItem *above = item->parentItem(); above && context.size() < 3; above = above->parentItem()) {
        if (isQmlType(above) || !above->objectName().isEmpty())
            context += typeName(above) + (above->objectName().isEmpty() ? QString() : u'#' + above->objectName());
    }
    if (!context.isEmpty())
        out += QStringLiteral(" in ") + context.join(QStringLiteral(" < "));
    return out;
}

bool isShown(const QQuickItem *item)
{
    return item->isVisible() && effectiveOpacity(item) > 0.05;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool clips(const QQuickItem *item)
{
    return item->clip() || item->inherits("QQuickFlickable");
}

QRectF onScreenRect(const QQuickItem *item)
{
    QRectF rect = sceneRect(item);
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (clips(above))
            rect &= sceneRect(above);
    }
    if (const QQuickWindow *window = item->window())
        rect &= QRectF(0, 0, window->width(), window->height());
    return rect;
}

} // namespace quillmark::screens
