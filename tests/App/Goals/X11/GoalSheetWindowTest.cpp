// Under a real window manager each sheet of the goals window is a modal dialog of the window it
// was opened from, and closing it from the window manager drops its state as Cancel does.
#include "App/Goals/GoalsWindowModel.h"
#include "App/Goals/GoalEditorModel.h"
#include "App/Shared/Windows/QmlEngineSetup.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Support/IslandDesktop.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <xcb/xcb.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

namespace quillmark {
namespace {

// Generous: on a machine running the whole suite in parallel a dialog took over five seconds to map.
constexpr int waitMs = 60000;

using Reply = std::unique_ptr<void, decltype(&free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Reply reply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name),
                                            nullptr),
                      &free);
    return reply ? static_cast<xcb_intern_atom_reply_t *>(reply.get())->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// The atoms or windows a property of a window holds.
std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, const char *name, xcb_atom_t type)
{
    const Reply reply(xcb_get_property_reply(connection,
                                             xcb_get_property(connection, 0, window, atom(connection, name), type, 0, 64),
                                             nullptr),
                      &free);
    auto *value = static_cast<xcb_get_property_reply_t *>(reply.get());
    if (!value || value->format != 32)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(value));
    return {values, values + xcb_get_property_value_length(value) / 4};
}

class GoalSheetWindowTest : public testsupport::IslandDesktop
{
protected:
    void SetUp() override
    {
        IslandDesktop::SetUp();
        if (HasFatalFailure())
            return;
        m_engine = std::make_unique<QQmlEngine>();
        prepareQmlEngine(*m_engine);
        m_database = std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::inMemory());
        m_settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("Quillmark.ini")));
        m_focus = std::make_unique<FocusModel>(
            FocusModel::Dependencies{*m_database, *m_settings, [](const QString &) { return std::nullopt; }});
        m_goals = std::make_unique<GoalsWindowModel>(*m_focus, GoalEditorModel::Services{});

        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport Quillmark\n"
                          "Window { required property GoalsWindowModel goalsModel; width: 520; height: 520\n"
                          "  GoalListView { anchors.fill: parent; model: goalsModel } }",
                          QUrl(QStringLiteral("qrc:/tests/goals.qml")));
        m_object.reset(component.createWithInitialProperties({{QStringLiteral("goalsModel"),
                                                               QVariant::fromValue(m_goals.get())}}));
        ASSERT_TRUE(m_object) << component.errorString().toStdString();
        m_window = qobject_cast<QQuickWindow *>(m_object.get());
        ASSERT_TRUE(m_window);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window, waitMs));

        m_connection = xcb_connect(m_display.displayName().toLocal8Bit().constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(m_connection));
    }

    void TearDown() override
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        // windows before the models they bind to, the engine last
        m_object.reset();
        m_goals.reset();
        m_focus.reset();
        m_engine.reset();
        IslandDesktop::TearDown();
    }

    /// The exposed top-level window that is none of `others`, once there is one.
    QQuickWindow *waitForNewWindow(const QList<QWindow *> &others)
    {
        QQuickWindow *found = nullptr;
        const bool appeared = QTest::qWaitFor([&] {
            for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
                if (!others.contains(candidate) && candidate->isExposed())
                    found = qobject_cast<QQuickWindow *>(candidate);
            }
            return found != nullptr;
        }, waitMs);
        return appeared ? found : nullptr;
    }

    /// The window manager's close button, as a pager asks for it.
    void closeFromWindowManager(const QWindow &window)
    {
        xcb_client_message_event_t close{};
        close.response_type = XCB_CLIENT_MESSAGE;
        close.format = 32;
        close.window = xcb_window_t(window.winId());
        close.type = atom(m_connection, "_NET_CLOSE_WINDOW");
        close.data.data32[1] = 2; // from a pager or taskbar: the user
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_send_event(m_connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&close));
        xcb_flush(m_connection);
    }

    /// The sheet is transient for `parent` and the window manager has made it modal.
    void expectModalFor(const QWindow &sheet, const QWindow &parent)
    {
        const xcb_window_t id = xcb_window_t(sheet.winId());
        EXPECT_EQ(property(m_connection, id, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW),
                  std::vector<uint32_t>{uint32_t(parent.winId())});
        const xcb_atom_t modal = atom(m_connection, "_NET_WM_STATE_MODAL");
        // openbox writes the state once it manages the window: wait for it, not for a fixed time
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const std::vector<uint32_t> states = property(m_connection, id, "_NET_WM_STATE", XCB_ATOM_ATOM);
            return std::find(states.begin(), states.end(), modal) != states.end();
        }, waitMs));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<focuskit::AppDatabase> m_database;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FocusModel> m_focus;
    std::unique_ptr<GoalsWindowModel> m_goals;
    std::unique_ptr<QObject> m_object;
    QQuickWindow *m_window = nullptr;
    xcb_connection_t *m_connection = nullptr;
};

TEST_F(GoalSheetWindowTest, SheetsAreModalForTheirWindowAndTheWindowManagerClosesThem)
{
    // a new goal's editor: closing it stores nothing
    m_goals->newGoal();
    m_goals->editor()->setName(QStringLiteral("Draft"));
    QQuickWindow *editor = waitForNewWindow({m_window});
    ASSERT_TRUE(editor);
    expectModalFor(*editor, *m_window);
    closeFromWindowManager(*editor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_goals->editor() == nullptr; }, waitMs));
    EXPECT_TRUE(m_focus->goals().empty());

    // a stored goal's add sheet sits on the editor, and closing it leaves the editor open
    focuskit::Goal goal;
    goal.id = QStringLiteral("G-1");
    goal.name = QStringLiteral("Write");
    goal.colorHex = QStringLiteral("#4CD676");
    m_database->saveGoal(goal);
    m_focus->refresh();
    m_goals->edit(0);
    ASSERT_TRUE(m_goals->editor());
    editor = waitForNewWindow({m_window});
    ASSERT_TRUE(editor);
    m_goals->editor()->startAdding();
    QQuickWindow *sheet = waitForNewWindow({m_window, editor});
    ASSERT_TRUE(sheet);
    expectModalFor(*sheet, *editor);
    closeFromWindowManager(*sheet);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_goals->editor()->adding() == nullptr; }, waitMs));
    EXPECT_TRUE(m_goals->editor());
}

} // namespace
} // namespace quillmark
