#include "tests/App/Support/TestQuick.h"

#include "App/Shared/Windows/QmlEngineSetup.h"
#include "tests/App/Support/LaterParts.h"
#include "tests/App/Support/OffscreenScreen.h"
#include "tests/App/Support/QmlWarnings.h"
#include "tests/App/Support/Waits.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

namespace quillmark::testsupport {

namespace {
int argc = 1;
char name[] = "quillmark-ui-tests";
char *argv[] = {name, nullptr};

/** Fails the test during which a QML warning was logged. Test-end events reach the listeners
    last added first, so the result printer already counts the failure. */
class QmlWarningsFailTheTest : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override { (void)takeQmlWarnings(); }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (const QString &warning : takeQmlWarnings())
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }
};

/** Deletes what was handed to deleteLater in the last test before the program exits. Left to
    Qt's own clean-up at exit, Qt 6.8 deletes those controls after Qt Gui's statics are gone and
    crashes. */
class PendingDeletesBeforeExit : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramEnd(const ::testing::UnitTest &) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

void testQuickApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", offscreenPlatform(desktopPixels));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    recordQmlWarnings();
    ::testing::UnitTest::GetInstance()->listeners().Append(new QmlWarningsFailTheTest);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PendingDeletesBeforeExit);
    // Never destroyed: once a window existed, a QGuiApplication destroyed by the exit handlers
    // outlives Qt Gui's input-device registry and crashes deleting its devices.
    new QGuiApplication(argc, argv);
}

QQmlEngine &testQmlEngine()
{
    static QQmlEngine *engine = [] {
        testQuickApplication();
        auto *created = new QQmlEngine;
        prepareQmlEngine(*created);
        return created;
    }();
    return *engine;
}

std::unique_ptr<QObject> createQml(const QString &source, const QVariantMap &initialProperties)
{
    QQmlComponent component(&testQmlEngine());
    // without an address: Qt 6.8 loads an inline component's document again from its address,
    // and finds none behind a made-up one ("Type TextButton unavailable")
    component.setData(source.toUtf8(), QUrl());
    // Qt 6.4 crashes creating a component that failed to compile
    if (!component.isReady()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initialProperties));
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

QImage renderWindow(QQuickWindow &window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, generousWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&window] { return laterPartsMade(window); }, generousWaitMs));
    return window.grabWindow();
}

} // namespace quillmark::testsupport
