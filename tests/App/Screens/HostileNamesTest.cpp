#include "App/Shared/Windows/QmlEngineSetup.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Demo/HostileHistory.h"
#include "tests/Screens/HostileScreens.h"
#include "tests/Support/QtPrinters.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace quillmark;

namespace {

const QStringList kinds{u"goal"_s, u"title"_s, u"app"_s, u"class"_s, u"host"_s, u"browser"_s, u"version"_s};

constexpr int plainText = 0; // Text.PlainText and TextEdit.PlainText

/** The visible text items under `item`: labels, fields and text areas. */
void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        texts.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

/** The tooltips declared anywhere under the item, shown or not (each builds its popup only while
    it is shown). */
void collectToolTips(QQuickItem *item, QList<QObject *> &toolTips)
{
    for (QObject *child : item->children()) {
        if (child->inherits("quillmark::PlainToolTip"))
            toolTips.append(child);
    }
    for (QQuickItem *child : item->childItems())
        collectToolTips(child, toolTips);
}

/** A character that breaks a row's line or reorders what follows it. */
bool holdsDisguise(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x202A && u <= 0x202E))
            return true;
    }
    return false;
}

/** Whether the text is drawn past the window or an item that clips it, other than a list or
    scrolling area that shows part of its content. */
bool drawnPastItsBounds(QQuickItem *text, const QQuickWindow &window)
{
    const qreal painted = std::max(text->width(), text->property("paintedWidth").toReal());
    QRectF drawn = text->mapRectToScene(QRectF(0, 0, painted, text->height()));
    const auto within = [&drawn](const QRectF &bounds) { return bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn); };
    for (QQuickItem *parent = text->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->clip())
            continue;
        const QRectF bounds = parent->mapRectToScene(parent->boundingRect());
        if (parent->inherits("QQuickFlickable"))
            drawn &= bounds;
        else if (!drawn.isEmpty() && !within(bounds))
            return true;
    }
    return !drawn.isEmpty() && !within(QRectF(0, 0, window.width(), window.height()));
}

/** Counts every open of one file, by this process or any other. */
class OpenWatch
{
public:
    explicit OpenWatch(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, path.toLocal8Bit().constData(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    [[nodiscard]] bool watching() const { return m_watch >= 0; }

    int opens()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t read = 0; (read = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + read;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                m_opens += (event->mask & IN_OPEN) != 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_opens;
    }

private:
    int m_fd;
    int m_watch = -1;
    int m_opens = 0;
};

class HostileNamesTest : public ::testing::Test
{
protected:
    HostileNamesTest()
    {
        testsupport::testQmlEngine();
        environment.set("XDG_DATA_HOME", home.path().toUtf8());
        QImage(8, 8, QImage::Format_RGB32).save(home.filePath(u"x.png"_s));
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            ++connections;
            delete server.nextPendingConnection();
        });
    }

    QStringList images() const
    {
        return {u"http://127.0.0.1:%1/x.png"_s.arg(server.serverPort()),
                QUrl::fromLocalFile(home.filePath(u"x.png"_s)).toString()};
    }

    QTemporaryDir home;
    testsupport::ScopedEnvironment environment;
    QTcpServer server;
    int connections = 0;
};

} // namespace

TEST_F(HostileNamesTest, EveryWindowShowsOutsideNamesAsOneLineOfLiteralTextAndFetchesNothing)
{
    ASSERT_TRUE(server.isListening());
    OpenWatch image(home.filePath(u"x.png"_s));
    ASSERT_TRUE(image.watching());
    focuskit::AppDatabase database(focuskit::DatabaseLocation::production(), [] { return demo::demoNow(); });
    demo::writeHostileHistory(database, demo::demoNow(), demo::demoCalendar(), images());
    screens::ScreenContext context(testsupport::testQmlEngine(), database, demo::demoCalendar(),
                                   screens::hostileOutsideNames(images()));
    const int refusedBefore = refusedQmlNetworkRequests();

    for (const screens::HostileScreen &hostile : screens::hostileScreens()) {
        SCOPED_TRACE(hostile.screen.name);
        std::unique_ptr<QuickWindowHandle> handle = hostile.screen.open(context);
        ASSERT_TRUE(handle);
        QQuickWindow &window = handle->window();
        testsupport::renderWindow(window);
        // the timers that settle a view after its layout have run once every name is shown
        (void)testsupport::waitFor([&] {
            QList<QQuickItem *> all;
            collectTexts(window.contentItem(), all);
            return std::ranges::all_of(hostile.kinds, [&](const QString &kind) {
                return std::ranges::any_of(all, [&](QQuickItem *text) {
                    return text->property("text").toString().contains(kind + u": <b>"_s);
                });
            });
        });

        QList<QQuickItem *> texts;
        collectTexts(window.contentItem(), texts);
        QSet<QString> shown;
        for (QQuickItem *text : std::as_const(texts)) {
            const QString content = text->property("text").toString();
            if (!content.contains(u"<b>"_s))
                continue;
            SCOPED_TRACE(content.left(100).toStdString());
            if (text->property("textFormat").isValid()) {
                EXPECT_EQ(text->property("textFormat").toInt(), plainText);
            }
            // a row shows one line that cannot reorder what follows; a field shows the name to edit
            if (text->inherits("QQuickText")) {
                EXPECT_FALSE(holdsDisguise(content));
                // the long name is cut where the item ends, never drawn past it
                if (content.contains(QString(500, u'W'))) {
                    EXPECT_TRUE(text->property("truncated").toBool()) << text->width();
                }
                EXPECT_FALSE(drawnPastItsBounds(text, window));
            }
            for (const QString &kind : kinds) {
                if (content.contains(kind + u": <b>"_s))
                    shown.insert(kind);
            }
        }
        for (const QString &kind : hostile.kinds)
            EXPECT_TRUE(shown.contains(kind)) << "no text shows the " << kind.toStdString() << " as written";

        QList<QObject *> toolTips;
        collectToolTips(window.contentItem(), toolTips);
        for (QObject *toolTip : std::as_const(toolTips)) {
            QString tip = toolTip->property("text").toString();
            if (!tip.contains(u"<b>"_s))
                continue;
            SCOPED_TRACE(tip.left(100).toStdString());
            toolTip->setProperty("visible", true);
            const auto *built = toolTip->property("toolTip").value<QObject *>();
            ASSERT_TRUE(built);
            auto *content = built->property("contentItem").value<QQuickItem *>();
            ASSERT_TRUE(content);
            EXPECT_EQ(content->property("textFormat").toInt(), plainText);
            EXPECT_EQ(content->property("text").toString(), tip);
            toolTip->setProperty("visible", false);
            // its lines are ours; the names in them are one line each
            EXPECT_FALSE(holdsDisguise(tip.replace(u'\n', u' ')));
        }
    }
    EXPECT_TRUE(testsupport::holdsFor(
        [&] { return refusedQmlNetworkRequests() == refusedBefore && connections == 0 && image.opens() == 0; }, 200));
    EXPECT_EQ(refusedQmlNetworkRequests() - refusedBefore, 0);
    EXPECT_EQ(connections, 0);
    EXPECT_EQ(image.opens(), 0);
}
