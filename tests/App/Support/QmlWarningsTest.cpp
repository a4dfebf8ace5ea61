#include "tests/App/Support/QmlWarnings.h"

#include "tests/Support/QtPrinters.h"

#include <QMessageLogger>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillmark::testsupport {
namespace {

TEST(QmlWarningsTest, KeepsTheWarningsOfQmlAndItsEngineOnly)
{
    struct Case
    {
        const char *category;
        QtMsgType type;
        const char *text;
        bool kept;
    };
    recordQmlWarnings();
    (void)takeQmlWarnings();
    for (const Case &c : {
             Case{"default", QtWarningMsg, "qrc:/qt/qml/Quillmark/Page.qml:12:5: TypeError: x is null", true},
             Case{"default", QtWarningMsg, "<Unknown File>: Non-existent attached object", true},
             Case{"default", QtWarningMsg, "QML ColumnLayout: Polish loop detected", true},
             Case{"default", QtCriticalMsg, "QQmlComponent: Component is not ready", true},
             Case{"qml", QtWarningMsg, "any text", true},
             Case{"qt.qml.binding.removal", QtWarningMsg, "any text", true},
             Case{"qml", QtInfoMsg, "not a warning", false},
             Case{"default", QtWarningMsg, "Page.qml: not located at a line", false},
             Case{"default", QtWarningMsg, "QQmlComponent is not a class name and colon", false},
             Case{"default", QtWarningMsg, "This plugin does not support raise()", false},
         }) {
        SCOPED_TRACE(c.text);
        const QMessageLogger logger(nullptr, 0, nullptr, c.category);
        if (c.type == QtInfoMsg)
            logger.info("%s", c.text);
        else if (c.type == QtCriticalMsg)
            logger.critical("%s", c.text);
        else
            logger.warning("%s", c.text);
        EXPECT_EQ(takeQmlWarnings(), c.kept ? QStringList{QString::fromUtf8(c.text)} : QStringList{});
    }
}

/** Logs a QML warning and ends the program with 0 when it was both kept and passed on. */
void warnAtExit()
{
    qWarning("QML Item: logged at exit");
    std::_Exit(takeQmlWarnings() == QStringList{QStringLiteral("QML Item: logged at exit")} ? 0 : 1);
}

// Qt logs from its own exit handlers, after the statics made while the program ran are destroyed:
// the warning is kept and goes on to the handler that was there before.
TEST(QmlWarningsTest, AWarningLoggedAtExitIsKeptAndPassedOn)
{
    // a program of its own, so that this file's statics are made after the exit handler is set
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(warnAtExit);
            recordQmlWarnings();
            qWarning("QML Item: logged while running");
            (void)takeQmlWarnings();
            std::exit(2);
        },
        ::testing::ExitedWithCode(0), "QML Item: logged at exit");
}

} // namespace
} // namespace quillmark::testsupport
