#pragma once
// MenuTab: one tab of the menu's tab bar, a copy of the bar's tab template. Its click selects its
// page and carries the menu tutorial on (MenuPagesManager.h tells the steps). Its animation
// controller's bool "Selected" grows the tab into its selected look and shrinks it back.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class MenuPage;
class PagesSelector;

class MenuTab : public engine::Component {
public:
    // --- set by the scene -------------------------------------------------------------------
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> image;
    /// Turns the tab's input on and off.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The tab's notification picture; the first tab's is the shop's new-item badge.
    engine::Ref<engine::GameObject> notifImage;
    /// Bool parameter "Selected".
    engine::Ref<engine::Animator> animator;

    /// Shows the page's title and icon; the tab belongs to `selector`.
    void Init(MenuPage& page, PagesSelector& selector);
    /// The tab's click: its page is selected, then the menu tutorial's step of this click.
    void OnClick();
    /// Sets "Selected"; returns the length in seconds of the state the tab's animation is in now,
    /// before the new value takes effect.
    float Select(bool select);
    /// The tab takes the pointer and accepts clicks iff `isInteractable`.
    void SetInteractable(bool isInteractable);

    bool selected() const;
    bool interactable() const;

private:
    engine::Ref<PagesSelector> _selector;
};

}  // namespace game
