/*
 * Works out glow and shade afresh each late update from the die held at that moment, while a
 * refusal only starts a countdown that the same update runs down.
 */
#include "game/cards/CardHighlight.h"

#include "engine/core/Time.h"
#include "game/cards/CardController.h"
#include "game/cards/TouchManager.h"
#include "game/dice/DiceController.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

// A second refusal during a flash restarts the full 0.35 s instead of adding to it.
void CardHighlight::Refused() { _flashLeft = kRefusedFlash; }

void CardHighlight::OnLateUpdate() {
    const TouchManager* touch = TouchManager::TryInstance();
    const DiceController* die = touch ? touch->dieDragged.get() : nullptr;
    // A die that is not ready counts as not held, so glow and shade are both off.
    const bool held = card && die && die->ready;
    const bool fits = held && card->IsDiceCompatible(die->value);
    Show(glow, fits);
    Show(shade, held && !fits);
    // Unscaled: the flash answers the finger, whatever the battle's time does.
    if (_flashLeft > 0) _flashLeft -= engine::Time::unscaledDeltaTime();
    Show(flash, _flashLeft > 0);
}

}  // namespace game
