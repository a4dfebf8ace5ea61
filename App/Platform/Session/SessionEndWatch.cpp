#include "App/Platform/Session/SessionEndWatch.h"

#include "App/Platform/Session/SessionLog.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QLoggingCategory>
#include <QThread>

#include <cstdlib>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace quillmark {

namespace {

SessionEndWatch *s_watch = nullptr;

bool displayConnectionBroke()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

QtMessageHandler s_previousHandler = nullptr;

void endForLostDisplay(SessionEndWatch *watch)
{
    qCWarning(lcSession).noquote() << "[Quillmark] the X server went away; ending as at logout";
    if (watch->onDisplayLost)
        watch->onDisplayLost();
    ::_exit(0);
}

void atExit()
{
    // Any other exit() while the watch exists (there is none in Quillmark) goes on as it would.
    SessionEndWatch *watch = std::exchange(s_watch, nullptr);
    if (watch && displayConnectionBroke())
        endForLostDisplay(watch);
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_previousHandler)
        s_previousHandler(type, context, message);
    // Qt says this on the main thread just before its exit(1). By the time exit handlers run, the
    // statics made after the watch are already destroyed, and ending the focus stack uses some of
    // them; here everything is still alive.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))
        && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        if (SessionEndWatch *watch = std::exchange(s_watch, nullptr))
            endForLostDisplay(watch);
}

} // namespace

SessionEndWatch::SessionEndWatch(const QDBusConnection &sessionBus, QObject *parent) : QObject(parent)
{
    Q_ASSERT_X(!s_watch, "SessionEndWatch", "only one instance at a time");
    static const bool registered = std::atexit(atExit) == 0;
    if (registered) {
        s_watch = this;
        s_previousHandler = qInstallMessageHandler(onMessage);
    }
    // libdbus tells a closed connection with this signal of its own, which never crosses the bus
    QDBusConnection(sessionBus).connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                                        QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                                        this, SLOT(onBusDisconnected()));
}

SessionEndWatch::~SessionEndWatch()
{
    if (s_watch == this) {
        s_watch = nullptr;
        qInstallMessageHandler(s_previousHandler);
    }
}

void SessionEndWatch::onBusDisconnected()
{
    if (std::exchange(m_busLost, true))
        return;
    qCWarning(lcSession).noquote() << "[Quillmark] the session bus went away; ending as at logout";
    Q_EMIT busLost();
}

} // namespace quillmark
