// Which element the pointer hits: the topmost raycast target, canvas groups, and the
// pointer-over-interface test.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/ui/Ui.h"
#include "UiTestKit.h"

using namespace engine;
using ui_test::BoxAt;
using ui_test::UiWorld;

namespace {

// Asks the event system which graphic lies under a screen point and compares its object's name,
// with "none" standing for a miss. The tests arrange overlapping boxes and change one condition at
// a time: the rectangle, the drawing order, the enabled and active flags, or a canvas group.
// Raycasts read the world directly and see a change without a step, while the pointer-over test
// goes through queued input and needs a step for each move.
std::string HitName(UiWorld& ui, Vector2 point) {
    Graphic* hit = UiEventSystem::Raycast(ui.engine.world(), point);
    return hit ? hit->name() : "none";
}

TEST(UiEventSystemTest, AGraphicIsHitOnlyWhileItHasARectangle) {
    UiWorld ui;
    GameObject& box = ui.Element("box", BoxAt(0, 0, 100, 100));
    EXPECT_EQ(HitName(ui, {50, 50}), "box");
    // Just the rectangle goes; the Image stays on the object. It is checked once while the
    // rectangle is marked and again after the step has removed it.
    Destroy(UiWorld::RectOf(box));
    EXPECT_EQ(HitName(ui, {50, 50}), "none") << "its rectangle is on its way out";
    ui.engine.Step();
    EXPECT_EQ(HitName(ui, {50, 50}), "none");
    box.AddComponent<RectTransform>().Place(BoxAt(0, 0, 100, 100));
    EXPECT_EQ(HitName(ui, {50, 50}), "box") << "a new rectangle";
}

TEST(UiEventSystemTest, TheTopmostElementWinsInDrawingOrder) {
    UiWorld ui;
    GameObject& back = ui.Element("back", BoxAt(0, 0, 300, 300));
    ui.Element("child", BoxAt(50, 50, 100, 100), &back.transform());
    ui.Element("front", BoxAt(100, 100, 100, 100));  // a later sibling of back: over back and its child

    EXPECT_EQ(HitName(ui, {25, 25}), "back");
    EXPECT_EQ(HitName(ui, {75, 75}), "child");    // a child lies over its parent
    // (125, 125) lies inside back, child and front alike, so this settles the order among the
    // three.
    EXPECT_EQ(HitName(ui, {125, 125}), "front");  // a later sibling lies over the child
    EXPECT_EQ(HitName(ui, {400, 400}), "none");

    // A canvas with a higher sorting order lies over one created later with a lower one.
    auto& overlay = ui.engine.world().CreateObject("Overlay").AddComponent<Canvas>(Vector2{540, 960});
    overlay.sortingOrder = 5;
    ui.Element("popup", BoxAt(0, 0, 60, 60), &overlay.transform());
    // Created last but sorted lowest, so creation order alone would wrongly put it on top. It
    // covers the whole screen and shows through just where nothing else lies.
    auto& under = ui.engine.world().CreateObject("Under").AddComponent<Canvas>(Vector2{540, 960});
    under.sortingOrder = -1;
    ui.Element("underneath", BoxAt(0, 0, 540, 960), &under.transform());
    EXPECT_EQ(HitName(ui, {30, 30}), "popup");
    EXPECT_EQ(HitName(ui, {125, 125}), "front");
    EXPECT_EQ(HitName(ui, {500, 900}), "underneath");
}

TEST(UiEventSystemTest, OnlyActiveEnabledRaycastTargetsAreHit) {
    UiWorld ui;
    ui.Element("below", BoxAt(0, 0, 200, 200));
    GameObject& label = ui.Element("label", BoxAt(0, 0, 200, 200));
    label.GetComponent<Image>()->raycastTarget = false;
    // Built by hand because Element would add an Image, and that Image would take the hit.
    GameObject& text = ui.engine.world().CreateObject("caption", &ui.canvas.transform());
    text.AddComponent<RectTransform>().Place(BoxAt(0, 0, 200, 200));
    text.AddComponent<Text>("WAVE 1");  // labels let the pointer through unless asked
    EXPECT_EQ(HitName(ui, {10, 10}), "below");

    GameObject& cover = ui.Element("cover", BoxAt(0, 0, 200, 200));
    EXPECT_EQ(HitName(ui, {10, 10}), "cover");
    cover.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitName(ui, {10, 10}), "below");
    // Switched back on so that the next check depends on the inactive object alone.
    cover.GetComponent<Image>()->SetEnabled(true);
    cover.SetActive(false);
    EXPECT_EQ(HitName(ui, {10, 10}), "below");
}

TEST(UiEventSystemTest, ACanvasGroupThatDoesNotBlockLetsThePointerThroughItsWholeBranch) {
    UiWorld ui;
    ui.Element("battlefieldButton", BoxAt(0, 0, 200, 200));
    GameObject& tutorial = ui.Element("tutorial", BoxAt(0, 0, 540, 960));
    ui.Element("hand", BoxAt(0, 0, 100, 100), &tutorial.transform());
    // The group sits on the parent; "hand" has none of its own and is affected through the
    // hierarchy.
    auto& group = tutorial.AddComponent<CanvasGroup>();
    EXPECT_EQ(HitName(ui, {50, 50}), "hand");

    group.blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*ui.engine.world().Find("hand")));
    EXPECT_EQ(HitName(ui, {50, 50}), "battlefieldButton");
    // Here just "tutorial" covers the point, so the group's own element lets the pointer through
    // as well as its child.
    EXPECT_EQ(HitName(ui, {400, 400}), "none");
    group.SetEnabled(false);  // a disabled group counts as absent
    EXPECT_EQ(HitName(ui, {50, 50}), "hand");
}

TEST(UiEventSystemTest, GroupsCombineDownTheHierarchy) {
    UiWorld ui;
    GameObject& outer = ui.Element("outer", BoxAt(0, 0, 100, 100));
    GameObject& inner = ui.Element("inner", BoxAt(0, 0, 50, 50), &outer.transform());
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    inner.GetComponent<Image>()->color = {1, 1, 1, 0.8f};
    // The alphas multiply: 0.5 outer x 0.5 inner x 0.8 of the image's own colour = 0.2.
    EXPECT_FLOAT_EQ(inner.GetComponent<Image>()->EffectiveColor().a, 0.2f);

    auto& button = inner.AddComponent<Button>();
    EXPECT_TRUE(button.IsInteractable());
    // The inner group is left as it was: one group above that forbids interaction is enough.
    outer.GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(button.IsInteractable());
}

TEST(UiEventSystemTest, PointerOverInterfaceFollowsTheQueuedPointer) {
    UiWorld ui;
    ui.Element("bar", BoxAt(0, 0, 540, 150));
    EXPECT_FALSE(UiEventSystem::IsPointerOverUI()) << "no pointer seen yet";
    // The move is queued and counts after the next step. The bar reaches up to y 150, so 100 is
    // over it and 500 is not.
    ui.engine.input().QueuePointerMove(100, 100);
    ui.engine.Step();
    EXPECT_TRUE(UiEventSystem::IsPointerOverUI());
    ui.engine.input().QueuePointerMove(100, 500);
    ui.engine.Step();
    EXPECT_FALSE(UiEventSystem::IsPointerOverUI());
}

}  // namespace
