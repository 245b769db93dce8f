// The palette and the interface layouts: the shipped files load, and a bad one is refused at
// start-up with the file, the JSON path and the reason, whether the loader finds the fault or the
// check of the controls the scene builders bind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "content/GameContent.h"
#include "scenes/SceneAssets.h"

namespace {

using content::ContentError;
using content::Node;

// Reads the bytes unchanged, as binary, because the cases search for exact text. A file that
// cannot be opened gives an empty string, which ReplaceOnce then reports as text not found.
std::string Shipped(const std::string& file) {
    std::ifstream in(std::filesystem::path(DICESIEGE_CONTENT_DIR) / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// `text` with its one occurrence of `from` replaced by `to`.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    // A failed expectation marks the test as failed but does not leave the function, so the result
    // below has to cope with npos.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // A second match would make it unclear which element was edited, and the expected path could
    // then point at the wrong one. If the first search found nothing, at + 1 wraps round to 0 and
    // this search finds nothing either, so only the first message appears.
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << "more than once: " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

content::Palette ParsePalette(const std::string& text) { return content::LoadPalette(Node::Parse(text, "palette.json")); }

/// Reads the layouts as the game starts: the loader, then the scene assets' check of the controls.
void StartWithScreens(const std::string& text) {
    // Only the palette and the screens are filled in, which is enough for the check of the
    // controls and keeps the other content files out of these tests.
    auto looks = std::make_shared<content::GameContent>();
    // The palette must come first, since LoadScreens turns the colour names in the layouts into
    // colours with it.
    looks->palette = std::make_shared<const content::Palette>(ParsePalette(Shipped("palette.json")));
    looks->screens = std::make_shared<const content::ScreensContent>(
        content::LoadScreens(Node::Parse(text, "screens.json"), *looks->palette));
    // The assets are thrown away; what counts is whether building them raises a ContentError.
    scenes::MakeSceneAssets(std::move(looks));
}

struct Refusal {
    const char* what;
    // Both are raw pieces of the shipped file, including its spacing and line breaks, and from
    // must occur exactly once.
    std::string from, to;
    std::string path;      // where the error points
    std::string mentions;  // a piece of the reason
};

// Edits a fresh copy of the shipped file and hands it to load, which must throw. Passing the
// loading step in lets the palette and the layouts share the same checks of file, path and reason.
void ExpectRefused(const Refusal& c, const std::string& file, const std::function<void(const std::string&)>& load) {
    SCOPED_TRACE(c.what);
    try {
        load(ReplaceOnce(Shipped(file), c.from, c.to));
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        // The file must be the one edited. The layout cases also load palette.json, so an error
        // from there would show up here.
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.path(), c.path) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
}

// Follows colour names from the layouts to the palette by comparing the loaded values, so
// recolouring an entry that is compared by name does not break the test. The world colours at the
// end are compared with fixed numbers and have to be changed along with palette.json.
TEST(ScreensContentTest, TheShippedLayoutsNameTheirColoursFromThePalette) {
    const content::GameContent content = content::LoadGameContent(DICESIEGE_CONTENT_DIR);
    const content::Palette& palette = *content.palette;
    const content::ScreensContent& screens = *content.screens;
    EXPECT_EQ(screens.reference, (engine::Vector2{540, 960}));
    // Stops the test if the count is wrong, before the first screen is read by index.
    ASSERT_EQ(screens.screens.elements.size(), 6u);
    const content::ElementDef& home = screens.screens.elements[0].children[0];
    EXPECT_EQ(home.name, "homeButton");
    EXPECT_EQ(home.kind, content::ElementKind::Button);
    // at() throws when the palette has no such name, where operator[] could not be used on a const
    // map.
    EXPECT_EQ(home.color, palette.colors.at("navigate"));
    EXPECT_EQ(home.text.color, engine::Color{}) << "a caption is white unless given";
    EXPECT_EQ(screens.coinCounter.color, palette.world.coin) << "one coin colour for the counter and the world";
    EXPECT_EQ(screens.screens.reference, screens.reference);
    EXPECT_EQ(screens.tutorial.reference, screens.reference) << "the tutorials scale like the screens they point at";
    EXPECT_TRUE(screens.screens.safeArea && screens.diceBar.canvas.safeArea && screens.coinCounter.canvas.safeArea)
        << "the screens, the dice bar and the coin counter keep to the safe area";
    // The colours the unit and card templates are to read.
    EXPECT_EQ(palette.world.unitOutline, (engine::Color{0.06f, 0.06f, 0.1f, 1.0f}));
    EXPECT_EQ(palette.world.healthBarBack, (engine::Color{0.08f, 0.08f, 0.1f, 0.85f}));
    EXPECT_EQ(palette.world.healthFill, (engine::Color{0.3f, 0.85f, 0.3f, 1.0f}));
    EXPECT_EQ(palette.world.cardFrame, (engine::Color{0.1f, 0.1f, 0.14f, 1.0f}));
    EXPECT_EQ(palette.world.cardLabel, (engine::Color{0.08f, 0.08f, 0.12f, 1.0f}));
}

TEST(ScreensContentTest, ABadPaletteIsRefused) {
    // Renaming grass leaves a gap, which is blamed on the colours object as a whole. A value out
    // of range is blamed on its own number: 1.66 is the second one, so the path ends in 1. Five
    // numbers are blamed on the colour, because the count is at fault.
    const Refusal cases[] = {
        {"world colour missing", R"("grass": )", R"("grassy": )", "/colors", "a colour named \"grass\""},
        {"colour above 1", R"("go": [0.2, 0.66, 0.3, 1])", R"("go": [0.2, 1.66, 0.3, 1])", "/colors/go/1", "from 0 to 1"},
        {"colour of five numbers", R"("clear": [0, 0, 0, 0])", R"("clear": [0, 0, 0, 0, 0])", "/colors/clear", "3 or 4 numbers"},
        {"unknown member", R"("colors": {)", R"("colours": {}, "colors": {)", "/colours", "\"colours\" is not one"},
    };
    for (const Refusal& c : cases) ExpectRefused(c, "palette.json", [](const std::string& text) { ParsePalette(text); });
}

TEST(ScreensContentTest, ABadLayoutIsRefusedWhereItIsWritten) {
    // Used both as the text to find and inside its replacement, so it must equal the shipped entry
    // down to the line break and the indentation.
    const std::string startButton = R"({"name": "startButton", "kind": "button", "color": "go", "caption": "START", "fontSize": 52,
       "rect": {"anchor": [0.5, 0.35], "size": [300, 110]}})";
    // The later cases must get past the loader to reach the check of the bound controls, so their
    // edits stay valid layouts. Timeline gains a colour when it becomes an image, for instance. A
    // missing control is blamed on the list searched, a wrong kind on the kind member. When Title
    // is renamed to CoinsCollected, the path names the later of the two, at index 3. The wrapped
    // startButton still exists, but one level too deep, so its new place under the panel is
    // blamed.
    const Refusal cases[] = {
        // What the loader refuses.
        {"unknown member", R"("caption": "HOME", "fontSize": 28)", R"("caption": "HOME", "fontsize": 28)",
         "/screens/elements/0/children/0/fontsize", "a member of a button element"},
        {"member of another kind", R"("text": "VICTORY!",)", R"("text": "VICTORY!", "sprite": "coin",)",
         "/screens/elements/1/children/1/sprite", "a member of a text element"},
        {"unknown kind", R"({"name": "ProgressBarUI", "kind": "panel")", R"({"name": "ProgressBarUI", "kind": "group")",
         "/screens/elements/3/children/2/kind", "one of \"panel\", \"image\", \"text\", \"button\", \"bar\""},
        {"unknown colour name", R"("color": "navigate", "caption": "HOME")", R"("color": "navy", "caption": "HOME")",
         "/screens/elements/0/children/0/color", "a colour of palette.json (\"navy\" is not one)"},
        {"colour given as numbers", R"("cooldownColor": "cooldown")", R"("cooldownColor": [0.35, 0.75, 1, 0.8])",
         "/diceBar/cooldownColor", "the name of a colour of palette.json"},
        {"unknown alignment", R"("color": "coin", "alignment": "middleLeft",
         "rect": {"anchor": [0.5, 0.62])", R"("color": "coin", "alignment": "left",
         "rect": {"anchor": [0.5, 0.62])", "/screens/elements/1/children/3/alignment", "\"middleLeft\""},
        {"unknown sprite shape", R"("tutorialMask": {"shape": "ring")", R"("tutorialMask": {"shape": "donut")",
         "/menuTutorial/sprites/tutorialMask/shape", "\"ring\""},
        {"rect neither fill nor a rectangle", R"("rect": "fill", "color": "tutorialDim")",
         R"("rect": "full", "color": "tutorialDim")", "/menuTutorial/elements/0/rect", "\"fill\" or a rectangle"},
        {"anchor outside the parent", R"("anchor": [0.5, 1], "pivot": [0.5, 1], "position": [-8, -45])",
         R"("anchor": [0.5, 1.6], "pivot": [0.5, 1], "position": [-8, -45])",
         "/screens/elements/0/children/3/rect/anchor/1", "from 0 to 1"},
        {"anchorMin above anchorMax", R"({"anchorMin": [0, 0], "anchorMax": [1, 0.5])",
         R"({"anchorMin": [0, 0.6], "anchorMax": [1, 0.5])", "/menuTutorial/elements/1/rect/anchorMax", "at least anchorMin"},
        {"one anchor and two corners", R"({"anchor": [0.5, 0.635], "size": [480, 40]})",
         R"({"anchor": [0.5, 0.635], "anchorMin": [0, 0], "size": [480, 40]})", "/screens/elements/2/children/3/rect/anchorMin",
         "either \"anchor\""},
        {"negative size where the anchors meet", R"({"anchor": [0.5, 0.635], "size": [480, 40]})",
         R"({"anchor": [0.5, 0.635], "size": [-480, 40]})", "/screens/elements/2/children/3/rect/size", "at least 0"},
        {"counter with a short size", R"("size": [180, 60])", R"("size": [180])", "/coinCounter/rect/size", "at least 2"},
        {"dice bar with a size", R"("position": [0, 24]})", R"("position": [0, 24], "size": [500, 88]})",
         "/diceBar/rect/size", "\"size\" is not one"},
        // What the check of the bound controls refuses.
        {"control renamed", R"("name": "homeButton")", R"("name": "homeBtn")", "/screens/elements/0/children",
         "an element named \"homeButton\" of kind \"button\" in \"GameUI\", which the game binds"},
        {"screen renamed", R"("name": "SuccesUI")", R"("name": "SuccessUI")", "/screens/elements",
         "an element named \"SuccesUI\" in the canvas \"ScreensCanvas\""},
        {"control of another kind", R"({"name": "Timeline", "kind": "panel",)",
         R"({"name": "Timeline", "kind": "image", "color": "marker",)", "/screens/elements/0/children/2/kind",
         "the kind \"panel\" for \"Timeline\""},
        {"control twice in its screen", R"({"name": "Title", "kind": "text", "text": "VICTORY!")",
         R"({"name": "CoinsCollected", "kind": "text", "text": "VICTORY!")", "/screens/elements/1/children/3/name",
         "one element named \"CoinsCollected\" in \"SuccesUI\""},
        {"start control missing", R"("name": "startButton")", R"("name": "beginButton")", "/start/elements",
         "\"startButton\" of kind \"button\""},
        {"tutorial object missing", R"("name": "mask")", R"("name": "highlight")", "/menuTutorial/elements", "\"mask\""},
        {"start control inside a panel", startButton,
         R"({"name": "Buttons", "kind": "panel", "rect": "fill", "children": [)" + startButton + "]}",
         "/start/elements/2/children/0", "among the elements of the canvas \"StartCanvas\" themselves"},
    };
    // Both groups run through the same start-up path: a fault the loader finds throws before the
    // scene assets are built, the others throw while they are.
    for (const Refusal& c : cases) ExpectRefused(c, "screens.json", StartWithScreens);
    // The untouched file must pass both stages, otherwise the refusals above could come from the
    // shipped layout itself.
    EXPECT_NO_THROW(StartWithScreens(Shipped("screens.json")));
}

}  // namespace
