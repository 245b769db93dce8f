#pragma once
// Analytics: the game's static analytics events. Raised only when they have subscribers; the
// relay that reports them to the analytics service subscribes when it is enabled.
#include <string>

#include "engine/event/StaticEvent.h"

namespace game {

class Analytics {
public:
    /// A purchase in the shop: (the upgrade counter after it, what was bought: the slot number
    /// from 1 or "card", and what it became: the new face count or the card's name).
    inline static engine::StaticEvent<int, std::string, std::string> ActionInShop;
};

}  // namespace game
