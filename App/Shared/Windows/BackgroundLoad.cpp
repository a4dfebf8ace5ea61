#include "App/Shared/Windows/BackgroundLoad.h"

#include <QQmlComponent>

#include <memory>
#include <utility>

namespace quillmark {

namespace {

int running = 0; // the main thread's: components are made and finish there

} // namespace

QQmlComponent *startBackgroundLoad(QQmlEngine &engine, const QUrl &url, QObject *parent)
{
    auto *component = new QQmlComponent(&engine, url, QQmlComponent::Asynchronous, parent);
    if (!component->isLoading())
        return component; // found loaded in the engine's cache
    ++running;
    // Once, whichever comes first: the load's end or the component's (gone while it loaded).
    const auto counted = std::make_shared<bool>(true);
    const auto done = [counted] {
        if (std::exchange(*counted, false))
            --running;
    };
    QObject::connect(component, &QQmlComponent::statusChanged, component, [component, done] {
        if (!component->isLoading())
            done();
    });
    QObject::connect(component, &QObject::destroyed, done);
    return component;
}

bool backgroundLoadsRun()
{
    return running > 0;
}

} // namespace quillmark
