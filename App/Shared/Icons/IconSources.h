#pragma once

#include <QObject>

class QQmlEngine;

namespace quillmark {

class AppCatalog;
class WebsiteIconLoader;

/**
 * Where the icon items of one QML engine take app icons and website icons from. The composition
 * root attaches them to the engine it makes (the engine owns this object); items find them through
 * the engine that created them. Without them, an item shows no app icon and loads no website icon.
 */
class IconSources : public QObject
{
    Q_OBJECT

public:
    /** Gives the engine's items these sources (either may be null), in place of earlier ones. Both
        must outlive the engine, or be detached before they go. */
    static void attach(QQmlEngine &engine, AppCatalog *catalog, WebsiteIconLoader *loader);
    static void detach(QQmlEngine &engine);
    /** The catalog and the loader of the engine that created `item`; null outside an engine or
        when none are attached. */
    [[nodiscard]] static AppCatalog *catalogFor(const QObject &item);
    [[nodiscard]] static WebsiteIconLoader *loaderFor(const QObject &item);

private:
    IconSources(AppCatalog *catalog, WebsiteIconLoader *loader, QQmlEngine &engine);

    AppCatalog *m_catalog;
    WebsiteIconLoader *m_loader;
};

} // namespace quillmark
