#pragma once
// PaletteLoader: the game's named colours (content/palette.json), the one place every look takes
// its colours from.
//
//   {"description": "...",
//    "colors": {"panel": [0.07, 0.09, 0.16, 0.88], "go": [0.2, 0.66, 0.3, 1], ...,
//               "grass": [0.22, 0.36, 0.24, 1], "coin": [1, 0.84, 0.1, 1], ...}}
//
// A colour is [r, g, b] or [r, g, b, a], each from 0 to 1. Layouts name their colours
// ("color": "panel", see ScreensLoader.h) and the world's looks read the fixed names of
// WorldColors, which the palette must hold. Refused with a ContentError naming the file, the JSON
// path and the reason: a colour that is not 3 or 4 numbers from 0 to 1, an empty name, a missing
// world colour, and any member the reader does not know. A layout that names a colour the palette
// lacks is refused where the name is written (ReadColorName).
//
// The palette is a file of its own rather than a section of screens.json because it is not only
// the interface's: the ground, the dice, the card spots, the coins and the units' and cards'
// templates read it too, and their loaders and builders then depend on the colours alone, not on
// the screens' layouts. One colour changed here changes every look that names it.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "content/Json.h"
#include "engine/core/Math.h"

namespace content {

/// The colours of the world's looks, each under its own name in the palette.
struct WorldColors {
    /// The ground: the walkable field, the darker margin round it and the lane between the bases.
    engine::Color grass, grassEdge, lane;
    /// A world coin in flight.
    engine::Color coin;
    /// A world die's dark edge and its value.
    engine::Color dieEdge, dieValue;
    /// A card spot's constraint label, and the rim and inside of an empty spot.
    engine::Color spotLabel, emptySlotRim, emptySlotInside;
    /// A unit's outline and its health bar (back and fill).
    engine::Color unitOutline, healthBarBack, healthFill;
    /// The world health bar's fill at half and at no health (it is `healthFill` when full).
    engine::Color healthHalf, healthEmpty;
    /// A card's frame and its label.
    engine::Color cardFrame, cardLabel;
    /// A card while a held die fits it, while it does not, and the flash of a refused die.
    engine::Color cardFits, cardDimmed, cardRefused;
};

struct Palette {
    /// Every colour, by name.
    std::map<std::string, engine::Color, std::less<>> colors;
    WorldColors world;
};

Palette LoadPalette(const Node& root);
/// Reads `folder`/palette.json.
Palette LoadPalette(const std::filesystem::path& folder);

/// The colour that the string at `node` names; fails there when the palette has no such colour.
engine::Color ReadColorName(const Node& node, const Palette& palette);

}  // namespace content
