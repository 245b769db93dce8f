#pragma once
// UnitsManager: the battle's units. It creates the two bases, keeps the living units of each side
// in spawn order, takes units from the object pool and sets them out in rows, counts enemy kills
// per wave and per battle, answers the unit queries of cards and splash attacks, and runs the enemy
// wave routine (whose position lives in the wave data, EmenyWaveSettings).
//
// Placement: the bases stand at world (x, y, 0); units are placed at local (x, 0, y) under `world`,
// which the scene rotates so that its local (x, 0, z) is the world's (x, z, 0): units and bases
// share the battlefield's x-y plane.
//
// Ownership: the manager owns nothing it could outlive. Units belong to the world and come back to
// the pool; every list holds them through Ref, so a unit destroyed behind the manager's back reads as
// gone and is skipped by the queries. A unit is in its side's list from its spawn until its death
// sequence reports the kill (KillUnit).
//
// Queries: the nearest unit and the units in an area are answered through a grid of each side's
// units (UnitsGrid), read afresh at the first query after a new frame began, a unit was spawned, the
// navigation field moved its agents, or anything in the world was destroyed; a death only takes its
// unit out. The answers are exactly those of a walk over the side's list. (A unit placed by hand
// after a query, within the same frame and with none of those in between, is seen from the next of
// them on; the game places units only by spawning them and through the field.)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "game/flow/SingletonMono.h"
#include "game/units/EmenyWaveSettings.h"
#include "game/units/UnitsGrid.h"

namespace engine {
class NavField;
}

namespace game {

class IUnitController;
class UnitController;
class UBaseController;

/// The side lists, the weakest-units query and attackers' targets see units as IUnitController;
/// templates, spawn results, wave lists and area queries as UnitController. Every unit behind the
/// interface is a UnitController, and Ref::As converts one view into the other.
using IUnitRef = engine::Ref<IUnitController>;
using UnitRef = engine::Ref<UnitController>;
using UnitTemplate = std::shared_ptr<const engine::Template>;

/// What the wave data and the wave routine tell the battle progress display. The scene binds these
/// when it holds a display; an unbound hook is skipped, so a scene without one runs the waves alike.
struct BattleProgressHooks {
    /// The display's Init: marks wave 1 and announces it (called by EmenyWaveSettings::Init).
    std::function<void()> init;
    /// The display's UpdateWavesColor: marks the reached waves and announces the new one.
    std::function<void()> updateWavesColor;
    /// The display's progress fill, set to the battle completion rate before each group.
    std::function<void(float)> setFill;
};

class UnitsManager : public SingletonMono<UnitsManager> {
public:
    // --- set by the scene -------------------------------------------------------------------
    /// This battle's wave data; the wave routine moves its position on.
    std::shared_ptr<EmenyWaveSettings> waveSettings;
    /// Parent of the bases and of every unit.
    engine::Ref<engine::GameObject> world;
    /// The player's base and the enemy base; each object carries a UBaseController.
    UnitTemplate baseTemplate;
    UnitTemplate enemyBaseTemplate;
    /// The player's soldier (spawn cards, the ten-warriors reward) and archer.
    UnitTemplate warriorTemplate;
    UnitTemplate archerTemplate;

    // --- run-time state ---------------------------------------------------------------------
    /// The living units of each side in spawn order; the bases are in neither.
    std::vector<IUnitRef> playerUnits;
    std::vector<IUnitRef> enemyUnits;
    engine::Ref<UBaseController> myBase;
    engine::Ref<UBaseController> enemyBase;
    /// Enemy deaths since the current wave began (cleared by the wave data as a wave begins).
    int enemiesKilledInWave = 0;
    /// Enemy deaths in this battle scene, the enemy base's included.
    int totalEnemiesKilled = 0;
    /// Enemies that all waves of the level spawn; added to each time the wave routine starts.
    int totalEnemiesLevel = 0;
    /// 1 / number of waves, set when the wave routine starts.
    float percentOneWave = 0;
    /// The score the analytics reports with level completion and failure; as authored.
    float percentEnemiesKilledOfLevel = 0;
    /// One list per wave begun, in wave order: that wave's enemies still alive.
    std::vector<std::vector<UnitRef>> waveUnits;
    /// The effect that flies from a card to a spawn point or to a frozen enemy.
    std::shared_ptr<const engine::Template> fxSpawnUnit;
    /// The battle progress display, when the scene holds one.
    BattleProgressHooks timeline;

    // --- scene set-up and battle control (the scene root) ---------------------------------
    /// Creates both bases; once per scene, before any battle.
    void Init();
    void CreateBases();
    /// Resets the wave data and starts the enemy wave routine.
    void StartBattle();
    /// Both bases and every unit die; the wave routine stops. The deaths it causes pay no coins:
    /// a battle stopped is left, not won.
    void StopBattle();
    /// Whether a death now pays its coins: always, except the deaths StopBattle causes.
    bool paysForDeaths() const { return !_stopping; }

