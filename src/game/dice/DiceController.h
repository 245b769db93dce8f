#pragma once
// DiceController: one die of the dice bar. It recharges for its cooldown, rolls a value and waits,
// ready, until the player drops it on a card; spending it starts the next recharge. While dragged,
// its world die floats above the finger.
//
// States: locked (never recharges or rolls), recharging (`ready` false, the dial fills each frame),
// ready (`ready` true, `value` shown), and dragged, a part of ready between StartDrag and StopDrag.
// The roll happens on the first frame that finds the recharge complete.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DiceStatus;
class WorldDieController;

class DiceController : public engine::Component {
public:
    /// Seconds of one recharge: the bar's base cooldown times the face-count factor (Init).
    float cooldown = 0.0f;
    /// True from a roll until the die is spent.
    bool ready = false;
    /// The last rolled value.
    int value = 0;
    /// The recharge display, shown while the die recharges.
    engine::Ref<engine::GameObject> coolDownParent;
    /// Recharge progress: fill = currentCD / cooldown.
    engine::Ref<engine::Image> cooldownImage;
    /// The whole seconds the recharge still takes, under the fill; may be absent.
    engine::Ref<engine::Text> cooldownSecondsText;
    /// Shows `value` while the die is ready.
    engine::Ref<engine::Text> valueText;
    /// Shows "Locked" on a locked die, hidden otherwise.
    engine::Ref<engine::Text> constraintText;
    /// The 3D die that shows this die in the battlefield.
    engine::Ref<WorldDieController> worldDie;
    /// This die's status (on the same bar element).
    engine::Ref<DiceStatus> diceStatus;

    /// Seconds between Init and the placement of the world die at the bar element's screen place.
    static constexpr float kWorldDiePlacementDelay = 0.1f;
    /// The world die rests at this fraction of the camera's distance to the battlefield, in front
    /// of it; dragged, it floats this many world units above the finger.
    static constexpr float kWorldDieDepthFactor = 0.85f;
    static constexpr float kDragLift = 3.0f;
    /// Seconds the world die takes to shrink back to its rest size.
    static constexpr float kResetScaleDuration = 0.1f;
    /// Once this many rolls have been saved, dice may roll a 1 (after the first game over).
    static constexpr int kRollsBeforeOnes = 15;

    /// Readies the die for a battle: places the world die (0.1 s later), stretches the cooldown by
    /// the face-count factor and starts the recharge (the bar's first die at 99 %). `ready` and
    /// `value` are left as they are.
    void Init();
    /// Draws a new value and makes the die ready; counts the roll in the save ("NbOfRoll").
    void RollDice();
    /// Uses the die up: not ready, world die dropping, the recharge starts again next frame.
    void SpendDice();
    /// The world die back at rest and full size; drops a tap selection of the touch manager.
    void ResetDie();
    void StartDrag();
    void StopDrag();
    /// Locks or unlocks the die and shows it ("Locked", or the recharge display).
    void SetLockState(bool isLocked);

    void OnUpdate() override;

    /// Seconds spent in the current recharge.
    float currentCD() const { return _currentCD; }
    bool draging() const { return _draging; }
    bool firstShotOfDie() const { return _firstShotOfDie; }
    engine::Vector3 worldOriginalPos() const { return _worldOriginalPos; }

    /// What a face count stretches the cooldown by: 1.2 for 8 faces, 1.35 for 10, 1.5 for 12, 2 for
    /// 20, and 1 for 4, 6 or any other count.
    static float CooldownFactor(int faceCount);
    /// The lowest value of a roll: 2 for a die's first roll in a scene; otherwise 3 while no battle
    /// has been lost, then 2 until 15 rolls have been saved, and 1 from then on.
    static int RollMinimum(bool firstShotOfDie, int firstTimePlaying, int nbOfRoll);
    /// A uniform draw from `minimum` to `faceCount`, both included. A die with fewer faces than the
    /// minimum still rolls within its faces (never above them, never below 1).
    static int DrawValue(int minimum, int faceCount);

    /// After the camera's view changed (a new screen shape): the world die rests over its bar die
    /// again; one at rest moves there, one under way (dragged, flying home) goes home to it.
    void RestOverBar();

private:
    /// Where the world die rests: over the bar element's place on the screen.
    engine::Vector3 BarRestPosition(engine::Vector3 fallback) const;
    bool locked() const;
    int faceCount() const;
    bool IsFirstDieOfBar() const;
    /// Puts the world die at the bar element's place on the screen and shows its model, greyed.
    void PlaceWorldDie();
    /// PlaceWorldDie a moment from now.
    void SchedulePlacement();
    /// Moves the world die to follow the pointer.
    void FollowPointer();
    /// Writes the whole seconds the recharge still takes.
    void ShowSecondsLeft();

    float _currentCD = 0.0f;
    engine::Vector3 _originalPos;
    engine::Vector3 _worldOriginalPos;
    bool _draging = false;
    bool _firstShotOfDie = true;
};

}  // namespace game
