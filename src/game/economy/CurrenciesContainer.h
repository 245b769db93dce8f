#pragma once
// CurrenciesContainer: creates the currency counters on its first frame, one per listed currency,
// as its own children. A scene holds one counter (CurrencyDisplay is one per scene), so the list
// holds Coins.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/economy/CurrencyType.h"

namespace game {

class CurrenciesContainer : public engine::Component {
public:
    /// The counter to create: an object that carries a CurrencyDisplay.
    std::shared_ptr<const engine::Template> displayTemplate;
    std::vector<CurrencyType> currencies{CurrencyType::Coins};

    void OnStart() override;
};

}  // namespace game
