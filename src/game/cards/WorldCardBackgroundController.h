#pragma once
// WorldCardBackgroundController: the surface behind the card spots. The pointer entering it means
// the pointer has left every card, so the touch manager's selected spot is cleared.
#include "engine/core/Component.h"

namespace game {

class WorldCardBackgroundController : public engine::Component {
public:
    /// The pointer entered the background.
    void OnOverStart();
};

}  // namespace game
