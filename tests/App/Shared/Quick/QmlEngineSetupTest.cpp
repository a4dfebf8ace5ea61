#include "App/Shared/Windows/QmlEngineSetup.h"

#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(QmlEngineSetupTest, TheViewsEngineRefusesEveryRequestBeforeItLeavesTheProcess)
{
    testsupport::testQmlEngine();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        ++connections;
        delete server.nextPendingConnection();
    });
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    const int refusedBefore = refusedQmlNetworkRequests();
    // The image and the markup say why they show nothing; those warnings are the point here.
    testsupport::CapturedLog log;

    // An image source, markup that names an image, and a script request: each would fetch the
    // address on an engine that was not prepared.
    auto item = testsupport::createQml(
        QStringLiteral("import QtQuick\n"
                       "Item {\n"
                       "  property string address\n"
                       "  property int scriptStatus: -1\n"
                       "  Image { objectName: \"image\"; source: parent.address + \"image.png\" }\n"
                       "  Text { textFormat: Text.RichText; text: \"<img src='\" + parent.address + \"markup.png'>\" }\n"
                       "  Component.onCompleted: {\n"
                       "    const request = new XMLHttpRequest();\n"
                       "    request.onreadystatechange = () => {\n"
                       "      if (request.readyState === XMLHttpRequest.DONE) scriptStatus = request.status };\n"
                       "    request.open(\"GET\", address + \"script\"); request.send() } }"),
        {{QStringLiteral("address"), address}});
    ASSERT_TRUE(item);
    auto *image = item->findChild<QObject *>(QStringLiteral("image"));
    ASSERT_TRUE(image);

    EXPECT_TRUE(QTest::qWaitFor([&] { return refusedQmlNetworkRequests() - refusedBefore >= 3; }, 5000))
        << refusedQmlNetworkRequests() - refusedBefore;
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 3; })); // Image.Error
    EXPECT_TRUE(QTest::qWaitFor([&] { return item->property("scriptStatus").toInt() == 0; }));
    EXPECT_TRUE(testsupport::holdsFor([&] { return connections == 0; }, 100)) << connections;
    EXPECT_EQ(log.messages().filter(QStringLiteral("Quillmark's views make no network request")).size(), 2)
        << log.messages().join(u'\n').toStdString();
}
