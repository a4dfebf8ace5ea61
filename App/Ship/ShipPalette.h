#pragma once

#include "App/Shared/Theme/Palette.h"

#include <QColor>

namespace quillmark {

/** The colours of the cargo picture, opaque sRGB. Every view draws the ship with `standard`;
    `gold` lights the cargo windows and the coin figures. */
struct ShipPalette
{
    QColor sea; // sea body and wave fills
    QColor seaLight; // horizon, wave crests, near swell
    QColor foam; // stars, foam lines and streaks
    QColor hull; // hull body, bulwark band
    QColor hullShade; // shadows, seams, the underwater shade
    QColor hullDeck; // deck strakes, porthole rims
    QColor plank; // highlights on wood
    QColor rail; // rails, mast, yard, bowsprit, window frames, rigging
    QColor house; // deck house, crow's nest
    QColor houseLight; // deck-house roof
    QColor porthole; // portholes and house windows
    QColor name; // the painted ship name
    QColor sail;
    QColor sailLight; // lamp glow
    QColor cargoFront;
    QColor cargoFrontLit; // front of the cube under the pointer
    QColor cargoTop;
    QColor cargoTopLit;
    QColor cargoEdge; // cube outlines and slats
    QColor cargoWindow; // unlit part of a cube window

    static const ShipPalette standard;
    static constexpr QColor gold = Palette::cargoGold;

    bool operator==(const ShipPalette &) const = default;
};

inline constexpr ShipPalette ShipPalette::standard{
    .sea{0x0F, 0x1A, 0x22},
    .seaLight{0x27, 0x40, 0x4F},
    .foam{0xB7, 0xD2, 0xE2},
    .hull{0x6B, 0x4A, 0x2E},
    .hullShade{0x3A, 0x24, 0x15},
    .hullDeck{0x8A, 0x60, 0x39},
    .plank{0xA5, 0x75, 0x4A},
    .rail{0xB0, 0x83, 0x4F},
    .house{0x7A, 0x55, 0x35},
    .houseLight{0x99, 0x6C, 0x42},
    .porthole{0x1E, 0x13, 0x09},
    .name{0xD8, 0xB9, 0x8C},
    .sail{0x9A, 0x87, 0x68},
    .sailLight{0xB3, 0xA0, 0x83},
    .cargoFront{0x3B, 0x9A, 0x64},
    .cargoFrontLit{0x4D, 0xBE, 0x7B},
    .cargoTop{0x57, 0xC7, 0x7E},
    .cargoTopLit{0x72, 0xE1, 0x98},
    .cargoEdge{0x14, 0x24, 0x1A},
    .cargoWindow{0x1C, 0x2A, 0x20},
};

} // namespace quillmark
