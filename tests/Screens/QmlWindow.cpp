#include "tests/Screens/QmlWindow.h"

#include "App/Shared/Windows/WindowFit.h"
#include "tests/App/Support/LaterParts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>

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
    // As the program's window factory cuts its windows, and again whenever a size bound to the
    // content grows: kept inside the screen's available area, centred there.
    const auto fit = [window] {
        const QScreen *screen = window->screen();
        if (!screen || isDrawnWhole(*window))
            return;
        const QRect available = screen->availableGeometry();
        window->setGeometry(WindowFit::placed(WindowFit::fittedSize(window->size(), available), available));
    };
    fit();
    QObject::connect(window, &QWindow::widthChanged, window, fit);
    QObject::connect(window, &QWindow::heightChanged, window, fit);
    return std::unique_ptr<QQuickWindow>(window);
}

bool waitForLaterParts(QQuickWindow &window)
{
    return QTest::qWaitFor([&window] { return testsupport::laterPartsMade(window); });
}

void showExposed(QQuickWindow &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error(("the window " + window.title() + " was never exposed").toStdString());
    if (!waitForLaterParts(window))
        throw std::runtime_error(("the lower parts of " + window.title() + " were never made").toStdString());
}

void scrollToEnd(QQuickWindow &window, const char *scroller)
{
    showExposed(window);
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

void openPopupOf(QQuickWindow &window, const char *comboBox)
{
    showExposed(window);
    (void)window.grabWindow();
    // by the item tree: a Loader's item is not always its QObject child
    const std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
        if (item->objectName() == QLatin1String(comboBox))
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = find(child))
                return found;
        }
        return nullptr;
    };
    if (QQuickItem *found = find(window.contentItem())) {
        // a ComboBox closes its popup when it loses the keyboard
        found->forceActiveFocus();
        if (QObject *popup = found->property("popup").value<QObject *>())
            QMetaObject::invokeMethod(popup, "open");
    }
}

void drawWhole(QQuickWindow &window, QSize size)
{
    window.setProperty("drawnWhole", true);
    window.resize(size);
    for (QQuickItem *page : window.contentItem()->childItems())
        page->setSize(window.size());
}

bool isDrawnWhole(const QQuickWindow &window)
{
    return window.property("drawnWhole").toBool();
}

} // namespace quillmark::screens
