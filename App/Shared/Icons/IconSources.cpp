#include "App/Shared/Icons/IconSources.h"

#include <QQmlEngine>

namespace quillmark {

namespace {

IconSources *attachedTo(const QQmlEngine &engine)
{
    return engine.findChild<IconSources *>(QString(), Qt::FindDirectChildrenOnly);
}

IconSources *attachedTo(const QObject &item)
{
    const QQmlEngine *engine = qmlEngine(&item);
    return engine ? attachedTo(*engine) : nullptr;
}

} // namespace

IconSources::IconSources(AppCatalog *catalog, WebsiteIconLoader *loader, QQmlEngine &engine)
    : QObject(&engine)
    , m_catalog(catalog)
    , m_loader(loader)
{
}

void IconSources::attach(QQmlEngine &engine, AppCatalog *catalog, WebsiteIconLoader *loader)
{
    detach(engine);
    new IconSources(catalog, loader, engine);
}

void IconSources::detach(QQmlEngine &engine)
{
    delete attachedTo(engine);
}

AppCatalog *IconSources::catalogFor(const QObject &item)
{
    const IconSources *sources = attachedTo(item);
    return sources ? sources->m_catalog : nullptr;
}

WebsiteIconLoader *IconSources::loaderFor(const QObject &item)
{
    const IconSources *sources = attachedTo(item);
    return sources ? sources->m_loader : nullptr;
}

} // namespace quillmark
