#pragma once

#include "tests/App/Support/QmlWarnings.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPoint>
#include <QTest>

#include <memory>

namespace quillmark::testsupport {

/** A private display with openbox and this process's QGuiApplication on it, for one test. Fixtures
    that derive destroy their windows in TearDown before calling this one's. A QML warning logged
    meanwhile, their windows' going included, fails the test. */
class IslandDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_display.start()) << m_display.errorString().toStdString();
        m_environment.set("QT_QPA_PLATFORM", "xcb");
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        recordQmlWarnings();
        (void)takeQmlWarnings();
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList warnings = takeQmlWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << "QML warnings:\n" << warnings.join(u'\n').toStdString();
        m_application.reset();
    }

    bool activate(const TestWindow &window)
    {
        return m_display.activate(window.windowIdText());
    }

    /** The window manager's active window; 0 for none. */
    quint32 activeWindow() const
    {
        const auto text = m_display.xdotool({"getactivewindow"});
        return text ? text->trimmed().toUInt() : 0;
    }

    /** A click as a hand makes it: the pointer arrives, then presses, then lets go. (A MouseArea
        does not take a press in the same instant as the pointer entering its window for a click.) */
    bool click(QPoint global)
    {
        // No --sync: it waits for a move, and there is none when the pointer is there already.
        if (!m_display.xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())}))
            return false;
        QTest::qWait(300);
        if (!m_display.xdotool({"mousedown", "1"}))
            return false;
        QTest::qWait(50);
        return m_display.xdotool({"mouseup", "1"}).has_value();
    }

    TestDisplay m_display;
    ScopedEnvironment m_environment;

private:
    int m_argc = 1;
    char m_name[16] = "quillmark-test";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace quillmark::testsupport
