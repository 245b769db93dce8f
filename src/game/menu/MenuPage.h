#pragma once
// MenuPage: one page of the menu (the shop, the deck view, ...), on the page's root object, which
// is a direct child of the MenuPagesManager's object. Its tab shows its title and icon.
#include <string>

#include "engine/core/Component.h"

namespace game {

class MenuPage : public engine::Component {
public:
    std::string title;
    /// The tab's picture (a sprite name).
    std::string icon;
};

}  // namespace game
