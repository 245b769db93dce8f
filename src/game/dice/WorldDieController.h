#pragma once
// WorldDieController: the 3D die that shows a bar die in the battlefield. Its shape tells the face
// count (one of six models), its colour the state (greyed from a battle start until its first roll,
// full colour from then on), its turn the rolled value, and a particle effect with a larger scale
// the selection. The bar die moves it: to its rest place, after the finger, onto a tapped card.
//
// Animation parameters (all bool): "reset" (every roll), "Roll", "Drop", "ready". The roll
// animation calls DisplayValue by an animation event as the die settles.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/InspectorEvent.h"
#include "engine/render/WorldText.h"

namespace engine {
class Animator;
class GameObject;
class ParticleEffect;
class Renderer;
}  // namespace engine

namespace game {

class WorldDieController : public engine::Component {
public:
    /// Brightness (HSV value) of the greyed colour.
    float grayedLevel = 0.4f;
    /// Seconds of every colour change.
    float blendColorDuration = 0.2f;
    engine::Ref<engine::GameObject> die4, die6, die8, die10, die12, die20;
    engine::Ref<engine::Renderer> rend4, rend6, rend8, rend10, rend12, rend20;
    /// The face count to show; written by the bar die before Init.
    int faceCount = 6;
    engine::Ref<engine::Animator> animator;
    /// The value to show, written by SetValue.
    int dieValue = 0;
    /// Shown while the die is selected.
    engine::Ref<engine::ParticleEffect> selectedFx;
    /// Raised by the touch manager when a card refuses this die, just before the die goes home.
    engine::InspectorEvent OnRefused;
    /// Optional: the label that shows the value once the roll settles (empty while rolling).
    engine::Ref<engine::WorldText> valueText;

    /// Scale of a selected die, and seconds it takes to grow to it or shrink back.
    static constexpr float kSelectedScale = 1.2f;
    static constexpr float kSelectDuration = 0.1f;
    /// Seconds a spent die takes to shrink away.
    static constexpr float kSpendDuration = 0.3f;

    /// Shows the model of `faceCount` at the rest position `ogPos`, greyed and not ready.
    void Init(engine::Vector3 ogPos);
    /// The rolled look: full colour, rolling, ready; the value turns up when the roll settles.
    void SetValue(int value);
    /// Turns the chosen model so that it shows `dieValue`.
    virtual void DisplayValue();
    /// Plays the drop: the die shrinks away and hides its value.
    virtual void SpendDie();
    /// The greyed, not-ready look, at the rest position.
    void HideDie();
    void SetSelected(bool value);

    /// The chosen model (none before Init).
    engine::GameObject* die() const { return _die.get(); }
    engine::Renderer* dieRend() const { return _dieRend.get(); }
    engine::Vector3 originalPos() const { return _originalPos; }
    /// A new rest position (the camera's view changed under its bar die).
    void SetOriginalPos(engine::Vector3 position) { _originalPos = position; }

    /// The model kind that shows a face count: 4, 8, 10, 12 or 20 for themselves, 6 for 6 and for
    /// every other count.
    static int ModelKind(int faceCount);
    /// The local rotation (Euler degrees) that turns the model of `faceCount` to show `value`;
    /// none for a value its table does not hold (0, or above the face count).
    static std::optional<engine::Vector3> FaceRotation(int faceCount, int value);

private:
    struct Model {
        engine::Ref<engine::GameObject>* object;
        engine::Ref<engine::Renderer>* renderer;
    };
    Model ModelOf(int kind);
    /// Blends the chosen model's colour to `color`, in place of any blend still under way.
    void BlendTo(engine::Color color);

    engine::Ref<engine::GameObject> _die;
    engine::Ref<engine::Renderer> _dieRend;
    engine::Vector3 _originalPos;
};

}  // namespace game
