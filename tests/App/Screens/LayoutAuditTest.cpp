#include "tests/Screens/LayoutAudit.h"

#include "tests/App/Screens/AuditCase.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmark::screens {
namespace {

// Each case's content goes in a 300 × 200 window with a 260 × 160 card at (20, 20); its rules are
// in the audit's order.
using Case = AuditCase;

class LayoutAuditTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(LayoutAuditTest, FindsWhatAUserWouldSee)
{
    const Case &c = GetParam();
    const std::unique_ptr<QObject> object = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        Window {
            width: 300; height: 200; color: "black"
            Rectangle {
                id: card
                objectName: "card"
                x: 20; y: 20; width: 260; height: 160
                color: "#222"; radius: 8
                %1
            }
        })").arg(QString::fromUtf8(c.content)));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    QStringList rules;
    QStringList texts;
    for (const LayoutFault &fault : auditLayout(*window)) {
        rules += fault.rule;
        texts += fault.text();
    }
    EXPECT_EQ(rules, c.rules) << texts.join(u'\n').toStdString();
}

const Case cases[] = {
    {"CleanColumn",
     R"(Column { x: 10; y: 10; spacing: 0
            Text { text: "Allowed apps & sites"; color: "white" }
            Text { text: "3 selected"; color: "white" }
            Button { text: "Start" } })",
     {}},
    {"TextsOnTopOfEachOther",
     R"(Text { x: 10; y: 10; text: "Allowed apps & sites"; color: "white" }
        Text { x: 30; y: 14; text: "3 selected"; color: "white" })",
     {"overlap"}},
    {"HiddenOrTransparentTextsDoNotCount",
     R"(Text { x: 10; y: 10; text: "Allowed apps & sites"; color: "white" }
        Text { x: 30; y: 14; text: "hidden"; color: "white"; visible: false }
        Text { x: 30; y: 14; text: "faded"; color: "white"; opacity: 0 })",
     {}},
    {"TextPastItsCard",
     R"(Text { x: 200; y: 10; text: "Connect this browser"; color: "white" })",
     {"outside card"}},
    {"ButtonStraddlingTheCardsBottom",
     R"(Button { x: 10; y: 140; height: 32; text: "Connect" })",
     {"outside card"}},
    {"ClippedAwayByTheCardsList",
     R"(ListView { anchors.fill: parent; anchors.margins: 10; clip: true; contentY: 60
            model: 20
            delegate: Text { required property int index; text: "Row " + index; color: "white"; height: 20 } })",
     {}},
    {"WindowTooShortForItsContent",
     R"(Text { parent: card.parent; x: 10; y: 190; text: "Footer"; color: "white" })",
     {"outside window"}},
    {"ElidedLabel",
     R"(Text { x: 10; y: 10; width: 40; elide: Text.ElideRight; text: "Allowed apps & sites"; color: "white" })",
     {"elided"}},
    {"ShortLabelWrapped",
     R"(Text { x: 10; y: 10; width: 60; wrapMode: Text.Wrap; text: "1 coin = 1 focused minute"; color: "white" })",
     {"wrapped"}},
    {"ParagraphWrapsAsProse",
     R"(Text { x: 10; y: 10; width: 240; wrapMode: Text.Wrap; color: "white"
            text: "Quillmark keeps what you focus on in a file on this computer; nothing leaves it." })",
     {}},
    {"ControlWithoutWidth",
     R"(Button { x: 10; y: 10; width: 0; text: "Custom" })",
     {"zero size"}},
    {"PopupIsALayerOfItsOwn",
     R"(Text { x: 10; y: 10; text: "Allowed apps & sites"; color: "white" }
        Popup { x: 0; y: 0; width: 200; height: 60; visible: true
            Text { text: "Most used"; color: "white" } })",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAuditTest, ::testing::ValuesIn(cases), auditCaseName);

} // namespace
} // namespace quillmark::screens
