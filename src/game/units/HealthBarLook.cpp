#include "game/units/HealthBarLook.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/units/HealthBarController.h"

namespace game {

namespace {
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

engine::Color HealthBarLook::FillColor(float amount) const {
    static const Colors kNone;
    const Colors& c = colors ? *colors : kNone;
    amount = std::clamp(amount, 0.0f, 1.0f);
    return amount >= 0.5f ? Mix(c.half, c.full, (amount - 0.5f) * 2) : Mix(c.empty, c.half, amount * 2);
}

void HealthBarLook::OnLateUpdate() {
    // Each look through a reference checks that its target lives: look once (nothing here
    // destroys them).
    const HealthBarController* const source = bar.get();
    engine::ShapeRenderer* const shape = fill.get();
    if (!source || !shape) return;
    const float amount = std::clamp(source->fillAmount(), 0.0f, 1.0f);
    // Bit for bit, so that the same inputs are known to give the same fill.
    if (!_shown || std::memcmp(&amount, &_shownAmount, sizeof amount) != 0 ||
        std::memcmp(&size, &_shownSize, sizeof size) != 0)
        ShowFill(*shape, amount);
    if (number && source->hpText) number->text = source->hpText->text;
}

void HealthBarLook::ShowFill(engine::ShapeRenderer& shape, float amount) {
    shape.shape.size = {size.x * amount, size.y};
    shape.color = FillColor(amount);
    shape.SetEnabled(amount > 0.0f);
    shape.shiftX = -size.x * (1.0f - amount) / 2;
    _shown = true;
    _shownAmount = amount;
    _shownSize = size;
}

}  // namespace game
