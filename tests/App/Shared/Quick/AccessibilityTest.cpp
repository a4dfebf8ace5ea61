#include "App/Shared/Accessibility/Accessibility.h"
#include "App/Shared/Accessibility/QtAccessibility.h"

#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace quillmark;

namespace {

/**
 * What a screen reader is told while this lives, as far as an offscreen test can see it. Qt 6.8
 * turns its accessibility on offscreen, and its events are caught here before they would reach
 * the platform. Offscreen Qt 6.4 keeps it off and sends no event: there an announcement is seen
 * as the notification showing (with its name), which Orca would speak, and nothing else.
 */
class Told
{
public:
    explicit Told(const QList<QQuickItem *> &announcements)
        : m_previous(QAccessible::installUpdateHandler(&Told::record))
    {
        s_told = this;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        for (QQuickItem *item : announcements) {
            QObject::connect(item, &QQuickItem::visibleChanged, item, [this, item] {
                if (item->isVisible())
                    m_sentences += QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
            });
        }
#else
        Q_UNUSED(announcements);
#endif
    }
    ~Told()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_told = nullptr;
    }
    Told(const Told &) = delete;
    Told &operator=(const Told &) = delete;

    /** The sentences announced, in order. */
    [[nodiscard]] QStringList sentences() const { return m_sentences; }
    /** How often `object` was told enabled or disabled. */
    [[nodiscard]] int enabledChanges(const QObject *object) const { return int(m_enabledChanges.count(object)); }

private:
    static void record(QAccessibleEvent *event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            s_told->m_sentences += static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        if (event->type() == QAccessible::StateChanged
            && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().disabled)
            s_told->m_enabledChanges.append(event->object());
    }

    static inline Told *s_told = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    QStringList m_sentences;
    QList<const QObject *> m_enabledChanges;
};

class AccessibilityTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::testQmlEngine(); }

    QQuickWindow *open(const char *content)
    {
        m_object = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import Quillmark
            Window { width: 300; height: 200; color: "black"
                Column { %1 } })").arg(QString::fromUtf8(content)));
        auto *window = qobject_cast<QQuickWindow *>(m_object.get());
        if (window)
            testsupport::renderWindow(*window);
        // as when a screen reader is running: the controls write their own facts. Told once the
        // window is made: offscreen Qt never turns accessibility on by itself, and Qt 6.8 leaves
        // a control made while it is off out of the tree until a screen reader connects.
        QAccessible::setActive(true);
        return window;
    }

    QAccessibleInterface *element(const char *objectName)
    {
        auto *item = m_object->findChild<QQuickItem *>(QString::fromUtf8(objectName));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    /** The names of the window's elements in tree order. */
    QStringList namesInTree()
    {
        QStringList names;
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *at) {
            for (int i = 0; i < at->childCount(); ++i) {
                QAccessibleInterface *child = at->child(i);
                names += child->text(QAccessible::Name);
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(m_object.get()));
        return names;
    }

    std::unique_ptr<QObject> m_object;
};

TEST_F(AccessibilityTest, LabelsAreStaticTextNamedByTheirTextUnlessIgnored)
{
    ASSERT_TRUE(open(R"(
        PlainLabel { objectName: "figure"; text: "2 minutes" }
        PlainLabel { text: "decoration"; Accessible.ignored: true }
        Text { text: "bare"; textFormat: Text.PlainText })"));
    QAccessibleInterface *figure = element("figure");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->role(), QAccessible::StaticText);
    EXPECT_EQ(figure->text(QAccessible::Name), QStringLiteral("2 minutes"));
    // Qt leaves a bare Text out; an ignored label is left out on purpose
    EXPECT_EQ(namesInTree(), QStringList{QStringLiteral("2 minutes")});
}

