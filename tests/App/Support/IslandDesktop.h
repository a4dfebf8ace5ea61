#pragma once

#include "tests/App/Support/QmlWarnings.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestWindow.h"
#include "tests/App/Support/Waits.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QEvent>
#include <QPoint>
#include <QSinglePointEvent>
#include <QTest>

#include <memory>
#include <optional>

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
        m_application->installEventFilter(&m_pointer);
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
        does not take a press in the same instant as the pointer entering its window for a click.)
        Over a window of this process each step waits until the window got it; elsewhere (a click
        that should pass through) for pointerStepMs. */
    bool click(QPoint global)
    {
        m_pointer.reset();
        // No --sync: it waits for a move, and there is none when the pointer is there already.
        if (!m_display.xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())}))
            return false;
        (void)waitFor([&] { return m_pointer.movedTo == global; }, pointerStepMs);
        if (!m_display.xdotool({"mousedown", "1"}))
            return false;
        (void)waitFor([&] { return m_pointer.pressedAt == global; }, pointerStepMs);
        return m_display.xdotool({"mouseup", "1"}).has_value();
    }

    static constexpr int pointerStepMs = 2000;

    TestDisplay m_display;
    ScopedEnvironment m_environment;

private:
    /** Where this process's windows last saw the pointer arrive and press. */
    struct PointerWatch : QObject
    {
        std::optional<QPoint> movedTo;
        std::optional<QPoint> pressedAt;

        void reset()
        {
            movedTo.reset();
            pressedAt.reset();
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            const auto *pointer = dynamic_cast<const QSinglePointEvent *>(event);
            if (!pointer)
                return false;
            if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
                movedTo = pointer->globalPosition().toPoint();
            else if (event->type() == QEvent::MouseButtonPress)
                pressedAt = pointer->globalPosition().toPoint();
            return false;
        }
    };

    PointerWatch m_pointer;
    int m_argc = 1;
    char m_name[16] = "quillmark-test";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace quillmark::testsupport
