/*
 * Builds one tab per live page and turns a selection into three effects: each tab's animator flag,
 * the page shown by the manager, and a relayout that runs for the animation's length. Init has to
 * come before the first selection, because it fills the tab list, the tab-to-page map and the
 * manager reference that both Select overloads use. A click arrives with a tab and finds its page
 * through the map; the menu's start arrives with a page and finds its tab the same way.
 */
#include "game/menu/PagesSelector.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuPagesManager.h"
#include "game/menu/MenuTab.h"

namespace game {

void PagesSelector::Init(const std::vector<engine::Ref<MenuPage>>& pages, MenuPagesManager& manager) {
    for (const auto& page : pages) {
        // A skipped page takes no index: with the second of three pages gone, the third becomes
        // tab 1.
        if (!page || !tabTemplate) continue;
        MenuTab* tab = engine::Instantiate(*tabTemplate, &transform()).GetComponent<MenuTab>();
        if (!tab) continue;  // a template without its MenuTab: nothing to select by
        tab->Init(*page, *this);
        _tabs.emplace_back(tab);
        _manager = manager;
        _tabDictionary[tab] = page;
    }
}

template <class IsTarget>
float PagesSelector::SelectTabs(IsTarget isTarget) {
    // The relayout lasts as long as the last tab's state, whichever tab was selected.
    float seconds = 0.0f;
    // Each pass overwrites the length, so states of 0.3 and 0.5 seconds give 0.5, and an empty bar
    // gives 0.
    for (const auto& tab : _tabs)
        if (tab) seconds = tab->Select(isTarget(*tab));
    return seconds;
}

void PagesSelector::Select(const MenuPage& target) {
    const float seconds = SelectTabs([&](const MenuTab& tab) {
        auto it = _tabDictionary.find(&tab);
        return it != _tabDictionary.end() && it->second.get() == &target;
    });
    RelayoutFor(seconds);
    if (_manager) _manager->ShowPage(target);
}

void PagesSelector::Select(const MenuTab& target) {
    const float seconds = SelectTabs([&](const MenuTab& tab) { return &tab == &target; });
    auto it = _tabDictionary.find(&target);
    if (_manager && it != _tabDictionary.end() && it->second) _manager->ShowPage(*it->second);
    RelayoutFor(seconds);
}

void PagesSelector::RelayoutFor(float seconds) {
    _relayoutSeconds = seconds;
    engine::Sequence& sequence = engine::Engine::Current().tweens().CreateSequence();
    // The interval does nothing itself; it keeps the sequence alive so that OnUpdate has frames to
    // run in.
    sequence.AppendInterval(seconds);
    sequence.OnUpdate([self = engine::Ref<PagesSelector>(*this)] {
        if (self) self->Relayout();
    });
    sequence.SetLink(gameObject());
}

void PagesSelector::Relayout() {
    engine::HorizontalLayoutGroup* group = horizontalGroup.get();
    if (!group) return;
    // Switching the width control and the forced expansion off and on again makes the group take
    // the tabs' new widths at once, not only at the end of the frame.
    group->childControlWidth = false;
    group->childControlWidth = true;
    group->childForceExpandWidth = false;
    group->childForceExpandWidth = true;
    group->Layout();
}

void PagesSelector::SetInteractable(bool isInteractable) {
    for (const auto& tab : _tabs)
        if (tab) tab->SetInteractable(isInteractable);
}

void PagesSelector::SetInteractableButOne(int tabId) {
    // An id outside the list, such as -1, matches no tab and so disables them all.
    for (size_t j = 0; j < _tabs.size(); ++j)
        if (_tabs[j]) _tabs[j]->SetInteractable(static_cast<int>(j) == tabId);
}

void PagesSelector::OnEnable() {
    // The event is shared by all bars, so the token is kept to remove just this bar's listener on
    // disable.
    _interactableToken = Interactable.Subscribe([self = engine::Ref<PagesSelector>(*this)](bool on) {
        if (self) self->SetInteractable(on);
    });
}

void PagesSelector::OnDisable() { Interactable.Unsubscribe(_interactableToken); }

}  // namespace game
