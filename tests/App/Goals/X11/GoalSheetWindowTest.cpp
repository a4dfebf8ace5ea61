// Under a real window manager the goal editor is a modal dialog of the goals window, and closing
// it from the window manager drops the draft as Cancel does.
#include "App/Goals/GoalsWindowModel.h"

#include "App/Shell/FocusModel.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestQuick.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>

namespace quillmark {
namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// The atoms or windows a property of a window holds.
std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, const char *name, xcb_atom_t type)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, atom(connection, name), type, 0, 64),
                               nullptr),
        &free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

class GoalSheetWindowTest : public test::ShellRig
{
protected:
    static void SetUpTestSuite()
    {
        display = new testsupport::TestDisplay;
        ASSERT_TRUE(display->start()) << display->errorString().toStdString();
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "quillmark-goals-x11-tests";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // kept: see testQuickApplication
    }

    GoalEditorModel::Services services;
    FocusModel focus{{database, settings, {}, calendar}};
    GoalsWindowModel goals{focus, services};
    static inline testsupport::TestDisplay *display = nullptr;
};

TEST_F(GoalSheetWindowTest, EditorIsModalForItsWindowAndTheWindowManagerCanCloseIt)
{
    std::unique_ptr<QObject> object = testsupport::createQml(
        QStringLiteral("import QtQuick\nimport Quillmark\n"
                       "Window { required property GoalsWindowModel goalsModel; width: 520; height: 520; visible: true\n"
                       "  GoalListView { anchors.fill: parent; model: goalsModel } }"),
        {{QStringLiteral("goalsModel"), QVariant::fromValue(&goals)}});
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    goals.newGoal();
    goals.editor()->setName(QStringLiteral("Draft"));
    QQuickWindow *editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (candidate != window && candidate->isExposed())
                editor = qobject_cast<QQuickWindow *>(candidate);
        }
        return editor != nullptr;
    }, 20000));

    xcb_connection_t *connection = xcb_connect(display->displayName().toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    const xcb_window_t dialog = xcb_window_t(editor->winId());
    EXPECT_EQ(property(connection, dialog, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW),
              std::vector<uint32_t>{uint32_t(window->winId())});
    const std::vector<uint32_t> states = property(connection, dialog, "_NET_WM_STATE", XCB_ATOM_ATOM);
    EXPECT_NE(std::find(states.begin(), states.end(), atom(connection, "_NET_WM_STATE_MODAL")), states.end());

    // the window manager's close button: ask it to close the dialog as a pager would
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = dialog;
    close.type = atom(connection, "_NET_CLOSE_WINDOW");
    close.data.data32[1] = 2; // from a pager or taskbar: the user
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&close));
    xcb_flush(connection);
    xcb_disconnect(connection);

    EXPECT_TRUE(QTest::qWaitFor([&] { return goals.editor() == nullptr; }, 20000));
    EXPECT_TRUE(focus.goals().empty());
}

} // namespace
} // namespace quillmark
