#pragma once
// A running battle for the benchmarks: the real battle scene from the real content, the menu
// path (no waves join in), and `count` units spread over both halves of the battlefield, half of
// them the player's warriors, half enemy soldiers. Units and bases are made too tough to fall, so
// the armies keep fighting and every measured frame has all of them alive.
//
// A grown battle scales the walkable field, the spawn areas and the bases about the field's
// centre so that its area grows with the count: units stand as densely as 1000 units do on the
// shipped field, whatever their number.
#include <cmath>
#include <memory>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavField.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitController.h"
#include "game/units/UnitsManager.h"

namespace bench {

/// So tough that no unit or base falls during a benchmark.
inline constexpr int kUnbreakable = 1000000;
/// The number of units that stand on the shipped field at the density a grown field keeps.
inline constexpr int kShippedFieldUnits = 1000;

class BenchBattle {
public:
    enum class Field { Shipped, Grown };

    /// The scene started, its first frames run, no unit yet.
    explicit BenchBattle(Field field = Field::Shipped, int expectedUnits = kShippedFieldUnits) {
        app::SessionConfig config;
        config.contentFolder = DICESIEGE_CONTENT_DIR;
        _session = std::make_unique<app::GameSession>(config);
        _session->engine().prefs().Set("FirstTimePlaying", 1);
        _session->Start();
        _session->RunFrames(2);
        _manager = game::UnitsManager::Instance();
        _warrior = _session->assets().units->Find("Warrior");
        _soldier = _session->assets().units->Find("EnemySoldier");
        for (game::UBaseController* base : {_manager->myBase.get(), _manager->enemyBase.get()}) {
            base->_totalHealth = kUnbreakable;
            base->Init();
        }
        if (field == Field::Grown && expectedUnits > kShippedFieldUnits)
            Grow(std::sqrt(static_cast<float>(expectedUnits) / kShippedFieldUnits));
    }

    /// `count` units more, at random over their side's half of the field.
    void Spawn(int count) {
        for (int i = 0; i < count; ++i) {
            const bool player = i % 2 == 0;
            const engine::Vector2 at{_random.Range(-11.0f, 11.0f) * _scale,
                                     player ? Y(_random.Range(-16.0f, 0.0f)) : Y(_random.Range(4.0f, 22.0f))};
            game::UnitRef unit = _manager->SpawnUnit(player ? _warrior : _soldier, at, player);
            unit->_totalHealth = kUnbreakable;
            unit->Init();
        }
    }

    app::GameSession& session() { return *_session; }
    game::UnitsManager& manager() { return *_manager; }

private:
    // The shipped field's centre line, about which a grown field is scaled.
    static constexpr float kCentreY = 5.0f;

    float Y(float shippedY) const { return kCentreY + (shippedY - kCentreY) * _scale; }

    /// Swaps the scene's field for one `scale` times as wide and as tall, with the bases moved out
    /// with it; the scene's field is switched off, so every agent joins the grown one.
    void Grow(float scale) {
        _scale = scale;
        engine::World& world = _session->engine().world();
        engine::NavField* shipped = engine::NavField::FindActive(world);
        engine::NavFieldSettings settings = shipped->settings();
        engine::NavRect& r = settings.walkable;
        r = {r.x * scale, Y(r.y), r.width * scale, r.height * scale};
        shipped->SetEnabled(false);
        world.CreateObject("GrownNavField").AddComponent<engine::NavField>(settings);
        for (game::UBaseController* base : {_manager->myBase.get(), _manager->enemyBase.get()}) {
            const engine::Vector3 at = base->transform().position();
            base->transform().SetPosition({at.x * scale, Y(at.y), at.z});
        }
    }

    std::unique_ptr<app::GameSession> _session;
    game::UnitsManager* _manager = nullptr;
    game::UnitTemplate _warrior, _soldier;
    engine::RandomGenerator _random{5};
    float _scale = 1;
};

}  // namespace bench
