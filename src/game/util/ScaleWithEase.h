#pragma once
// ScaleWithEase: a pop-in. On its first frame the object vanishes, waits a random moment of up to
// randomWait seconds, plays its sound and grows back to its authored size along its ease. It runs
// once per object; the wait draws from the decorations' own random stream, so a pop-in never
// changes how a battle plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class AudioSource;
}

namespace game {

class ScaleWithEase : public engine::Component {
public:
    float randomWait = 1.0f;
    float duration = 1.0f;
    /// Time 0 to 1 mapped to progress; linear unless authored.
    engine::EaseCurve easeCurve = [](float t) { return t; };
    /// Played when the pop-in begins; may be none.
    engine::Ref<engine::AudioSource> audioSource;

    void OnStart() override;

private:
    engine::Vector3 startScale{0, 0, 0};
};

}  // namespace game
