#include "tests/Screens/AccessibilityAudit.h"

#include "tests/App/Screens/AuditCase.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace quillmark::screens {
namespace {

// Each case's content goes in the column of a 300 × 300 window; its rules are sorted.
using Case = AuditCase;

class AccessibilityAuditTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(AccessibilityAuditTest, FindsWhatAScreenReaderOrKeyboardUserWouldMeet)
{
    const Case &c = GetParam();
    const std::unique_ptr<QObject> object = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        import Quillmark
        Window {
            width: 300; height: 300; color: "black"
            component TextButton: AbstractButton {
                id: button
                focusPolicy: Qt.TabFocus
                contentItem: PlainLabel { text: button.text; color: "white"; Accessible.ignored: true }
            }
            Column { spacing: 4
                %1
            }
        })").arg(QString::fromUtf8(c.content)));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    QStringList rules;
    QStringList texts;
    for (const AccessibilityFault &fault : auditAccessibility(*window)) {
        rules += fault.rule;
        texts += fault.text();
    }
    rules.sort();
    EXPECT_EQ(rules, c.rules) << texts.join(u'\n').toStdString();
}

const Case cases[] = {
    {"Clean",
     R"(PlainLabel { text: "Focused, 2 minutes"; color: "white" }
        PlainLabel { text: "2m"; color: "white"; Accessible.ignored: true }
        TextButton { text: "Done"; FocusRing {} }
        TextField { Accessible.name: "Custom minutes" })",
     {}},
    {"BareTextIsNotHeard", R"(Text { text: "drift"; textFormat: Text.PlainText; color: "white" })", {"not heard"}},
    {"TextHiddenOrScrolledAwayDoesNotCount",
     R"(Text { text: "hidden"; textFormat: Text.PlainText; visible: false }
        Item { width: 100; height: 20; clip: true
            Text { y: 40; text: "away"; textFormat: Text.PlainText; color: "white" } })",
     {}},
    {"UnnamedButton", R"(TextButton { width: 20; height: 20; FocusRing {} })", {"no name"}},
    {"RawIdNames",
     R"(TextButton { text: "#4CD676"; FocusRing {} }
        TextButton { text: "chart.line.uptrend.xyaxis"; FocusRing {} })",
     {"raw name", "raw name"}},
    {"SameNameSideBySide",
     R"(TextButton { text: "Log it"; FocusRing {} }
        TextButton { text: "Log it"; FocusRing {} }
        TextButton { text: "Log it"; Accessibility.name: "Log it, Reading"; FocusRing {} })",
     {"same name"}},
    {"MouseAreaButtonTabNeverReaches",
     R"(Item { width: 24; height: 24; Accessible.role: Accessible.Button; Accessible.name: "Close"
            MouseArea { anchors.fill: parent } })",
     {"dead action", "not reached"}},
    {"FocusThatDrawsNothing", R"(TextButton { text: "End session" })", {"focus not shown"}},
    // Qt offers Press on an item heard as a button and does nothing on it, unless QML answers it
    {"ActionNothingAnswers",
     R"(Item { width: 24; height: 24; activeFocusOnTab: true; Accessible.role: Accessible.Button
            Accessible.name: "Close"; FocusRing {} }
        Item { width: 24; height: 24; activeFocusOnTab: true; Accessible.role: Accessible.Button
            Accessible.name: "Open"; Accessible.onPressAction: forceActiveFocus(); FocusRing {} })",
     {"dead action"}},
    // on a check box that is not a control Qt's toggle writes `checked`, and no click is heard
    {"ToggleThatOnlyWritesChecked",
     R"(Item { property bool checked; width: 24; height: 24; activeFocusOnTab: true
            Accessible.role: Accessible.CheckBox; Accessible.name: "Remind me"; Accessible.checkable: true
            Accessible.checked: checked; FocusRing {} })",
     {"dead action"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, AccessibilityAuditTest, ::testing::ValuesIn(cases), auditCaseName);

} // namespace
} // namespace quillmark::screens
