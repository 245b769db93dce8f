#pragma once
// The menu's tabbed pages, inside the menu screen of content/screens.json: the pages (children of
// "MenuPagesManager", listed with their tabs' titles and icons by "menu.pages"), the tab bar
// ("PagesSelector") whose tabs are copies of "menu.tabTemplate", the shop page's five dice slots
// (copies of "menu.dieShopSlot" in "DiceShop") and card chest ("CardChest" with its reveal panel),
// and the deck view (one copy of "menu.deckCard" per catalogue card in "DeckGrid").
//
// The controls are named for scripts: tab i is "menuTab" + i (in page order), slot i's action
// button "dieShopButton" + i, the chest's button "unlockButton". The chest's animation
// ("cardChest" of animators.json) shows the reveal panel while it reveals, and its end calls the
// shop's OnUnlockComplete; each tab's ("menuTab") grows it while selected.
#include <string>
#include <vector>

#include "content/ScreensLoader.h"
#include "engine/core/Scene.h"
#include "scenes/BattleParts.h"
#include "scenes/Kit.h"
#include "scenes/SceneAssets.h"

namespace scenes {

/// Adds the menu's pages, tabs, shop and deck view to the menu screen just made (`menu`) and fills
/// `parts.upgrades` and `parts.collection`.
void AddMenuPages(engine::Scene& scene, const Elements& menu, const SceneAssets& assets, BattleParts& parts);

/// Throws a ContentError naming screens.json unless the menu screen `menuScreen` and the menu's
/// templates hold every element bound here, of its kind, in the places the shop relies on.
void CheckMenuPages(const content::ScreensContent& screens, const content::ElementDef& menuScreen);

/// The name of tab `tab` and of slot `slot`'s button.
std::string MenuTabName(int tab);
std::string DieShopButtonName(int slot);

}  // namespace scenes
