#pragma once
// AnimationFunctions: the receiver of the sliding tutorial hand's animation events. The hand's drop
// animation ends by calling AnimDropHandDone, which starts the hand's next slide.
#include "engine/core/Component.h"

namespace game {

class AnimationFunctions : public engine::Component {
public:
    /// The drop animation has ended: the tutorial starts the next slide.
    void AnimDropHandDone();
};

}  // namespace game
