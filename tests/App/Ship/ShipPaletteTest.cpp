#include "App/Ship/ShipPalette.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

TEST(ShipPaletteTest, StandardHoldsTheTwentyColoursAndGold)
{
    const ShipPalette &p = ShipPalette::standard;
    struct Case { const char *field; QColor colour; const char *hex; };
    for (const Case &c : {Case{"sea", p.sea, "#0f1a22"}, Case{"seaLight", p.seaLight, "#27404f"},
                          Case{"foam", p.foam, "#b7d2e2"}, Case{"hull", p.hull, "#6b4a2e"},
                          Case{"hullShade", p.hullShade, "#3a2415"}, Case{"hullDeck", p.hullDeck, "#8a6039"},
                          Case{"plank", p.plank, "#a5754a"}, Case{"rail", p.rail, "#b0834f"},
                          Case{"house", p.house, "#7a5535"}, Case{"houseLight", p.houseLight, "#996c42"},
                          Case{"porthole", p.porthole, "#1e1309"}, Case{"name", p.name, "#d8b98c"},
                          Case{"sail", p.sail, "#9a8768"}, Case{"sailLight", p.sailLight, "#b3a083"},
                          Case{"cargoFront", p.cargoFront, "#3b9a64"}, Case{"cargoFrontLit", p.cargoFrontLit, "#4dbe7b"},
                          Case{"cargoTop", p.cargoTop, "#57c77e"}, Case{"cargoTopLit", p.cargoTopLit, "#72e198"},
                          Case{"cargoEdge", p.cargoEdge, "#14241a"}, Case{"cargoWindow", p.cargoWindow, "#1c2a20"},
                          Case{"gold", ShipPalette::gold, "#e9be67"}}) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.colour.name(), QString::fromLatin1(c.hex));
        EXPECT_EQ(c.colour.alpha(), 255);
    }
}

} // namespace
} // namespace quillmark
