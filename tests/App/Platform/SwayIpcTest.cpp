#include "App/Platform/Wayland/Wlroots/SwayIpc.h"

#include "App/Platform/Wayland/Wlroots/SwayFocusQuery.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace quillmark;
using FocusedWindow = SwayIpc::FocusedWindow;

namespace {

// A get_tree reply cut to what matters: an output with a workspace holding a native window and a
// floating XWayland one; `focus` names the node with the focus.
QJsonObject tree(const char *focus)
{
    const QByteArray json = QByteArray(R"({"type": "root", "focused": false, "nodes": [
        {"type": "output", "name": "HEADLESS-1", "focused": false, "nodes": [
            {"type": "workspace", "name": "1", "focused": %WS%, "nodes": [
                {"type": "con", "app_id": "foot", "pid": 41, "focused": %FOOT%, "nodes": []}],
             "floating_nodes": [
                {"type": "floating_con", "app_id": null, "pid": 42, "focused": %XTERM%,
                 "window_properties": {"class": "XTerm", "instance": "xterm", "title": "~"}, "nodes": []}]}]}]})")
                               .replace("%WS%", qstrcmp(focus, "workspace") == 0 ? "true" : "false")
                               .replace("%FOOT%", qstrcmp(focus, "foot") == 0 ? "true" : "false")
                               .replace("%XTERM%", qstrcmp(focus, "xterm") == 0 ? "true" : "false");
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(SwayIpcTest, TheFocusedWindowAnywhereInTheTree)
{
    struct Case {
        const char *focus;
        std::optional<FocusedWindow> expected;
    };
    for (const Case &c : {Case{"foot", FocusedWindow{41, QStringLiteral("foot"), {}, {}}},
                          Case{"xterm", FocusedWindow{42, {}, QStringLiteral("xterm"), QStringLiteral("XTerm")}},
                          Case{"workspace", std::nullopt}, // an empty workspace is no window
                          Case{"nothing", std::nullopt}}) {
        SCOPED_TRACE(c.focus);
        const QJsonObject reply = tree(c.focus);
        ASSERT_FALSE(reply.isEmpty());
        EXPECT_EQ(SwayIpc::focusedWindow(reply), c.expected);
    }
}

TEST(SwayIpcTest, NoSwayIsNoAnswer)
{
    EXPECT_EQ(SwayIpc::readFocusedWindow(QStringLiteral("/nonexistent/sway-ipc.sock"), 100), std::nullopt);
}

namespace {

// A socket that answers each get_tree with `reply`, in two writes as a large tree arrives, or never.
struct FakeSway
{
    explicit FakeSway(QJsonObject reply = {}, bool answers = true)
    {
        server.listen(directory.filePath(QStringLiteral("sway-ipc.sock")));
        QObject::connect(&server, &QLocalServer::newConnection, [this, reply, answers] {
            QLocalSocket *client = server.nextPendingConnection();
            QObject::connect(client, &QLocalSocket::readyRead, [client, reply, answers] {
                client->readAll();
                if (!answers)
                    return;
                const QByteArray payload = QJsonDocument(reply).toJson(QJsonDocument::Compact);
                QByteArray bytes = SwayIpc::treeRequest();
                qToUnaligned<quint32>(quint32(payload.size()), bytes.data() + 6);
                bytes += payload;
                client->write(bytes.left(bytes.size() / 2));
                client->flush();
                client->write(bytes.mid(bytes.size() / 2));
            });
        });
    }
    QString path() const { return server.fullServerName(); }

    QTemporaryDir directory;
    QLocalServer server;
};

struct Answers
{
    QList<std::optional<FocusedWindow>> received;
    SwayFocusQuery::Answer next()
    {
        return [this](const std::optional<FocusedWindow> &focused) { received.append(focused); };
    }
};

} // namespace

TEST(SwayFocusQueryTest, AnswersFromTheEventLoop)
{
    testsupport::testApplication();
    FakeSway sway(tree("xterm"));
    SwayFocusQuery query(sway.path(), testsupport::generousWaitMs);
    Answers answers;
    query.ask(answers.next());
    EXPECT_TRUE(query.isAsking());
    EXPECT_TRUE(answers.received.isEmpty());
    ASSERT_TRUE(testsupport::waitFor([&] { return !answers.received.isEmpty(); }));
    EXPECT_EQ(answers.received, (QList<std::optional<FocusedWindow>>{FocusedWindow{42, {}, QStringLiteral("xterm"), QStringLiteral("XTerm")}}));
    EXPECT_FALSE(query.isAsking());
}

TEST(SwayFocusQueryTest, NoAnswerInTimeOrNoSwayIsNone)
{
    testsupport::testApplication();
    FakeSway silent({}, false);
    for (const QString &path : {silent.path(), QStringLiteral("/nonexistent/sway-ipc.sock")}) {
        SCOPED_TRACE(path.toStdString());
        SwayFocusQuery query(path, 50);
        Answers answers;
        query.ask(answers.next());
        EXPECT_TRUE(answers.received.isEmpty()); // never from inside ask()
        ASSERT_TRUE(testsupport::waitFor([&] { return !answers.received.isEmpty(); }));
        EXPECT_EQ(answers.received, (QList<std::optional<FocusedWindow>>{std::nullopt}));
    }
}

TEST(SwayFocusQueryTest, OnlyTheLastQuestionIsAnswered)
{
    testsupport::testApplication();
    FakeSway sway(tree("foot"));
    SwayFocusQuery query(sway.path(), testsupport::generousWaitMs);
    Answers dropped;
    Answers cancelled;
    Answers last;
    query.ask(dropped.next());
    query.ask(last.next());
    ASSERT_TRUE(testsupport::waitFor([&] { return !last.received.isEmpty(); }));
    query.ask(cancelled.next());
    query.cancel();
    // a later question's answer has come, so a cancelled one would have too
    query.ask(last.next());
    ASSERT_TRUE(testsupport::waitFor([&] { return last.received.size() == 2; }));
    EXPECT_TRUE(dropped.received.isEmpty());
    EXPECT_TRUE(cancelled.received.isEmpty());
    EXPECT_EQ(last.received.at(0), (FocusedWindow{41, QStringLiteral("foot"), {}, {}}));
}
