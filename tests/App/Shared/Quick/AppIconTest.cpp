#include "App/Shared/Icons/AppIconItem.h"

#include "App/Shared/Models/AppCatalog.h"
#include "App/Shared/Icons/IconSources.h"
#include "tests/App/Fakes/FakeRunningApplications.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(AppIconTest, AnInstalledIconFillsTheItemAndAMissingOneDrawsNothing)
{
    QQmlEngine &engine = testsupport::testQmlEngine();
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("applications"));
    QDir().mkpath(folder);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(home.filePath(QStringLiteral("writer.png"))));
    QFile entry(QDir(folder).filePath(QStringLiteral("org.example.Writer.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Writer\nIcon=" + home.filePath("writer.png").toUtf8() + "\n");
    entry.close();
    FakeRunningApplications running;
    AppCatalog catalog(running, {folder});
    IconSources::attach(engine, &catalog, nullptr);

    auto window = testsupport::createQml(QStringLiteral(
        "import QtQuick\nimport Quillmark\n"
        "Window { width: 60; height: 20; color: \"white\"\n"
        "  AppIcon { objectName: \"installed\"; width: 20; height: 20; bundleId: \"org.example.Writer\" }\n"
        "  AppIcon { objectName: \"missing\"; x: 40; width: 20; height: 20; bundleId: \"org.example.Gone\" } }"));
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    ASSERT_TRUE(quickWindow);
    const QImage image = testsupport::renderWindow(*quickWindow);
    const double ratio = image.devicePixelRatio();
    EXPECT_TRUE(quickWindow->findChild<QQuickItem *>("installed")->property("hasIcon").toBool());
    EXPECT_FALSE(quickWindow->findChild<QQuickItem *>("missing")->property("hasIcon").toBool());
    // stretched over the whole square, corner to corner
    for (const QPointF point : {QPointF(1, 1), QPointF(10, 10), QPointF(18, 18)})
        EXPECT_EQ(image.pixelColor((point * ratio).toPoint()), QColor(Qt::red)) << point.x();
    EXPECT_EQ(image.pixelColor((QPointF(50, 10) * ratio).toPoint()), QColor(Qt::white));
    IconSources::detach(engine);
}
