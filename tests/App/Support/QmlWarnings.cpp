#include "tests/App/Support/QmlWarnings.h"

#include <mutex>
#include <utility>

namespace quillmark::testsupport {

namespace {

/** Made once and never destroyed: Qt logs from its own exit handlers too ("QThreadStorage: Thread
    exited after QThreadStorage destroyed"), once the statics of this file would be gone. Engines
    log from their loader threads, hence the lock. */
struct Recorder
{
    std::mutex mutex;
    QStringList warnings;
    QtMessageHandler previousHandler = nullptr;
};

Recorder &recorder()
{
    static auto *const instance = new Recorder;
    return *instance;
}

bool startsWithQmlClassName(const QString &message)
{
    if (!message.startsWith(QLatin1String("QQml")))
        return false;
    qsizetype end = 4;
    while (end < message.size() && (message.at(end).isLetterOrNumber() || message.at(end) == u'_'))
        ++end;
    return QStringView(message).sliced(end).startsWith(QLatin1String(": "));
}

bool isLocatedInQmlFile(const QString &message)
{
    for (qsizetype at = message.indexOf(QLatin1String(".qml:")); at >= 0; at = message.indexOf(QLatin1String(".qml:"), at + 1)) {
        if (at + 5 < message.size() && message.at(at + 5).isDigit())
            return true;
    }
    return false;
}

bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js")
        || category.startsWith(QLatin1String("qt.qml")))
        return true;
    // Item warnings come in the default category, located in a QML file or named "QML <Type>";
    // the engine's own name its class ("QQmlComponent: Component is not ready"). Read without a
    // regular expression, whose statics are gone when Qt logs at exit.
    return isLocatedInQmlFile(message) || message.startsWith(QLatin1String("<Unknown File>:"))
           || message.startsWith(QLatin1String("QML ")) || startsWithQmlClassName(message);
}

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Recorder &kept = recorder();
    if (isQmlWarning(type, context, message)) {
        const std::lock_guard lock(kept.mutex);
        kept.warnings.append(message);
    }
    kept.previousHandler(type, context, message);
}

} // namespace

void recordQmlWarnings()
{
    Recorder &kept = recorder();
    if (kept.previousHandler)
        return;
    kept.previousHandler = qInstallMessageHandler(record);
}

QStringList takeQmlWarnings()
{
    Recorder &kept = recorder();
    const std::lock_guard lock(kept.mutex);
    return std::exchange(kept.warnings, {});
}

} // namespace quillmark::testsupport
