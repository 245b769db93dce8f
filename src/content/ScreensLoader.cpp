/*
 * Turns a parsed screens.json into a ScreensContent, checking values as they are read. LoadScreens
 * walks the root's members; its canvases go through ReadCanvas, which hands their trees to the
 * recursive ReadElement, and the menu's templates go through the same ReadElement, so an element
 * is written alike in both places. Colour names are looked up in the palette during the read, so
 * the result holds colours and not names. The reference size has to be read before the canvases,
 * because ReadCanvas copies it into those that keep it. The functions share only constants: the
 * limits and the name tables.
 */
#include "content/ScreensLoader.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "content/Values.h"

namespace content {

namespace {

// Bounds sizes and spacings from above and positions on both sides, so a position may run from
// -10000 to 10000.
constexpr float kMaxPixels = 10000.0f;
constexpr int kMaxFontSize = 1000;
constexpr int kMaxSortingOrder = 1000;
constexpr float kMaxSeconds = 600.0f;

// Names in the order of their enums, so that a name's index is its value.
const std::vector<std::string> kKindNames{"panel", "image", "text", "button", "bar"};
// Row by row from the top, so "middleCenter" is index 4. The order has to stay that of
// engine::Alignment: a name moved or inserted here alone would still load, but as another
// alignment.
const std::vector<std::string> kAlignmentNames{"upperLeft",  "upperCenter",  "upperRight",
                                               "middleLeft", "middleCenter", "middleRight",
                                               "lowerLeft",  "lowerCenter",  "lowerRight"};
// Has to follow engine::ShapeKind in the same way, since ReadEnum casts the index.
const std::vector<std::string> kShapeNames{"circle", "rectangle", "roundedRectangle", "polygon", "line", "arrow", "ring"};

// OneOf yields one of `names`, so the search finds it and its distance from the start is the
// enum's value: "button" is at index 3 of kKindNames, which is ElementKind::Button. The table and
// the enum must therefore change together.
template <class Enum>
Enum ReadEnum(const Node& node, const std::vector<std::string>& names) {
    const std::string name = node.OneOf(names);
    return static_cast<Enum>(std::find(names.begin(), names.end(), name) - names.begin());
}

/// The members an element of `kind` may have: those of every element, and its kind's own.
std::vector<std::string_view> MembersOf(ElementKind kind) {
    // These views point at string literals, so the returned list stays valid after the function
    // ends.
    std::vector<std::string_view> members{"name", "kind", "rect", "active", "children"};
    switch (kind) {
        // A panel draws nothing of its own, so a "color" on it is refused as an unknown member.
        case ElementKind::Panel: break;
        case ElementKind::Image: members.insert(members.end(), {"color", "sprite", "takesPointer"}); break;
        case ElementKind::Text: members.insert(members.end(), {"text", "fontSize", "color", "alignment"}); break;
        case ElementKind::Button: members.insert(members.end(), {"color", "caption", "fontSize", "captionColor"}); break;
        case ElementKind::Bar: members.insert(members.end(), {"color", "fillColor"}); break;
    }
    return members;
}

/// A rectangle; without `sized` it has no size (its owner gives it one).
engine::RectTransformDef ReadRect(const Node& node, bool sized) {
    engine::RectTransformDef rect;
    // Only a sized rectangle may be written as the string "fill"; for an unsized one the string
    // falls through to the object check below and is refused there.
    if (sized && node.IsString()) {
        if (node.String() != "fill") node.Fail("\"fill\" or a rectangle object");
        // Anchors at the parent's opposite corners with nothing added to the size give exactly the
        // parent's area. The pivot and position keep their defaults.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return rect;
    }
    if (!node.IsObject())
        node.Fail(sized ? "\"fill\" or a rectangle {\"anchor\", \"pivot\", \"position\", \"size\"}"
                        : "a rectangle {\"anchor\", \"pivot\", \"position\"}");
    std::vector<std::string_view> members{"anchor", "anchorMin", "anchorMax", "pivot", "position"};
    // An unsized rectangle that still gives a "size" is refused by OnlyMembers, not silently
    // ignored.
    if (sized) members.push_back("size");
    node.OnlyMembers(members, sized ? "a rectangle" : "a rectangle whose size follows from its content");

    if (auto anchor = node.Find("anchor")) {
        // The single point and the pair of corners exclude each other, so neither can quietly
        // override the other. The failure is reported at the corner that is too many.
        for (const char* corner : {"anchorMin", "anchorMax"})
            if (auto spread = node.Find(corner)) spread->Fail("either \"anchor\" (one point) or \"anchorMin\" and \"anchorMax\"");
        // Both corners get the same value, so the exact comparison of the anchors further down
        // holds on both axes.
        rect.anchorMin = rect.anchorMax = ReadVector2(*anchor, 0, 1);
    } else {
        // This message is for a rectangle without any anchor. When just one corner is given, the
        // lookups below refuse the missing one by its own name.
        if (!node.Has("anchorMin") && !node.Has("anchorMax")) node.Fail("a member \"anchor\" (or \"anchorMin\" and \"anchorMax\")");
        rect.anchorMin = ReadVector2(node["anchorMin"], 0, 1);
        const Node max = node["anchorMax"];
        rect.anchorMax = ReadVector2(max, 0, 1);
        // Equal anchors pass, as they mean a fixed size on that axis; only a reversed pair is
        // refused.
        if (rect.anchorMax.x < rect.anchorMin.x || rect.anchorMax.y < rect.anchorMin.y)
            max.Fail("an anchorMax at least anchorMin on both axes");
    }
    if (auto pivot = node.Find("pivot")) rect.pivot = ReadVector2(*pivot, 0, 1);
    if (auto position = node.Find("position")) rect.anchoredPosition = ReadVector2(*position, -kMaxPixels, kMaxPixels);
    if (sized) {
        // Stretched anchors make the size an addition to the anchored area, which may be negative;
        // where the anchors meet it is the element's own size.
        const Node size = node["size"];
        rect.sizeDelta = ReadVector2(size, -kMaxPixels, kMaxPixels);
        // Each axis is judged by itself. With anchorMin [0, 0], anchorMax [1, 0] and size [-20,
        // 50], x is stretched, so -20 makes the element 20 narrower than its parent, while y meets
        // at 0 and its 50 is a height; -50 there would be refused.
        if ((rect.anchorMin.x == rect.anchorMax.x && rect.sizeDelta.x < 0) ||
            (rect.anchorMin.y == rect.anchorMax.y && rect.sizeDelta.y < 0))
            size.Fail("a size of at least 0 along an axis whose anchors meet");
    }
    return rect;
}

/// A text's look, its text under `textKey` and its colour (white when left out) under `colorKey`.
TextDef ReadText(const Node& node, std::string_view textKey, std::string_view colorKey, const Palette& palette) {
    TextDef text;
    text.text = node.StringOr(textKey, "");
    // The font size has no fallback here: a button must give one even when its caption is left
    // out. The alignment is not read, so a caption keeps TextDef's MiddleCenter.
    text.fontSize = node["fontSize"].Int(1, kMaxFontSize);
    if (auto color = node.Find(colorKey)) text.color = ReadColorName(*color, palette);
    return text;
}

// Reads one element and, by calling itself, everything below it. Members that belong to another
// kind are refused, and the matching fields of ElementDef keep their defaults, so a reader of the
// result should look at `kind` first.
ElementDef ReadElement(const Node& node, const Palette& palette) {
    ElementDef element;
    element.path = node.path();
    // The kind comes first because it decides which members the next check allows.
    element.kind = ReadEnum<ElementKind>(node["kind"], kKindNames);
    node.OnlyMembers(MembersOf(element.kind), fmt::format("a {} element", ElementKindName(element.kind)));
    element.name = node["name"].String(false);
    element.rect = ReadRect(node["rect"], true);
    element.active = node.BoolOr("active", true);
    switch (element.kind) {
        case ElementKind::Panel: break;
        case ElementKind::Image:
            element.color = ReadColorName(node["color"], palette);
            element.sprite = node.StringOr("sprite", "");
            element.takesPointer = node.BoolOr("takesPointer", true);
            break;
        case ElementKind::Text:
            element.text = ReadText(node, "text", "color", palette);
            // Read here and not in ReadText, because MembersOf allows "alignment" for a text but
            // not for a button.
            if (auto alignment = node.Find("alignment"))
                element.text.alignment = ReadEnum<engine::Alignment>(*alignment, kAlignmentNames);
            break;
        case ElementKind::Button:
            element.color = ReadColorName(node["color"], palette);
            element.text = ReadText(node, "caption", "captionColor", palette);
            break;
        case ElementKind::Bar:
            element.color = ReadColorName(node["color"], palette);
            element.fillColor = ReadColorName(node["fillColor"], palette);
            break;
    }
    // Every kind may have children, not just a panel. They are appended in file order, which is
    // also their drawing order.
    if (auto children = node.Find("children"))
        for (const Node& child : children->Items()) element.children.push_back(ReadElement(child, palette));
    return element;
}

// Reads an object whose member names are the sprites' names and whose values describe their
// shapes.
std::vector<SpriteDef> ReadSprites(const Node& node) {
    std::vector<SpriteDef> sprites;
    for (const auto& [name, sprite] : node.Members()) {
        // An empty sprite name on an element already stands for the plain rectangle, so it cannot
        // name a shape too.
        if (name.empty()) sprite.Fail("a sprite with a name");
        sprite.OnlyMembers({"shape", "cornerRadius", "sides", "thickness"}, "a sprite");
        SpriteDef def{name, {}};
        // Only the shape is required. The measures below fall back to ShapeDef's own defaults and
        // are range-checked whatever the shape, so "sides": 2 is refused even on a circle.
        def.shape.kind = ReadEnum<engine::ShapeKind>(sprite["shape"], kShapeNames);
        def.shape.cornerRadius = sprite.FloatOr("cornerRadius", def.shape.cornerRadius, 0, kMaxPixels);
        def.shape.sides = sprite.IntOr("sides", def.shape.sides, 3, 64);
        def.shape.thickness = sprite.FloatOr("thickness", def.shape.thickness, 0, kMaxPixels);
        sprites.push_back(std::move(def));
    }
    return sprites;
}

/// A canvas; `withElements` for one that holds a tree of elements.
CanvasDef ReadCanvas(const Node& node, const Palette& palette, engine::Vector2 reference, bool withElements) {
    // "elements" is allowed only on a canvas that holds a tree, and is then required below. The
    // canvases of the dice bar and the coin counter are read without it.
    std::vector<std::string_view> members{"name", "sortingOrder", "keepsReference", "sprites", "safeArea"};
    if (withElements) members.push_back("elements");
    node.OnlyMembers(members, "a canvas");
    CanvasDef canvas;
    canvas.path = node.path();
    canvas.name = node["name"].String(false);
    canvas.sortingOrder = node.IntOr("sortingOrder", 0, -kMaxSortingOrder, kMaxSortingOrder);
    // Left unset, the optional tells the canvas's user that no resolution is kept. With a
    // reference of [540, 960] and "keepsReference": true the canvas carries 540 by 960.
    if (node.BoolOr("keepsReference", false)) canvas.reference = reference;
    if (auto sprites = node.Find("sprites")) canvas.sprites = ReadSprites(*sprites);
    // The presence of the member is the switch: "safeArea": {} turns the safe area on with
    // SafeAreaDef's defaults, while leaving it out keeps the optional empty.
    if (auto safe = node.Find("safeArea")) {
        safe->OnlyMembers({"conformX", "conformY", "adjustCanvasScaler", "logging"}, "a safe area");
        SafeAreaDef def;
        def.conformX = safe->BoolOr("conformX", def.conformX);
        def.conformY = safe->BoolOr("conformY", def.conformY);
        def.adjustCanvasScaler = safe->BoolOr("adjustCanvasScaler", def.adjustCanvasScaler);
        def.logging = safe->BoolOr("logging", def.logging);
        canvas.safeArea = def;
    }
    if (withElements)
        for (const Node& element : node["elements"].Items()) canvas.elements.push_back(ReadElement(element, palette));
    return canvas;
}

// Everything but "numberColor" is required, so the size and font size preset in WaveMarkerDef do
// not stand in for values missing from the file.
WaveMarkerDef ReadWaveMarker(const Node& node, const Palette& palette) {
    node.OnlyMembers({"size", "color", "reachedColor", "fontSize", "numberColor"}, "the wave marker");
    WaveMarkerDef marker;
    marker.size = ReadVector2(node["size"], 1, kMaxPixels);
    marker.color = ReadColorName(node["color"], palette);
    marker.reachedColor = ReadColorName(node["reachedColor"], palette);
    marker.fontSize = node["fontSize"].Int(1, kMaxFontSize);
    if (auto color = node.Find("numberColor")) marker.numberColor = ReadColorName(*color, palette);
    return marker;
}

// All members are required. The bar's rectangle is read unsized, so it accepts neither "size" nor
// "fill".
DiceBarLayout ReadDiceBar(const Node& node, const Palette& palette, engine::Vector2 reference) {
    node.OnlyMembers(
        {"canvas", "rect", "dieSize", "spacing", "fontSize", "color", "cooldownColor", "valueColor", "lockColor"},
        "the dice bar");
    DiceBarLayout bar;
    bar.canvas = ReadCanvas(node["canvas"], palette, reference, false);
    bar.bar = ReadRect(node["rect"], false);
    bar.dieSize = ReadVector2(node["dieSize"], 1, kMaxPixels);
    bar.spacing = node["spacing"].Float(0, kMaxPixels);
    bar.fontSize = node["fontSize"].Int(1, kMaxFontSize);
    bar.color = ReadColorName(node["color"], palette);
    bar.cooldownColor = ReadColorName(node["cooldownColor"], palette);
    bar.valueColor = ReadColorName(node["valueColor"], palette);
    bar.lockColor = ReadColorName(node["lockColor"], palette);
    return bar;
}

// Unlike the dice bar's, this rectangle is sized: it needs a "size" or may be "fill".
CoinCounterLayout ReadCoinCounter(const Node& node, const Palette& palette, engine::Vector2 reference) {
    node.OnlyMembers({"canvas", "rect", "fontSize", "iconSize", "pictureSize", "color"}, "the coin counter");
    CoinCounterLayout counter;
    counter.canvas = ReadCanvas(node["canvas"], palette, reference, false);
    counter.rect = ReadRect(node["rect"], true);
    counter.fontSize = node["fontSize"].Int(1, kMaxFontSize);
    counter.iconSize = ReadVector2(node["iconSize"], 1, kMaxPixels);
    counter.pictureSize = ReadVector2(node["pictureSize"], 1, kMaxPixels);
    counter.color = ReadColorName(node["color"], palette);
    return counter;
}

MenuPageDef ReadMenuPage(const Node& node) {
    node.OnlyMembers({"element", "title", "icon"}, "a menu page");
    // The values fill MenuPageDef by position: element, title, icon. All three are strings, so
    // reordering the struct's fields would still compile and mix them up.
    return {node["element"].String(false), node["title"].String(false), node.StringOr("icon", "")};
}

/// A template: a panel element, made again for each copy.
ElementDef ReadTemplate(const Node& node, const Palette& palette) {
    ElementDef element = ReadElement(node, palette);
    // The whole element is read before its kind is judged, so a mistake inside the template is
    // reported ahead of a wrong kind.
    if (element.kind != ElementKind::Panel) node["kind"].Fail("a panel (a template is copied as a whole)");
    return element;
}

MenuLayout ReadMenu(const Node& node, const Palette& palette) {
    node.OnlyMembers({"pages", "tabTemplate", "tabWidth", "selectedTabWidth", "tabColor", "selectedTabColor",
                      "dieShopSlot", "slotSpacing", "deckCard", "deckColumns", "deckSpacing"},
                     "the menu");
    MenuLayout menu;
    menu.path = node.path();
    for (const Node& page : node["pages"].Items(1)) menu.pages.push_back(ReadMenuPage(page));
    menu.tabTemplate = ReadTemplate(node["tabTemplate"], palette);
    // Widths of tabs are shares of the row and not pixels, hence limits of their own; the lower
    // one keeps a share above zero. The two widths are not compared with each other.
    menu.tabWidth = node["tabWidth"].Float(0.01f, 100.0f);
    menu.selectedTabWidth = node["selectedTabWidth"].Float(0.01f, 100.0f);
    menu.tabColor = ReadColorName(node["tabColor"], palette);
    menu.selectedTabColor = ReadColorName(node["selectedTabColor"], palette);
    menu.dieShopSlot = ReadTemplate(node["dieShopSlot"], palette);
    menu.slotSpacing = node["slotSpacing"].Float(0, kMaxPixels);
    menu.deckCard = ReadTemplate(node["deckCard"], palette);
    // At least one column, so that a row of the deck view can hold a card.
    menu.deckColumns = node["deckColumns"].Int(1, 16);
    menu.deckSpacing = ReadVector2(node["deckSpacing"], 0, kMaxPixels);
    return menu;
}

}  // namespace

// The reverse of ReadEnum for kinds. The pointer leads into kKindNames, so it stays valid while
// that table lives and is not the caller's to free. The index is not checked: `kind` must be one
// of the enumerators.
const char* ElementKindName(ElementKind kind) { return kKindNames[static_cast<size_t>(kind)].c_str(); }

ScreensContent LoadScreens(const Node& root, const Palette& palette) {
    root.OnlyMembers({"description", "reference", "screens", "waveMarker", "waveBannerSeconds", "start", "tutorial",
                      "menuTutorial", "adverts", "menu", "diceBar", "coinCounter", "loading", "finger"},
                     "a screens file");
    ScreensContent screens;
    screens.file = root.file();
    // Must precede the canvases, which receive this value. At least 1 on both axes, so it can
    // serve as a divisor when a canvas is scaled.
    screens.reference = ReadVector2(root["reference"], 1, kMaxPixels);
    screens.screens = ReadCanvas(root["screens"], palette, screens.reference, true);
    screens.waveMarker = ReadWaveMarker(root["waveMarker"], palette);
    screens.waveBannerSeconds = root["waveBannerSeconds"].Float(0, kMaxSeconds);
    screens.start = ReadCanvas(root["start"], palette, screens.reference, true);
    screens.tutorial = ReadCanvas(root["tutorial"], palette, screens.reference, true);
    screens.menuTutorial = ReadCanvas(root["menuTutorial"], palette, screens.reference, true);
    screens.adverts = ReadCanvas(root["adverts"], palette, screens.reference, true);
    screens.menu = ReadMenu(root["menu"], palette);
    screens.diceBar = ReadDiceBar(root["diceBar"], palette, screens.reference);
    screens.coinCounter = ReadCoinCounter(root["coinCounter"], palette, screens.reference);
    // These two may be left out and then stay empty; one that is present is checked as strictly as
    // the other canvases and needs its "elements".
    if (auto loading = root.Find("loading")) screens.loading = ReadCanvas(*loading, palette, screens.reference, true);
    if (auto finger = root.Find("finger")) screens.finger = ReadCanvas(*finger, palette, screens.reference, true);
    return screens;
}

ScreensContent LoadScreens(const std::filesystem::path& folder, const Palette& palette) {
    return LoadScreens(Node::LoadFile(folder / "screens.json"), palette);
}

}  // namespace content
