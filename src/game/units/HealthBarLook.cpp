#include "game/units/HealthBarLook.h"

#include <algorithm>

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
    amount = std::clamp(amount, 0.0f, 1.0f);
    return amount >= 0.5f ? Mix(halfColor, fullColor, (amount - 0.5f) * 2) : Mix(emptyColor, halfColor, amount * 2);
}

void HealthBarLook::OnLateUpdate() {
    if (!bar || !fill) return;
    const float amount = std::clamp(bar->fillAmount(), 0.0f, 1.0f);
    fill->shape.size = {size.x * amount, size.y};
    fill->color = FillColor(amount);
    fill->gameObject().SetActive(amount > 0.0f);
    engine::Vector3 fillAt = fill->transform().localPosition();
    fillAt.x = -size.x * (1.0f - amount) / 2;
    fill->transform().SetLocalPosition(fillAt);
    if (number && bar->hpText) number->text = bar->hpText->text;
}

}  // namespace game