    // --- spawning ---------------------------------------------------------------------------
    /// `quantity` units in rows in front of the side's base (player: base + (0, 2), enemy: base + (0, -5)).
    std::vector<UnitRef> SpawnUnits(const UnitTemplate& unit, bool playerControlled, int quantity);
    /// `quantity` units in rows of at most 10, 3 apart, each row centred on pos.x, rows 3 apart in
    /// increasing y from pos.y; a lone unit stands up to 1 to either side. z is not used.
    std::vector<UnitRef> SpawnUnits(const UnitTemplate& unit, bool playerControlled, int quantity, engine::Vector3 pos);
    /// One unit from the pool at local (pos.x, 0, pos.y) under `world`, reset, sided, listed and initialised.
    UnitRef SpawnUnit(const UnitTemplate& unit, engine::Vector2 pos, bool playerControlled);
    UnitRef SpawnUnit(const UnitTemplate& unit, engine::Vector3 pos, bool playerControlled);
    /// One unit at the (x, y) of its side's own base.
    UnitRef SpawnUnit(const UnitTemplate& unit, bool playerControlled);
    void SpawnWariors(int count);
    /// `count` archers, every one at the player's base, no rows, no effect.
    void SpawnArcher(int count);
    /// An instance of the template from the pool under `world`, reset for a new life.
    UnitRef GetPool(const UnitTemplate& unit);
    /// Flies a copy of `fxSpawnUnit` from one point to another at depth -8 in 0.5 s, and removes it
    /// 2 s after it lands.
    void InstantiateFXStorage(engine::Vector3 spawnPosition, engine::Vector3 finalPosition);

    // --- death accounting (every death sequence) --------------------------------------------
    /// Takes a unit out of its side's list; an enemy (the enemy base too) counts as a kill and
    /// leaves its wave's list.
    void KillUnit(IUnitController& unit);
    /// Takes the unit out of every wave list; a list it empties writes "waveCompleted".
    void RemoveUnitFromWave(const IUnitController& unit);

    // --- queries ----------------------------------------------------------------------------
    /// The side's `amount` weakest units, weakest first (equal health keeps spawn order).
    std::vector<IUnitRef> GetBiggestUnits(int amount, bool playerControlled) const;
    /// The side's units, in list order, strictly closer than `radius` to `pos` in the x-y plane.
    std::vector<UnitRef> GetUnitsInArea(engine::Vector3 pos, float radius, bool playerControlled) const;
    /// The side's unit nearest to `pos` (distance in three dimensions) strictly closer than
    /// `reach`, the earlier in the list on a tie; none when no unit is that close.
    IUnitRef GetNearestUnit(engine::Vector3 pos, float reach, bool playerControlled) const;
    /// The same unit as a raw pointer, valid in the frame of the call (for searches run every frame).
    IUnitController* NearestUnit(engine::Vector3 pos, float reach, bool playerControlled) const {
        return Grid(playerControlled).Nearest(pos, reach);
    }

    /// The enemy wave routine, run by this manager (started by StartBattle, stopped by StopBattle).
    engine::Routine EnemySpawnRoutine();

    /// Seconds the wave routine waits between its checks that a finished wave has been cleared.
    static constexpr float kWaveClearCheck = 1.0f;

private:
    void CreateBase(engine::Vector2 pos, bool playerControlled);
    /// The selected card spot's world position while a card spot is selected, else none.
    std::optional<engine::Vector3> SelectedCardSpotPosition() const;
    std::vector<IUnitRef>& SideList(bool playerControlled) { return playerControlled ? playerUnits : enemyUnits; }
    const std::vector<IUnitRef>& SideList(bool playerControlled) const {
        return playerControlled ? playerUnits : enemyUnits;
    }
    /// Kills the first unit of the side's list until it is empty.
    void KillAll(bool playerControlled);
    /// Takes `unit` out of the side's list (its first entry), and out of the side's grid.
    void Unlist(bool playerControlled, const IUnitController& unit);
    /// The side's grid, rebuilt first when a unit may have moved or the list changed since.
    const UnitsGrid& Grid(bool playerControlled) const;

    struct Side {
        UnitsGrid grid;
        std::uint64_t additions = 0;  // units added to the side's list so far
    };
    mutable Side _player, _enemy;
    /// The field whose steps move the units, as found at the last grid build.
    mutable engine::Ref<engine::NavField> _field;

    bool _stopping = false;  // while StopBattle kills
};

}  // namespace game
