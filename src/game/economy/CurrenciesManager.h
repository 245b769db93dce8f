#pragma once
// CurrenciesManager: a development aid; the C key of a hardware keyboard adds 100 coins.
#include "engine/core/Component.h"

namespace game {

class CurrenciesManager : public engine::Component {
public:
    void OnUpdate() override;
};

}  // namespace game
