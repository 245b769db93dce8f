#pragma once
// PagesSelector: the menu's tab bar. Its tabs are copies of the tab template made as its direct
// children, one per page in page order, and it has no other children: the new-item badge and the
// menu tutorial find tab i as child i. Selecting a page sets every tab's "Selected" and relays the
// bar out on every frame of the selection animations, so the tabs' widths follow them.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/event/StaticEvent.h"

namespace engine {
class CanvasGroup;
class HorizontalLayoutGroup;
}  // namespace engine

namespace game {

class MenuPage;
class MenuPagesManager;
class MenuTab;

class PagesSelector : public engine::Component {
public:
    // --- set by the scene -------------------------------------------------------------------
    /// The tab to copy: an object tree with a MenuTab on its root.
    std::shared_ptr<const engine::Template> tabTemplate;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalGroup;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    /// While a tab bar is enabled its SetInteractable listens here; nothing raises it.
    inline static engine::StaticEvent<bool> Interactable;

    /// One tab per page, in page order.
    void Init(const std::vector<engine::Ref<MenuPage>>& pages, MenuPagesManager& manager);
    void Select(const MenuPage& target);
    void Select(const MenuTab& target);
    /// Every tab accepts input iff `isInteractable`.
    void SetInteractable(bool isInteractable);
    /// Only the tab at `tabId` accepts input.
    void SetInteractableButOne(int tabId);

    const std::vector<engine::Ref<MenuTab>>& tabs() const { return _tabs; }
    /// Seconds the last selection's relayout runs.
    float relayoutSeconds() const { return _relayoutSeconds; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sets each tab's "Selected" (`isTarget` of the tab) and returns the last tab's state length.
    template <class IsTarget>
    float SelectTabs(IsTarget isTarget);
    /// Keeps the bar relaying itself out for `seconds`, while the tabs' animations run.
    void RelayoutFor(float seconds);
    /// Makes the layout group recompute the tabs' widths now.
    void Relayout();

    std::vector<engine::Ref<MenuTab>> _tabs;
    std::map<const MenuTab*, engine::Ref<MenuPage>> _tabDictionary;
    engine::Ref<MenuPagesManager> _manager;
    engine::StaticEvent<bool>::Token _interactableToken = 0;
    float _relayoutSeconds = 0.0f;
};

}  // namespace game
