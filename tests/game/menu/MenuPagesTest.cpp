// The menu's pages and tabs: one tab per page in page order, the first page selected at start, a
// tab's click showing its own page only, the relayout lasting as long as the last tab's state, and
// the tabs' input switches; a menu without pages says so.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ShopFixture.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuPagesManager.h"
#include "game/menu/MenuTab.h"
#include "game/menu/PagesSelector.h"

namespace {

class MenuPagesTest : public shop_test::ShopFixture {
protected:
    void SetUp() override { Start({{6, 0, 0, 0, 0}, 0}); }
    game::MenuPagesManager& menu() { return *game::MenuPagesManager::TryInstance(); }
    game::PagesSelector& bar() { return *menu().selector; }
    game::MenuTab& Tab(size_t i) { return *bar().tabs().at(i); }
};

TEST_F(MenuPagesTest, OneTabPerPageAndTheFirstPageSelected) {
    ASSERT_EQ(menu().pages().size(), 3u);
    ASSERT_EQ(bar().tabs().size(), 3u);
    EXPECT_EQ(bar().transform().children().size(), 3u) << "the tabs are the bar's only children";
    EXPECT_EQ(Tab(0).gameObject().name, "menuTab0");
    EXPECT_EQ(menu().shownPage()->title, "Shop");
    EXPECT_TRUE(Tab(0).selected());
    EXPECT_FALSE(Tab(1).selected());
    EXPECT_FALSE(Tab(2).selected());
}

TEST_F(MenuPagesTest, ATabShowsItsOwnPageOnlyAndTheBarRelaysOutForTheLastTabsState) {
    Tab(1).OnClick();
    EXPECT_EQ(menu().shownPage()->title, "Deck");
    EXPECT_FALSE(menu().pages()[0]->gameObject().activeSelf());
    EXPECT_TRUE(Tab(1).selected());
    EXPECT_FALSE(Tab(0).selected());
    EXPECT_FLOAT_EQ(bar().relayoutSeconds(), 0.25f) << "the length of the last tab's current state";
    // Once the animations ran, the selected tab is the wider one.
    session->RunFrames(30);
    EXPECT_GT(Tab(1).gameObject().GetComponent<engine::RectTransform>()->size().x,
              Tab(0).gameObject().GetComponent<engine::RectTransform>()->size().x);
}

TEST_F(MenuPagesTest, OnlyTheChosenTabTakesInput) {
    bar().SetInteractableButOne(1);
    EXPECT_FALSE(Tab(0).interactable());
    EXPECT_TRUE(Tab(1).interactable());
    bar().SetInteractable(false);
    EXPECT_FALSE(Tab(1).interactable());
    bar().SetInteractable(true);
    EXPECT_TRUE(Tab(0).interactable());
}

// Without children the menu says so; a first child that is no page ends it silently.
TEST(MenuWithoutPages, SaysSoOnlyWhenItHasNoChildren) {
    engine::Engine e;
    auto& object = e.world().CreateObject("MenuPagesManager");
    auto& menu = object.AddComponent<game::MenuPagesManager>();
    menu.Init();
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_EQ(e.log().lines().back().text, "No pages found in MenuPagesManager");
    e.world().CreateObject("NotAPage", &object.transform());
    menu.Init();
    EXPECT_EQ(e.log().lines().size(), 1u);
    EXPECT_TRUE(menu.pages().empty());
}

}  // namespace
