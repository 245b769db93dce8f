// Dump sections of the battle units: the units manager (both sides, both bases, the kill counts and
// the living enemies of each wave), the wave data's position, and the coin counter.
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitAttackerController.h"
#include "game/units/UnitsManager.h"

namespace app {

namespace {

/// A world coordinate to a thousandth: the world object's quarter turn leaves float dust in z.
double Coordinate(float value) {
    double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

Json Position(const engine::Transform& transform) {
    engine::Vector3 p = transform.position();
    return Json::array({Coordinate(p.x), Coordinate(p.y), Coordinate(p.z)});
}

/// Where a target stands in this dump: "enemyUnits.3", "myBase", ..., or its template name when it
/// is in no list (a unit that died while targeted).
Json TargetName(const game::UnitsManager& units, const game::IUnitController* target) {
    if (!target) return nullptr;
    if (units.myBase.get() == target) return "myBase";
    if (units.enemyBase.get() == target) return "enemyBase";
    for (const auto* list : {&units.playerUnits, &units.enemyUnits}) {
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == target)
                return fmt::format("{}.{}", list == &units.playerUnits ? "playerUnits" : "enemyUnits", i);
    }
    return target->gameObject().templateName;
}

Json UnitJson(const game::UnitsManager& units, const game::IUnitRef& ref) {
    if (!ref) return nullptr;  // destroyed behind the manager's back
    Json unit = {{"template", ref->gameObject().templateName}, {"healthAmount", ref->healthAmount()}};
    auto* controller = dynamic_cast<const game::UnitController*>(ref.get());
    unit["state"] = controller ? game::ToString(controller->state) : "";
    unit["position"] = Position(ref->transform());
    auto* attacker = dynamic_cast<const game::UnitAttackerController*>(ref.get());
    unit["currentTarget"] = attacker ? TargetName(units, attacker->currentTarget.get()) : Json(nullptr);
    return unit;
}

Json BaseJson(const engine::Ref<game::UBaseController>& base) {
    if (!base) return nullptr;
    return {{"healthAmount", base->healthAmount()}, {"state", game::ToString(base->state)},
            {"position", Position(base->transform())}};
}

Json SideJson(const game::UnitsManager& units, const std::vector<game::IUnitRef>& side) {
    Json list = Json::array();
    for (const game::IUnitRef& u : side) list.push_back(UnitJson(units, u));
    return list;
}

}  // namespace

void AddUnitsSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        auto* units = game::UnitsManager::TryInstance();
        if (!units) return;
        Json waveUnits = Json::array();
        for (const auto& wave : units->waveUnits) waveUnits.push_back(wave.size());
        dump["UnitsManager"] = {{"playerUnits", SideJson(*units, units->playerUnits)},
                                {"enemyUnits", SideJson(*units, units->enemyUnits)},
                                {"myBase", BaseJson(units->myBase)},
                                {"enemyBase", BaseJson(units->enemyBase)},
                                {"enemiesKilledInWave", units->enemiesKilledInWave},
                                {"totalEnemiesKilled", units->totalEnemiesKilled},
                                {"totalEnemiesLevel", units->totalEnemiesLevel},
                                {"waveUnits", waveUnits}};
        if (const auto& waves = units->waveSettings)
            dump["EmenyWaveSettings"] = {{"wave", waves->wave},
                                         {"spawnId", waves->spawnId},
                                         {"waves", waves->enemyWaves.size()}};
    });
    sections.push_back([](Json& dump) {
        auto* display = game::CurrencyDisplay::TryInstance();
        if (!display) return;
        dump["CurrencyDisplay"] = {{"type", game::CurrencyName(display->type())},
                                   {"value", display->value ? Json(display->value->text) : Json(nullptr)}};
    });
}

}  // namespace app
