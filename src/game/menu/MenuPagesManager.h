#pragma once
// MenuPagesManager: the menu's pages (its direct children, each with a MenuPage) and their tab bar,
// one per battle scene. Init builds the tabs, selects the first page and starts the menu tutorial.
//
// The menu tutorial leads a new player ("FirstTimePlaying" 1) through the first two menu visits,
// its progress saved as "NbTimesInMenu":
//   1 menu start (NTM 0 or 1): only tab 0 usable, play off, veil on, hand and ring on tab 0;
//   2 tab click (NTM 0, first click): hand and ring on the second dice slot's button, lower blocker on;
//   3 unlock of a die (NTM 0, UpgradesManager): only tab 1 usable, blocker off, hand and ring on tab 1;
//   4 tab click (NTM 0, clicked before): guidance off, play on, all tabs off, NTM := 1;
//   5 next scene start: step 1 again (NTM 1);
//   6 tab click (NTM 1): hand and ring on the card chest's button, upper blocker on;
//   7 card purchase (NTM 1, UpgradesManager): guidance off, play and tabs on, NTM := 2.
#include <vector>

#include "engine/core/Ref.h"
#include "game/flow/SingletonMono.h"

namespace game {

class MenuPage;
class PagesSelector;

class MenuPagesManager : public SingletonMono<MenuPagesManager> {
public:
    static constexpr const char* kNoPagesError = "No pages found in MenuPagesManager";

    // --- set by the scene -------------------------------------------------------------------
    engine::Ref<PagesSelector> selector;
    /// The page selected at start; the first page when empty.
    engine::Ref<MenuPage> initialPage;

    /// Whether the guiding tab click of this visit has happened; never saved.
    bool tabAlreadyClicked = false;

    /// `guided` false leaves the menu tutorial out of this load: a load whose battle starts at
    /// once shows no menu, so it is no visit to guide (its veil and hand would lie over the battle).
    void Init(bool guided = true);
    /// Shows `page` and hides every other page.
    void ShowPage(const MenuPage& page);

    const std::vector<engine::Ref<MenuPage>>& pages() const { return _pages; }
    /// The page shown now, or none.
    const MenuPage* shownPage() const;

private:
    std::vector<engine::Ref<MenuPage>> _pages;
};

}  // namespace game