// A button writes its text, role and state over `Accessible.*` whenever they change; what
// `Accessibility` gives stays.
TEST_F(AccessibilityTest, FactsStayOnAButtonThatWritesItsOwn)
{
    QQuickWindow *window = open(R"(
        AbstractButton { objectName: "log"; text: "Log it"; Accessibility.name: "Log it, Reading, Tuesday 14:05" }
        AbstractButton { objectName: "dark"; text: "Dark"; Accessibility.checked: true }
        AbstractButton { objectName: "disclosure"; text: "Activity log"; property bool open: false
                         Accessibility.expanded: open }
        PlainLabel { objectName: "clock"; text: "24:13"; Accessibility.name: "Time remaining"
                     Accessibility.value: text })");
    ASSERT_TRUE(window);

    QAccessibleInterface *log = element("log");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text(QAccessible::Name), QStringLiteral("Log it, Reading, Tuesday 14:05"));
    window->findChild<QQuickItem *>(QStringLiteral("log"))->setProperty("text", QStringLiteral("Logged"));
    EXPECT_EQ(log->text(QAccessible::Name), QStringLiteral("Log it, Reading, Tuesday 14:05"));

    QAccessibleInterface *dark = element("dark");
    EXPECT_TRUE(dark->state().checkable);
    EXPECT_TRUE(dark->state().checked);

    QAccessibleInterface *disclosure = element("disclosure");
    EXPECT_TRUE(disclosure->state().expandable);
    EXPECT_FALSE(disclosure->state().expanded);
    window->findChild<QQuickItem *>(QStringLiteral("disclosure"))->setProperty("open", true);
    EXPECT_TRUE(disclosure->state().expandable);
    EXPECT_TRUE(disclosure->state().expanded);

    QAccessibleInterface *clock = element("clock");
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("Time remaining"));
    EXPECT_EQ(clock->text(QAccessible::Description), QStringLiteral("24:13"));
}

