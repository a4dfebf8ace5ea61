#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Theme/Typography.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QColor>
#include <QFont>

#include <gtest/gtest.h>

using namespace quillmark;

// Views name colours, fonts and durations through the two singletons; they must reach QML as the
// same values C++ uses.
TEST(ThemeTest, SingletonsGiveQmlThePaletteFontsAndFormatters)
{
    auto object = testsupport::createQml(QStringLiteral(
        "import QtQuick\nimport Quillmark\n"
        "QtObject {\n"
        "  property color drift: Theme.drift\n"
        "  property color goal: Theme.goalColor(\"#3b9ef5\")\n"
        "  property font headline: Theme.headline\n"
        "  property int goals: Theme.goalPalette.length\n"
        "  property string clock: DurationTexts.clock(-75)\n"
        "  property string compact: DurationTexts.compactDuration(3725)\n"
        "}"));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->property("drift").value<QColor>(), Palette::drift);
    EXPECT_EQ(object->property("goal").value<QColor>(), QColor(59, 158, 245));
    EXPECT_EQ(object->property("headline").value<QFont>(), Typography::headline());
    EXPECT_EQ(object->property("goals").toInt(), 8);
    EXPECT_EQ(object->property("clock").toString(), QStringLiteral("+1:15"));
    EXPECT_EQ(object->property("compact").toString(), QStringLiteral("1h 02m"));
}
