#include "game/menu/MenuPagesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuTutorial.h"
#include "game/menu/PagesSelector.h"
#include "game/menu/MenuTab.h"

namespace game {

void MenuPagesManager::Init(bool guided) {
    // The pages are the leading children that carry a page; the first other child ends the list,
    // and then the menu is left as authored.
    for (engine::Transform* child : transform().children()) {
        MenuPage* page = child->gameObject().GetComponent<MenuPage>();
        if (!page) return;
        _pages.emplace_back(page);
    }
    if (_pages.empty()) {
        engine::Log::Error(kNoPagesError);
        return;
    }
    PagesSelector* bar = selector.get();
    if (!bar) return;
    bar->Init(_pages, *this);
    bar->Select(initialPage ? *initialPage : *_pages.front());

    // Steps 1 and 5: the first screen of a guided visit points at the first tab.
    if (!guided || (!MenuTutorial::AtVisit(0) && !MenuTutorial::AtVisit(1))) return;
    bar->SetInteractableButOne(0);
    MenuTutorial::SetPlayInteractable(false);
    MenuTutorial::Show(MenuTutorial::Object::BlackImage, true);
    const engine::GameObject* firstTab = bar->tabs().empty() || !bar->tabs()[0] ? nullptr : &bar->tabs()[0]->gameObject();
    MenuTutorial::PointAt(MenuTutorial::WorldPosition(firstTab),
                          {.handOffset = {400.0f, 150.0f, 0.0f}, .handDegrees = 60.0f, .maskOffset = {150.0f, 130.0f, 0.0f}});
}

void MenuPagesManager::ShowPage(const MenuPage& page) {
    for (const auto& p : _pages)
        if (p) p->gameObject().SetActive(p.get() == &page);
}

const MenuPage* MenuPagesManager::shownPage() const {
    for (const auto& p : _pages)
        if (p && p->gameObject().activeSelf()) return p.get();
    return nullptr;
}

}  // namespace game
