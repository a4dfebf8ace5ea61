#include "tests/App/Support/QmlWarnings.h"

#include <QRegularExpression>

#include <utility>

namespace quillmark::testsupport {

namespace {

QStringList recorded;
QtMessageHandler previousHandler = nullptr;

bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js")
        || category.startsWith(QLatin1String("qt.qml")))
        return true;
    // Item warnings come in the default category, located in a QML file or named "QML <Type>";
    // the engine's own name its class ("QQmlComponent: Component is not ready").
    static const QRegularExpression located(QStringLiteral(R"(\.qml:\d+|^<Unknown File>:|^QML |^QQml\w*: )"));
    return located.match(message).hasMatch();
}

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isQmlWarning(type, context, message))
        recorded.append(message);
    previousHandler(type, context, message);
}

} // namespace

void recordQmlWarnings()
{
    if (previousHandler)
        return;
    previousHandler = qInstallMessageHandler(record);
}

QStringList takeQmlWarnings()
{
    return std::exchange(recorded, {});
}

} // namespace quillmark::testsupport
