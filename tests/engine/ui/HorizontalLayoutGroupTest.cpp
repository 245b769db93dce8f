// A row of children: padding, spacing, controlled and kept widths, forced expansion, alignment.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Ui.h"
#include "UiTestKit.h"

using namespace engine;
using ui_test::BoxAt;
using ui_test::UiWorld;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        // A 500 x 100 bar; padding 10 left, 20 right, 5 top and bottom; 10 between children.
        bar = &ui.Element("bar", BoxAt(0, 0, 500, 100));
        group = &bar->AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 20, 5, 5};
        group->spacing = 10;
        for (float width : {50.0f, 100.0f, 50.0f}) tabs.push_back(&ui.Element("tab", BoxAt(0, 0, width, 40), &bar->transform()));
    }
    Rect At(int i) { return UiWorld::RectOf(*tabs[static_cast<size_t>(i)]).canvasRect(); }
    std::vector<float> Lefts() {
        std::vector<float> lefts;
        for (size_t i = 0; i < tabs.size(); ++i) lefts.push_back(At(static_cast<int>(i)).x);
        return lefts;
    }

    UiWorld ui;
    GameObject* bar;
    HorizontalLayoutGroup* group;
    std::vector<GameObject*> tabs;
};

TEST_F(LayoutTest, ControlledWidthsShareTheFreeSpaceByFlexibleWidth) {
    group->childControlWidth = true;
    group->childControlHeight = true;
    auto& wide = tabs[1]->AddComponent<LayoutElement>();
    wide.preferredWidth = 100;
    wide.flexibleWidth = 2;
    group->Layout();
    // Content 470 wide; 20 of spacing and 100 asked leave 350: shares 1, 2, 1.
    EXPECT_EQ(At(0), (Rect{10, 5, 87.5f, 90}));
    EXPECT_EQ(At(1), (Rect{107.5f, 5, 275, 90}));
    EXPECT_EQ(At(2), (Rect{392.5f, 5, 87.5f, 90}));
}

TEST_F(LayoutTest, KeptWidthsPackFromTheAlignmentOrSpreadWhenForcedToExpand) {
    group->childForceExpandWidth = false;
    group->childAlignment = Alignment::MiddleCenter;
    group->Layout();
    // 220 of row in 470 of content: 125 to spare on each side; heights kept and centred.
    EXPECT_EQ(Lefts(), (std::vector<float>{135, 195, 305}));
    EXPECT_EQ(At(1), (Rect{195, 30, 100, 40}));

    group->childForceExpandWidth = true;
    group->childAlignment = Alignment::UpperLeft;
    group->Layout();
    // Slots of 133.33 + width: each child keeps its width, left in its slot, at the top.
    std::vector<float> lefts = Lefts();
    EXPECT_NEAR(lefts[1], 10 + 50 + 250.0f / 3 + 10, 1e-3f);
    EXPECT_EQ(At(0).y, 55);
    EXPECT_EQ(At(1).width, 100);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenAreLeftOutAndTheLayoutFollowsFrames) {
    group->childForceExpandWidth = false;
    tabs[0]->SetActive(false);
    tabs[2]->AddComponent<LayoutElement>().ignoreLayout = true;
    UiWorld::RectOf(*tabs[2]).SetAnchoredPosition({400, 0});
    ui.engine.Step();  // the group lays out after the frame's updates
    EXPECT_EQ(At(1).x, 10);
    EXPECT_EQ(At(2).x, 400);

    tabs[0]->SetActive(true);
    UiWorld::RectOf(*tabs[1]).SetSizeDelta({120, 40});  // e.g. a selection animation widening a tab
    ui.engine.Step();
    EXPECT_EQ(Lefts()[1], 70);
    EXPECT_EQ(At(1).width, 120);
}

}  // namespace
