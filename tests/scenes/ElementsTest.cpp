// Authored elements become objects: each kind with its parts, a builder's hook between an element's
// own parts and its children, hidden elements hidden after their children; and a screen that no
// builder knows is drawn where the file puts it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/UIManager.h"
#include "scenes/Kit.h"
#include "scenes/ScreensSetup.h"
#include "support/ShippedLooks.h"

namespace {

using content::ElementDef;
using content::ElementKind;

// Builds small trees of elements by hand and reads back the objects made from them. The first test
// gives BuildElement a callback that records the state at each call, then looks parts up by name
// in the Elements it returns. The second puts an extra screen into a copy of the shipped layouts,
// loads a scene from them and compares the order of the canvas's children. Both make their
// elements through Def, which sets name, kind and children and leaves the other fields at their
// defaults, so a test fills those in afterwards.
ElementDef Def(std::string name, ElementKind kind, std::vector<ElementDef> children = {}) {
    ElementDef def;
    def.name = std::move(name);
    def.kind = kind;
    def.children = std::move(children);
    return def;
}

TEST(ElementsTest, EachKindGetsItsPartsAndTheBuilderItsTurnBeforeTheChildren) {
    engine::Engine e;
    engine::GameObject& canvas = e.world().CreateObject("Canvas");

    ElementDef go = Def("Go", ElementKind::Button);
    go.text.text = "GO";
    ElementDef bar = Def("Bar", ElementKind::Bar);
    bar.fillColor = {0, 1, 0, 1};
    ElementDef picture = Def("Picture", ElementKind::Image);
    picture.sprite = "coin";
    picture.takesPointer = false;
    ElementDef text = Def("Text", ElementKind::Text);
    text.text.alignment = engine::Alignment::MiddleLeft;
    // The braces copy the four elements into the screen, so their fields must be set before this
    // line; a later change to go or bar would not reach the tree.
    ElementDef screen = Def("Screen", ElementKind::Panel, {go, bar, picture, text});
    screen.active = false;

    struct Turn {
        std::string name;
        int children;        // the element's children at its turn
        bool screenShown;    // whether the hidden screen still showed then
    };
    std::vector<Turn> turns;
    engine::GameObject* screenObject = nullptr;
    const scenes::Elements made = scenes::BuildElement(canvas, screen, [&](const ElementDef& def, engine::GameObject& object) {
        // The parent's turn comes first, so the first object seen is the screen itself, and every
        // later turn can read the screen's active flag through this pointer.
        if (!screenObject) screenObject = &object;
        // The counts are taken here because they go on growing: the screen has no children at its
        // turn and four once the build is over.
        turns.push_back({def.name, object.transform().childCount(), screenObject->activeSelf()});
    });

    const std::vector<std::string> order{"Screen", "Go", "Bar", "Picture", "Text"};
    // Stops the test on a wrong count, since the loop and the checks after it index into turns.
    ASSERT_EQ(turns.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(turns[i].name, order[i]);
        EXPECT_TRUE(turns[i].screenShown) << order[i] << ": made while the screen shows, hidden after";
    }
    EXPECT_EQ(turns[0].children, 0) << "the screen's turn comes before its children";
    EXPECT_EQ(turns[1].children, 1) << "a button's caption is its own part";
    EXPECT_EQ(turns[2].children, 1) << "so is a bar's fill";
    // Every turn saw the screen active and it is inactive now, so it was switched off only after
    // its last child had been made.
    EXPECT_FALSE(made.Object({"Screen", {}}).activeSelf());

    // Child 0 is the caption because a button's own parts are made before its authored children,
    // and this button has none of those.
    const engine::Text& caption = *made.Object({"Go", {}}).transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(caption.gameObject().name, "Label");
    EXPECT_EQ(caption.text, "GO");
    EXPECT_FALSE(caption.raycastTarget) << "the caption lets the pointer through to the button";
    EXPECT_TRUE(made.Get<engine::Image>({"Go", {}}).raycastTarget);
    EXPECT_NO_THROW(made.Get<engine::Button>({"Go", {}}));

    engine::Image& fill = made.Fill({"Bar", {}});
    EXPECT_EQ(fill.gameObject().name, "Fill");
    EXPECT_EQ(fill.color, bar.fillColor);
    EXPECT_EQ(fill.fillAmount(), 0.0f) << "a bar starts empty";
    EXPECT_FALSE(made.Get<engine::Image>({"Bar", {}}).raycastTarget);

    EXPECT_EQ(made.Get<engine::Image>({"Picture", {}}).sprite, "coin");
    EXPECT_FALSE(made.Get<engine::Image>({"Picture", {}}).raycastTarget);
    EXPECT_EQ(made.Get<engine::Text>({"Text", {}}).alignment, engine::Alignment::MiddleLeft);

    // A builder asking for what it never declared is a fault of the builder, not of the content.
    EXPECT_THROW(made.Object({"Missing", {}}), std::logic_error);
    // "Go" was made, but as a button it has no fill: a known name is not enough, the element must
    // also have the part asked for.
    EXPECT_THROW(made.Fill({"Go", {}}), std::logic_error);
}

TEST(ElementsTest, AScreenNoBuilderKnowsIsDrawnWhereTheFilePutsIt) {
    content::GameContent content = testing_support::ShippedLooks();
    // ShippedLooks hands out copies that share one ScreensContent by pointer, so the test edits a
    // copy of its own and swaps the pointer; the other tests keep the shipped layouts.
    auto screens = std::make_shared<content::ScreensContent>(*content.screens);
    ElementDef shop = Def("ShopUI", ElementKind::Panel, {Def("shopButton", ElementKind::Button)});
    // Index 3 comes after GameUI, SuccesUI and GameOverUI (0 to 2) and moves MenuUI to 4, which
    // gives the order expected at the end.
    screens->screens.elements.insert(screens->screens.elements.begin() + 3, shop);  // under the menu
    content.screens = screens;
    const auto assets = scenes::MakeSceneAssets(std::make_shared<const content::GameContent>(std::move(content)));

    engine::Engine e;
    // The loader holds assets by reference and runs only at LoadNow, so assets has to be alive
    // until then.
    e.scenes().Register("Screens", [&](engine::Scene& scene) {
        scenes::BattleParts parts;
        scenes::AddScreens(scene, *assets, parts);
    });
    e.scenes().LoadNow("Screens");

    // The screens lie on the canvas's safe-area panel.
    const engine::Transform& canvas = *e.world().Find("ScreensCanvas")->transform().children().front();
    std::vector<std::string> drawn;
    // Goes through direct children only: shopButton lies inside ShopUI and is therefore looked up
    // separately below.
    for (const engine::Transform* child : canvas.children()) drawn.push_back(child->gameObject().name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"GameUI", "SuccesUI", "GameOverUI", "ShopUI", "MenuUI", "PauseUI", "ReplayUI"}));
    ASSERT_NE(e.world().Find("shopButton"), nullptr);
    EXPECT_EQ(game::UIManager::TryInstance()->MenuUI.get(), e.world().Find("MenuUI")) << "the known screens are bound";
}

}  // namespace
