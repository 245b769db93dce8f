#pragma once
// ScreensLoader: the interface layouts of the scenes (content/screens.json): the battle scene's
// screens, the wave markers of its progress display, the dice bar and the coin counter, the start
// scene's title screen and the tutorial's objects, with the canvas resolution they are laid out
// for. Colours are names of the palette (PaletteLoader.h).
//
//   {"description": "...",
//    "reference": [540, 960],
//    "screens": {"name": "ScreensCanvas", "sortingOrder": 8, "keepsReference": true, "elements": [
//      {"name": "GameUI", "kind": "panel", "rect": "fill", "active": false, "children": [
//        {"name": "homeButton", "kind": "button", "color": "navigate", "caption": "HOME", "fontSize": 28,
//         "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [16, -58], "size": [112, 56]}}, ...]},
//      ...]},
//    "waveMarker": {"size": [36, 36], "color": "marker", "reachedColor": "markerReached", "fontSize": 20,
//                   "numberColor": "white"},
//    "waveBannerSeconds": 1.5,
//    "start": {"name": "StartCanvas", "keepsReference": true, "elements": [...]},
//    "tutorial": {"name": "TutorialCanvas", "sortingOrder": 7, "sprites": {...}, "elements": [...]},
//    "menuTutorial": {"name": "MenuTutorialCanvas", "sortingOrder": 9,
//                     "sprites": {"tutorialMask": {"shape": "ring", "thickness": 7}, ...}, "elements": [...]},
//    "menu": {"pages": [{"element": "ShopPage", "title": "Shop", "icon": "shopIcon"}, ...],
//             "tabTemplate": {panel}, "tabWidth": 1, "selectedTabWidth": 1.6, "tabColor": "tab",
//             "selectedTabColor": "tabSelected", "dieShopSlot": {panel}, "slotSpacing": 6,
//             "deckCard": {panel}, "deckColumns": 4, "deckSpacing": [10, 14]},
//    "diceBar": {"canvas": {"name": "DiceCanvas", "sortingOrder": 5},
//                "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24]},
//                "dieSize": [88, 88], "spacing": 12, "fontSize": 44,
//                "color": "barDie", "cooldownColor": "cooldown", "valueColor": "dieValue", "lockColor": "lock"},
//    "coinCounter": {"canvas": {"name": "CoinCanvas", "sortingOrder": 10, "sprites": {"coin": {"shape": "circle"}}},
//                    "rect": {"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -56], "size": [180, 60]},
//                    "fontSize": 40, "iconSize": [48, 48], "pictureSize": [48, 48], "color": "coin"}}
//
// The menu's templates are panels the scene copies (one tab per page, one slot per die of the dice
// bar, one deck view card per catalogue card); the elements the game binds in them and in the menu
// screen are checked with the screens' (scenes/MenuSetup.h).
//
// A canvas: "name", "sortingOrder" (higher on top, default 0), "keepsReference" (scale the canvas
// so the whole reference stays on screen; default false: canvas pixels are screen pixels),
// "sprites" (the shapes its pictures' sprite names stand for, registered when the canvas is made:
// "safeArea" (the canvas's content lies on a panel that keeps to the screen's safe area: an object
// of the switches "conformX", "conformY", "adjustCanvasScaler" (default true) and "logging"
// (default false)),
// "shape" one of circle, rectangle, roundedRectangle, polygon, line, arrow, ring, with "cornerRadius",
// "sides" and "thickness" in canvas pixels) and, for the three canvases that hold a tree, "elements".
//
// An element: "name", "kind", "rect", optional "active" (default true; a hidden element is hidden
// once its children are made) and "children" (drawn over it, in file order), and by kind:
//   panel   a bare rectangle that holds others;
//   image   "color", optional "sprite" (default: the plain rectangle) and "takesPointer" (default
//           true: it takes the pointer and hides what lies under it);
//   text    "fontSize", optional "text", "color" (default white) and "alignment" (upperLeft ...
//           lowerRight, default middleCenter);
//   button  "color" of its picture, "fontSize" and optional "caption", "captionColor" (default
//           white); its caption is a child text named "Label" that lets the pointer through;
//   bar     "color" of its back, "fillColor" of the fill (a child "Fill") that grows from its left
//           end, starting empty; neither takes the pointer.
// A rect is "fill" (the whole parent) or {"anchor": [x, y]} (or "anchorMin" and "anchorMax"),
// "pivot" (default [0.5, 0.5]), "position" (default [0, 0]) and "size", as RectTransform reads
// them; the dice bar's rect has no size (its dice and spacing give it).
//
// Refused with a ContentError naming the file, the JSON path and the reason: a missing or mistyped
// value, a colour name the palette lacks, an unknown kind, alignment or shape, anchors outside 0 to
// 1 or with anchorMin above anchorMax, a negative size along an axis whose anchors meet, and any
// member the reader does not know. The elements the game binds by name are checked when the
// scene assets are made (scenes/SceneAssets.h): a screen whose builder finds no control of the
// name and kind it binds is refused there, before the game starts.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/Json.h"
#include "content/PaletteLoader.h"
#include "engine/core/Math.h"
#include "engine/render/Shape.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace content {

enum class ElementKind { Panel, Image, Text, Button, Bar };

/// The kind's name in screens.json ("button").
const char* ElementKindName(ElementKind kind);

/// A text's look: a text element's, or a button's caption.
struct TextDef {
    std::string text;
    int fontSize = 32;
    engine::Color color;
    engine::Alignment alignment = engine::Alignment::MiddleCenter;
};