// A screen reader moves the keyboard with AT-SPI's GrabFocus, which Qt's bridge answers by the
// SetFocus action: a button with our states offers it, as Qt's own do.
TEST_F(AccessibilityTest, AScreenReaderCanGiveTheKeyboardToAButtonWithOurStates)
{
    QQuickWindow *window = open(R"(
        Button { objectName: "qt"; text: "Done"; Accessible.name: text }
        AbstractButton { objectName: "disclosure"; text: "Your goals"; focusPolicy: Qt.TabFocus
                         Accessibility.expanded: false }
        AbstractButton { objectName: "dimmable"; text: "Save & finish"; focusPolicy: Qt.TabFocus
                         Accessibility.dimmable: true })");
    ASSERT_TRUE(window);
    for (const char *name : {"qt", "disclosure", "dimmable"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface *button = element(name);
        ASSERT_TRUE(button);
        QAccessibleActionInterface *actions = button->actionInterface();
        ASSERT_TRUE(actions);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(window->activeFocusItem(), window->findChild<QQuickItem *>(QString::fromUtf8(name)));
    }
}

// A screen reader is told each new sentence once, wherever the keyboard is, and nothing for an
// empty one, for the text the item was made with, or from a page that is hidden.
TEST_F(AccessibilityTest, AnAnnouncementTellsEachNewSentenceOnceWhereItShows)
{
    ASSERT_TRUE(open(R"(
        Announcement { objectName: "said"; text: "Welcome" }
        Item { visible: false; Announcement { objectName: "behind" } })"));
    EXPECT_EQ(element("said")->role(), QAccessible::Notification);
    const QList<QQuickItem *> announcements{m_object->findChild<QQuickItem *>(QStringLiteral("said")),
                                            m_object->findChild<QQuickItem *>(QStringLiteral("behind"))};
    ASSERT_FALSE(announcements.contains(nullptr));
    const Told told(announcements);
    for (QQuickItem *item : announcements) {
        for (const char *text : {"Session started", "Time's up", "", "Time's up"})
            item->setProperty("text", QString::fromUtf8(text));
    }
    EXPECT_EQ(told.sentences(), (QStringList{QStringLiteral("Session started"), QStringLiteral("Time's up"),
                                             QStringLiteral("Time's up")}));
}

// A dimmed button is unavailable while disabled, and each change is told once as it happens (Qt
// 6.4 tells neither; told twice, Orca says it twice).
TEST_F(AccessibilityTest, ADimmedButtonIsUnavailableAndItsChangesAreToldOnce)
{
    QQuickWindow *window = open(R"(
        AbstractButton { objectName: "finish"; text: "Save & finish"; enabled: false; focusPolicy: Qt.TabFocus
                         Accessibility.dimmable: true })");
    ASSERT_TRUE(window);
    auto *button = window->findChild<QQuickItem *>(QStringLiteral("finish"));
    QAccessibleInterface *finish = element("finish");
    ASSERT_TRUE(finish);
    EXPECT_TRUE(finish->state().disabled);
    EXPECT_FALSE(finish->state().focusable);

    const Told told({});
    button->setEnabled(true);
    EXPECT_FALSE(finish->state().disabled);
    button->setEnabled(false);
    EXPECT_TRUE(finish->state().disabled);
    // offscreen, Qt 6.4 passes no event about an item on; Qt 6.8 passes its own
    if (QtAccessibility::tellsDisabledItems()) {
        EXPECT_EQ(told.enabledChanges(button), 2);
    }
}

// A screen reader that connects after the windows were made (Orca started later) hears their
// buttons by name too.
TEST(AccessibilityLateTest, ButtonsMadeBeforeAScreenReaderConnectsAreNamed)
{
    testsupport::testQmlEngine();
    if (QAccessible::isActive())
        GTEST_SKIP() << "a screen reader is already connected in this process";
    std::unique_ptr<QObject> window = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        Window { AbstractButton { objectName: "settings"; text: "Settings"; checkable: true; checked: true } })"));
    ASSERT_TRUE(window);
    QAccessible::setActive(true);
    auto *button = window->findChild<QQuickItem *>(QStringLiteral("settings"));
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Settings"));
    EXPECT_TRUE(element->state().checked);
    // a text that changes later (a wizard's "Continue", then "Save & finish") names it then
    button->setProperty("text", QStringLiteral("Save & finish"));
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Save & finish"));
}

// A combo box is heard by the label that names it, then its choice: Orca 48 reads the choice from
// the "valuetext" attribute, which Qt 6.8 passes on (without it, the name is said twice); Qt 6.4
// passes none, and Orca 43 reads the text shown inside.
TEST_F(AccessibilityTest, AComboBoxTellsItsChoiceBesideItsName)
{
    QQuickWindow *window = open(R"(
        ComboBox { objectName: "retention"; width: 130; Accessibility.name: "Raw activity"
                   model: ["30 days", "90 days"]; currentIndex: 1 })");
    ASSERT_TRUE(window);
    QAccessibleInterface *combo = element("retention");
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Name), QStringLiteral("Raw activity"));
    EXPECT_TRUE(combo->state().focusable);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const auto choice = [combo] {
        QAccessibleAttributesInterface *attributes = combo->attributesInterface();
        return attributes ? attributes->attributeValue(QAccessible::Attribute::Custom)
                                .value<QHash<QString, QString>>()
                                .value(QStringLiteral("valuetext"))
                          : QStringLiteral("<no attributes>");
    };
    EXPECT_EQ(choice(), QStringLiteral("90 days"));
    window->findChild<QQuickItem *>(QStringLiteral("retention"))->setProperty("currentIndex", 0);
    EXPECT_EQ(choice(), QStringLiteral("30 days"));
#endif
}

// A dimmed button that changed before a screen reader connected still answers Press then (Qt 6.4
// made its interface on that change, too early for our answer to the action).
TEST(AccessibilityLateTest, ADimmedButtonChangedBeforeAScreenReaderConnectsAnswersPress)
{
    testsupport::testQmlEngine();
    if (QAccessible::isActive())
        GTEST_SKIP() << "a screen reader is already connected in this process";
    std::unique_ptr<QObject> window = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        import Quillmark
        Window { AbstractButton { objectName: "finish"; text: "Save & finish"; enabled: false
                                  property int presses: 0; onClicked: presses++
                                  Accessibility.dimmable: true } })"));
    ASSERT_TRUE(window);
    auto *button = window->findChild<QQuickItem *>(QStringLiteral("finish"));
    button->setEnabled(true);
    QAccessible::setActive(true);
    QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(button->property("presses").toInt(), 1);
}

} // namespace
