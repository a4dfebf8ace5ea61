#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>

namespace quillmark {
namespace {

/** The symbol a chip or badge draws in place of an icon, or "" when it draws none. */
QString symbolShown(const char *type, const char *bundleId)
{
    auto window = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import Quillmark
        Window {
            width: 240; height: 60
            %1 { label: "Example"; bundleId: "%2"; removeLabel: "Remove Example" }
        })").arg(QString::fromLatin1(type), QString::fromLatin1(bundleId)));
    auto *quick = qobject_cast<QQuickWindow *>(window.get());
    if (!quick)
        return QStringLiteral("no window");
    testsupport::renderWindow(*quick);
    // the item tree, not QObject children: a type's inner items are not children of its user
    const std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
        if (item->objectName() == QLatin1String("ruleSymbol"))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child))
                return found;
        return nullptr;
    };
    QQuickItem *symbol = find(quick->contentItem());
    return symbol && symbol->isVisible() ? symbol->property("name").toString() : QString();
}

} // namespace

TEST(PlannerRuleIconTest, AnAppWithoutAnIconShowsTheAppSymbolAndAWebsiteTheGlobe)
{
    testsupport::testQmlEngine();
    for (const char *type : {"PlannerRuleChip", "PlannerSelectionBadge"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(symbolShown(type, "org.example.NotInstalled"), QStringLiteral("app"));
        EXPECT_EQ(symbolShown(type, ""), QStringLiteral("globe"));
    }
}

} // namespace quillmark
