#include "App/Ship/CargoFooter.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

TEST(CargoFooterTest, FirstRuleThatHoldsGivesTheText)
{
    const QString summary = QStringLiteral("Deep work · 42 coins · 42m focused of 55m");
    struct Case { CargoFooterState state; const char *text; };
    for (const Case &c : {
             Case{{summary, true, true, true}, "Deep work · 42 coins · 42m focused of 55m"},
             Case{{std::nullopt, true, true, true}, "Gold windows show focus quality · select a cube"},
             Case{{std::nullopt, false, true, false}, "Your session is filling its first cube."},
             Case{{std::nullopt, false, false, true}, "A little focus. Your first cargo."},
             Case{{std::nullopt, false, false, false}, "No sessions shipped on this day."},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cargoFooterText(c.state), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace quillmark
