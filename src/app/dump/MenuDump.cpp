// Dump section of the menu: its pages by title, the page shown, and each tab's selection and
// whether it takes clicks.
#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuPagesManager.h"
#include "game/menu/MenuTab.h"
#include "game/menu/PagesSelector.h"

namespace app {

void AddMenuSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        auto* menu = game::MenuPagesManager::TryInstance();
        if (!menu) return;
        Json pages = Json::array();
        for (const auto& page : menu->pages()) pages.push_back(page ? Json(page->title) : Json(nullptr));
        const game::MenuPage* shown = menu->shownPage();
        Json tabs = Json::array();
        if (const game::PagesSelector* bar = menu->selector.get())
            for (const auto& tab : bar->tabs())
                if (tab) tabs.push_back({{"selected", tab->selected()}, {"interactable", tab->interactable()}});
        dump["MenuPagesManager"] = {{"pages", pages},
                                    {"shownPage", shown ? Json(shown->title) : Json(nullptr)},
                                    {"tabs", tabs},
                                    {"tabAlreadyClicked", menu->tabAlreadyClicked}};
    });
}

}  // namespace app
