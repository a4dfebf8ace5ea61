#include "App/Platform/X11/X11KeyboardReturn.h"

#include "tests/App/Support/IslandDesktop.h"

#include <gtest/gtest.h>

#include <QRasterWindow>
#include <QTest>

#include <memory>
#include <vector>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

// Our windows and another program's, on openbox, with the keyboard followed from the start.
class X11KeyboardReturnTest : public IslandDesktop
{
protected:
    void SetUp() override
    {
        IslandDesktop::SetUp();
        ASSERT_TRUE(m_editor.open(QStringLiteral("Editor")));
        ASSERT_TRUE(activate(m_editor));
        m_return = std::make_unique<X11KeyboardReturn>();
    }

    void TearDown() override
    {
        m_windows.clear();
        m_return.reset();
        IslandDesktop::TearDown();
    }

    /** A window of ours, shown, followed and given the keyboard, as a window that opens does. */
    QWindow &openOurs()
    {
        auto &window = *m_windows.emplace_back(std::make_unique<QRasterWindow>());
        window.resize(300, 200);
        window.show();
        m_return->watch(window);
        EXPECT_TRUE(m_display.activate(QString::number(window.winId())));
        return window;
    }

    /** Whether the window manager's active window becomes `id` (and stays there a moment, past
        the window manager's own turn); the last active window on failure. */
    ::testing::AssertionResult keyboardGoesTo(quint32 id)
    {
        if (!waitFor([&] { return activeWindow() == id; }))
            return ::testing::AssertionFailure() << "the keyboard went to " << activeWindow() << ", not " << id;
        if (!holdsFor([&] { return activeWindow() == id; }, 2 * X11KeyboardReturn::windowManagerTurnMs))
            return ::testing::AssertionFailure() << "the keyboard moved on to " << activeWindow();
        return ::testing::AssertionSuccess();
    }

    TestWindow m_editor;
    std::unique_ptr<X11KeyboardReturn> m_return;
    std::vector<std::unique_ptr<QRasterWindow>> m_windows;
};

} // namespace

TEST_F(X11KeyboardReturnTest, AClosingWindowGivesTheKeyboardBackWhereItCameFrom)
{
    QWindow &dashboard = openOurs();
    QWindow &settings = openOurs(); // opened from the dashboard
    settings.close();
    EXPECT_TRUE(keyboardGoesTo(quint32(dashboard.winId())));
    dashboard.close();
    EXPECT_TRUE(keyboardGoesTo(m_editor.windowId()));
}

// A window of ours that closed meanwhile passes on where it came from: the report closes after
// the dashboard it was opened over.
TEST_F(X11KeyboardReturnTest, AClosedWindowPassesOnWhereItCameFrom)
{
    QWindow &dashboard = openOurs();
    QWindow &report = openOurs();
    dashboard.close(); // without the keyboard: nothing is handed on
    EXPECT_TRUE(keyboardGoesTo(quint32(report.winId())));
    report.close();
    EXPECT_TRUE(keyboardGoesTo(m_editor.windowId()));
}

// The user went to another program: closing ours there takes nothing from it. And a window that
// is gone by the close gets nothing.
TEST_F(X11KeyboardReturnTest, NothingIsTakenFromWhereTheUserWentNorGivenToAGoneWindow)
{
    TestWindow other;
    ASSERT_TRUE(other.open(QStringLiteral("Other")));
    QWindow &settings = openOurs();
    ASSERT_TRUE(activate(other));
    settings.close();
    EXPECT_TRUE(keyboardGoesTo(other.windowId()));

    QWindow &dashboard = openOurs(); // came from Other
    other.close();
    dashboard.close();
    EXPECT_TRUE(holdsFor([&] { return activeWindow() != other.windowId(); }, 4 * X11KeyboardReturn::windowManagerTurnMs));
}
