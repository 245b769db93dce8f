/*
 * Loads the named colours into a map, then copies the fixed set that the world's looks need into
 * the fields of WorldColors. The table kWorldColors drives that copy, so LoadPalette needs no code
 * per colour. ReadColorName is a later step: it resolves a name written at some node against a
 * palette that is already loaded.
 */
#include "content/PaletteLoader.h"

#include <fmt/format.h>

#include "content/Values.h"

namespace content {

namespace {

/// Where each world colour is read from: its name in the palette.
struct WorldColorName {
    const char* name;
    // A pointer to member: it says which field of a WorldColors to fill, without being tied to an
    // instance.
    engine::Color WorldColors::*field;
};

// A new WorldColors field needs a row here, or LoadPalette neither fills it nor demands it of the
// file.
constexpr WorldColorName kWorldColors[] = {
    {"grass", &WorldColors::grass},
    {"grassEdge", &WorldColors::grassEdge},
    {"lane", &WorldColors::lane},
    {"coin", &WorldColors::coin},
    {"dieEdge", &WorldColors::dieEdge},
    {"dieValue", &WorldColors::dieValue},
    {"spotLabel", &WorldColors::spotLabel},
    {"emptySlotRim", &WorldColors::emptySlotRim},
    {"emptySlotInside", &WorldColors::emptySlotInside},
    {"unitOutline", &WorldColors::unitOutline},
    {"healthBarBack", &WorldColors::healthBarBack},
    {"healthFill", &WorldColors::healthFill},
    {"healthHalf", &WorldColors::healthHalf},
    {"healthEmpty", &WorldColors::healthEmpty},
    {"cardFrame", &WorldColors::cardFrame},
    {"cardLabel", &WorldColors::cardLabel},
    {"cardFits", &WorldColors::cardFits},
    {"cardDimmed", &WorldColors::cardDimmed},
    {"cardRefused", &WorldColors::cardRefused},
};

}  // namespace

Palette LoadPalette(const Node& root) {
    root.OnlyMembers({"description", "colors"}, "a palette file");
    Palette palette;
    const Node colors = root["colors"];
    for (const auto& [name, color] : colors.Members()) {
        if (name.empty()) color.Fail("a colour with a name");
        palette.colors.emplace(name, ReadColor(color));
    }
    // Runs once the map is full, so the order of colours in the file does not matter. For "grass"
    // it finds the entry and writes it to world.grass; a missing name fails at "/colors".
    for (const WorldColorName& world : kWorldColors) {
        auto it = palette.colors.find(world.name);
        if (it == palette.colors.end())
            colors.Fail(fmt::format("a colour named \"{}\" (the world's looks read it)", world.name));
        palette.world.*world.field = it->second;
    }
    return palette;
}

Palette LoadPalette(const std::filesystem::path& folder) { return LoadPalette(Node::LoadFile(folder / "palette.json")); }

engine::Color ReadColorName(const Node& node, const Palette& palette) {
    if (!node.IsString()) node.Fail("the name of a colour of palette.json");
    const std::string name = node.String(false);
    auto it = palette.colors.find(name);
    if (it == palette.colors.end()) node.Fail(fmt::format("the name of a colour of palette.json (\"{}\" is not one)", name));
    return it->second;
}

}  // namespace content