/// One interface element and the elements over it.
struct ElementDef {
    std::string name;
    ElementKind kind = ElementKind::Panel;
    engine::RectTransformDef rect;
    /// The picture's colour: an image's, a button's, a bar's back.
    engine::Color color;
    /// A bar's fill.
    engine::Color fillColor;
    /// An image's sprite; empty draws the plain rectangle.
    std::string sprite;
    /// Whether an image takes the pointer.
    bool takesPointer = true;
    /// A text element's text, or a button's caption.
    TextDef text;
    bool active = true;
    std::vector<ElementDef> children;
    /// Where it is written in the file ("/screens/elements/0"), for checks made after loading.
    std::string path;
};

/// What a sprite name draws (engine/render/SpriteShapes.h).
struct SpriteDef {
    std::string name;
    engine::ShapeDef shape;
};

/// How a canvas's content keeps inside the screen's safe area (game/camera/SafeArea.h).
struct SafeAreaDef {
    bool conformX = true;
    bool conformY = true;
    bool adjustCanvasScaler = true;
    /// Logs every application.
    bool logging = false;
};

struct CanvasDef {
    std::string name;
    /// When set, the canvas's content lies on a panel that keeps to the safe area.
    std::optional<SafeAreaDef> safeArea;
    int sortingOrder = 0;
    /// The resolution the canvas keeps on screen, when it keeps one.
    std::optional<engine::Vector2> reference;
    std::vector<SpriteDef> sprites;
    /// Drawn in file order, the first under the others.
    std::vector<ElementDef> elements;
    std::string path;
};

/// One marker of the battle progress display; the scene makes one per wave.
struct WaveMarkerDef {
    engine::Vector2 size{36, 36};
    engine::Color color;
    /// Once the battle has reached the marker's wave.
    engine::Color reachedColor;
    /// The wave's number on the marker (white unless given).
    int fontSize = 20;
    engine::Color numberColor;
};

/// Where the dice bar sits on the battle screen and how its dice look.
struct DiceBarLayout {
    CanvasDef canvas;
    /// The bar's rectangle; its width follows from the dice and the spacing.
    engine::RectTransformDef bar;
    engine::Vector2 dieSize{88, 88};
    float spacing = 12.0f;
    int fontSize = 44;
    engine::Color color;
    engine::Color cooldownColor;
    /// The die's value, read on the white world die that rests over it.
    engine::Color valueColor;
    /// The padlock a locked die shows.
    engine::Color lockColor;
};

/// The coin counter on the battle screen: the balance with the coin's icon to its left.
struct CoinCounterLayout {
    CanvasDef canvas;
    engine::RectTransformDef rect;
    int fontSize = 40;
    engine::Vector2 iconSize{48, 48};
    /// A coin flying to the counter over the interface.
    engine::Vector2 pictureSize{48, 48};
    /// The icon's and the flying coin's.
    engine::Color color;
};

/// A page of the menu: the element it is (a child of the pages' holder, "MenuPagesManager") and
/// what its tab shows.
struct MenuPageDef {
    std::string element;
    std::string title;
    /// The tab's picture (a sprite name).
    std::string icon;
};

/// The menu's tabbed pages: the pages in tab order, the template each tab, dice shop slot and deck
/// view card is made from, and how those copies are laid out.
struct MenuLayout {
    std::vector<MenuPageDef> pages;
    /// A tab: a panel the tab bar's row lays out; its width share grows from `tabWidth` to
    /// `selectedTabWidth` while it is selected, and its picture turns from `tabColor` to `selectedTabColor`.
    ElementDef tabTemplate;
    float tabWidth = 1.0f;
    float selectedTabWidth = 1.5f;
    engine::Color tabColor;
    engine::Color selectedTabColor;
    /// One dice shop slot; the slots stand in a column, the first at the top, `slotSpacing` apart.
    ElementDef dieShopSlot;
    float slotSpacing = 8.0f;
    /// One card of the deck view; the cards fill rows of `deckColumns` from the top, `deckSpacing` apart.
    ElementDef deckCard;
    int deckColumns = 4;
    engine::Vector2 deckSpacing{10, 10};
    std::string path;
};

struct ScreensContent {
    /// The file the layouts were read from, for checks made after loading.
    std::string file;
    /// The canvas size the layouts are authored for.
    engine::Vector2 reference{540, 960};
    /// The battle scene's screens, by name; each screen's builder binds its controls.
    CanvasDef screens;
    WaveMarkerDef waveMarker;
    /// How long the wave banner stays.
    float waveBannerSeconds = 1.5f;
    /// The start scene's title screen, when it waits for the player.
    CanvasDef start;
    /// The opening battle's tutorial objects, over the battle's other interfaces but under the screens.
    CanvasDef tutorial;
    /// The menu tutorial's objects, over the screens (the menu among them).
    CanvasDef menuTutorial;
    /// What the local test advert network shows (the test advert with its close control, the
    /// banner strip), over everything else.
    CanvasDef adverts;
    MenuLayout menu;
    DiceBarLayout diceBar;
    CoinCounterLayout coinCounter;
    /// The battle's loading screen, shown while the camera fits the battlefield ("LoadingScreen"),
    /// and the finger marker that flashes at each press ("FingerMarker"); each canvas may be left out.
    std::optional<CanvasDef> loading;
    std::optional<CanvasDef> finger;
};

ScreensContent LoadScreens(const Node& root, const Palette& palette);
/// Reads `folder`/screens.json.
ScreensContent LoadScreens(const std::filesystem::path& folder, const Palette& palette);

}  // namespace content
