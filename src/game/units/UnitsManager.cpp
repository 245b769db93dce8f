/*
 * Turns spawn requests, deaths and wave data into changes on two side lists, and answers target
 * queries from them. Spawns of listed units funnel into the Vector2 form of SpawnUnit, which takes
 * a pooled instance, lists it and bumps the side's additions so that the next query rebuilds that
 * side's grid. Deaths come back through KillUnit, which unlists the unit and, for an enemy, raises
 * the kill counters and shrinks its wave's list. The wave routine is a coroutine that feeds groups
 * into the same spawn path and watches those wave lists to cut its pauses short. Bases should be
 * created before spawns by side, which otherwise start from the origin.
 */
#include "game/units/UnitsManager.h"

#include "game/cards/TouchManager.h"
#include "game/cards/WorlCardSpotController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavField.h"
#include "engine/pool/Pool.h"
#include "engine/services/Audio.h"
#include "game/units/BasePositions.h"
#include "game/units/UBaseController.h"
#include "game/units/UnitController.h"
#include "game/util/GameSounds.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

// Rows of a spawn start in front of the side's base.
constexpr Vector3 kPlayerRowsOffset{0.0f, 2.0f, 0.0f};
// Rows grow towards higher y for both sides, so the enemy's first row stands 5 below its base and
// the second 2 below it.
constexpr Vector3 kEnemyRowsOffset{0.0f, -5.0f, 0.0f};
constexpr int kUnitsPerRow = 10;
constexpr float kUnitSpacing = 3.0f;
constexpr float kRowSpacing = 3.0f;
constexpr float kLoneUnitSpread = 1.0f;
// The spawn effect flies in front of the battlefield.
constexpr float kFxDepth = -8.0f;
constexpr float kFxFlight = 0.5f;
constexpr float kFxLinger = 2.0f;

// Compares addresses after the cast to IUnitController, so one helper serves both the side lists
// and the wave lists. A Ref whose unit is gone never matches, and the remaining entries keep their
// order, on which ties in the queries depend.
template <class T>
bool EraseFirst(std::vector<engine::Ref<T>>& list, const IUnitController& unit) {
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<T>& r) {
        return static_cast<const IUnitController*>(r.get()) == &unit;
    });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// An empty list gives false, so a wave that put out no units counts as cleared at once.
bool AnyAlive(const std::vector<UnitRef>& units) {
    return std::any_of(units.begin(), units.end(), [](const UnitRef& u) { return u.alive(); });
}

}  // namespace

// --- scene set-up and battle control ---------------------------------------------------------

void UnitsManager::Init() { CreateBases(); }

void UnitsManager::CreateBases() {
    CreateBase(kPlayerBasePosition, true);
    CreateBase(kEnemyBasePosition, false);
}

// On either failure the side's base Ref stays as it was. Position and side are set before Init
// runs, so Init can rely on both.
void UnitsManager::CreateBase(Vector2 pos, bool playerControlled) {
    const UnitTemplate& tmpl = playerControlled ? baseTemplate : enemyBaseTemplate;
    const char* side = playerControlled ? "player" : "enemy";
    if (!tmpl) {
        engine::Log::Error(fmt::format("UnitsManager: no template for the {} base", side));
        return;
    }
    // A fresh copy, never pooled: the bases live as long as the scene.
    engine::GameObject& object = engine::Instantiate(*tmpl, world ? &world->transform() : nullptr);
    auto* base = object.GetComponent<UBaseController>();
    if (!base) {
        engine::Log::Error(fmt::format("UnitsManager: the {} base template \"{}\" has no UBaseController", side,
                                       tmpl->name));
        return;
    }
    object.transform().SetPosition({pos.x, pos.y, 0.0f});
    base->SetPlayerControlled(playerControlled);
    (playerControlled ? myBase : enemyBase) = base;
    base->Init();
}

// The wave data must be reset before the routine starts, because the routine draws its first group
// from wherever that data stands. Without wave data the routine ends at once.
void UnitsManager::StartBattle() {
    if (waveSettings) waveSettings->Init();
    StartRoutine(EnemySpawnRoutine());
}

// The flag spans all four kills so that paysForDeaths is false for each of them. The bases need
// their own Death calls because KillAll only walks the side lists.
void UnitsManager::StopBattle() {
    _stopping = true;
    if (myBase) myBase->Death();
    KillAll(true);
    if (enemyBase) enemyBase->Death();
    KillAll(false);
    _stopping = false;
    StopAllRoutines();
}

void UnitsManager::KillAll(bool playerControlled) {
    // Each death takes its unit out of the list through KillUnit. A unit that is gone, or whose
    // death does not report (already dead), is taken out here, so the loop always ends.
    std::vector<IUnitRef>& units = SideList(playerControlled);
    while (!units.empty()) {
        // A copy, not a reference into the list: Death may erase the front entry, and the
        // comparison below still needs to know which unit was tried.
        IUnitRef first = units.front();
        if (first) first->Death();
        // A different front means the death reported itself and the list has already shrunk. If
        // the unit was destroyed without reporting, both Refs read as gone and compare equal, so
        // the entry falls through to removal.
        if (units.empty() || !(units.front() == first)) continue;
        // Tested again because Death may have destroyed the unit. A living one goes through Unlist
        // so the grid forgets it too; a gone one has no object to pass on and is erased by
        // position.
        if (first)
            Unlist(playerControlled, *first);
        else
            units.erase(units.begin());
    }
}

// --- spawning ----------------------------------------------------------------------------------

std::vector<UnitRef> UnitsManager::SpawnUnits(const UnitTemplate& unit, bool playerControlled, int quantity) {
    const engine::Ref<UBaseController>& base = playerControlled ? myBase : enemyBase;
    Vector3 centre = base ? base->transform().position() : Vector3::Zero();
    centre += playerControlled ? kPlayerRowsOffset : kEnemyRowsOffset;
    return SpawnUnits(unit, playerControlled, quantity, centre);
}

std::vector<UnitRef> UnitsManager::SpawnUnits(const UnitTemplate& unit, bool playerControlled, int quantity,
                                              Vector3 pos) {
    std::vector<UnitRef> spawned;
    if (quantity <= 0) return spawned;
    // For 23 units this gives 3 rows of 10, 10 and 3. A full row starts at pos.x - 13.5, the last
    // at pos.x - 3, which puts its units at -3, 0 and 3 around the centre.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(quantity) / kUnitsPerRow));
    // Read once, so all effects of this spawn leave from the same spot.
    const std::optional<Vector3> cardSpot = playerControlled ? SelectedCardSpotPosition() : std::nullopt;
    int remaining = quantity;
    // The enemy's waves arrive on their own; only the player's own spawns are announced.
    if (playerControlled) engine::Audio::Play(sounds::kUnitsSpawned);
    for (int i = 0; i < rows; ++i) {
        // A lone unit is nudged sideways at random, so single spawns do not stack on one line.
        const float offset = remaining == 1 ? engine::Random::Range(-kLoneUnitSpread, kLoneUnitSpread) : 0.0f;
        const int perRow = remaining < kUnitsPerRow ? remaining : kUnitsPerRow;
        float x = pos.x - static_cast<float>(perRow - 1) * (kUnitSpacing / 2) + offset;
        const float y = pos.y + kRowSpacing * static_cast<float>(i);
        // Here k counts places in the row, not units made: a failed spawn leaves a gap and a
        // shorter result, but the layout and the loop's end stay the same.
        for (int k = 1;; ++k) {
            if (cardSpot) InstantiateFXStorage(*cardSpot, {x, y, 0.0f});
            if (UnitRef u = SpawnUnit(unit, Vector2{x, y}, playerControlled)) spawned.push_back(u);
            // Tested before the full-row check, so a last row of exactly 10 also ends here with
            // nothing remaining.
            if (remaining == k) {
                remaining = 0;
                break;
            }
            x += kUnitSpacing;
            if (k == kUnitsPerRow) {
                remaining -= kUnitsPerRow;
                break;
            }
        }
    }
    return spawned;
}

// The order matters: side first, since it picks the list, and listing and placing before Init, so
// that a query made from within Init finds the unit at its new place.
UnitRef UnitsManager::SpawnUnit(const UnitTemplate& unit, Vector2 pos, bool playerControlled) {
    UnitRef spawned = GetPool(unit);
    if (!spawned) return {};
    spawned->SetPlayerControlled(playerControlled);
    SideList(playerControlled).push_back(spawned);
    // The list's length alone would not betray a death followed by a spawn within one frame; this
    // counter does.
    ++(playerControlled ? _player : _enemy).additions;
    spawned->transform().SetLocalPosition({pos.x, 0.0f, pos.y});
    spawned->Init();
    return spawned;
}

UnitRef UnitsManager::SpawnUnit(const UnitTemplate& unit, Vector3 pos, bool playerControlled) {
    return SpawnUnit(unit, Vector2{pos.x, pos.y}, playerControlled);
}

UnitRef UnitsManager::SpawnUnit(const UnitTemplate& unit, bool playerControlled) {
    const engine::Ref<UBaseController>& base = playerControlled ? myBase : enemyBase;
    Vector3 at = base ? base->transform().position() : Vector3::Zero();
    return SpawnUnit(unit, Vector2{at.x, at.y}, playerControlled);
}

void UnitsManager::SpawnWariors(int count) { SpawnUnits(warriorTemplate, true, count); }

void UnitsManager::SpawnArcher(int count) {
    for (int i = 0; i < count; ++i) SpawnUnit(archerTemplate, true);
}

// Gives an empty Ref, after logging, when the template is missing or carries no UnitController;
// callers must test the result.
UnitRef UnitsManager::GetPool(const UnitTemplate& unit) {
    if (!unit) {
        engine::Log::Error("UnitsManager: asked to spawn a unit without a template");
        return {};
    }
    engine::Pool& pool = engine::Pool::Current();
    engine::GameObject& object = pool.Spawn(*unit, world ? &world->transform() : nullptr);
    auto* controller = object.GetComponent<UnitController>();
    if (!controller) {
        engine::Log::Error(fmt::format("UnitsManager: the template \"{}\" has no UnitController", unit->name));
        // The instance is already out of the pool at this point, so it is handed back rather than
        // left standing in the world.
        pool.Despawn(object);
        return {};
    }
    // A pooled instance may have lived and died before, so its old state is cleared before the
    // caller gives it a side and calls Init.
    controller->Reset();
    return controller;
}

// The linger is counted from landing, so an undisturbed effect lasts 0.5 + 2 = 2.5 seconds.
void UnitsManager::InstantiateFXStorage(Vector3 spawnPosition, Vector3 finalPosition) {
    if (!fxSpawnUnit) return;
    engine::GameObject& fx = engine::Instantiate(*fxSpawnUnit);  // keeps the template's rotation
    fx.transform().SetPosition({spawnPosition.x, spawnPosition.y, kFxDepth});
    // The callbacks run later, when the object may already be gone, so they hold a Ref and test it
    // instead of keeping the bare reference.
    engine::Ref<engine::GameObject> fxRef(fx);
    auto& tweens = engine::Engine::Current().tweens();
    tweens.Move(fx.transform(), {finalPosition.x, finalPosition.y, kFxDepth}, kFxFlight).OnComplete([fxRef] {
        if (!fxRef) return;
        engine::Engine::Current()
            .tweens()
            .DelayedCall(kFxLinger, [fxRef] {
                if (fxRef) engine::Destroy(*fxRef);
            })
            .SetLink(*fxRef);
    });
}

std::optional<Vector3> UnitsManager::SelectedCardSpotPosition() const {
    // While a card spot is selected (the card being played), player spawns fly the spawn effect
    // from it.
    TouchManager* touch = TouchManager::TryInstance();
    if (!touch) return std::nullopt;
    WorlCardSpotController* spot = touch->CardSelected.get();
    if (!spot) return std::nullopt;
    return spot->transform().position();
}

// --- death accounting --------------------------------------------------------------------------

void UnitsManager::Unlist(bool playerControlled, const IUnitController& unit) {
    // The grid forgets only a unit that was really in the list, so its record of the list's length
    // stays in step and a repeated report changes nothing here.
    if (EraseFirst(SideList(playerControlled), unit)) (playerControlled ? _player : _enemy).grid.Forget(unit);
}

void UnitsManager::KillUnit(IUnitController& unit) {
    if (unit.playerControlled()) {
        Unlist(true, unit);
        return;
    }
    // The enemy base is in no list, yet its fall counts as a kill too.
    Unlist(false, unit);
    // Counted whether or not a list held the unit, so each enemy death must be reported exactly
    // once.
    enemiesKilledInWave += 1;
    totalEnemiesKilled += 1;
    RemoveUnitFromWave(unit);
}

void UnitsManager::RemoveUnitFromWave(const IUnitController& unit) {
    for (std::vector<UnitRef>& list : waveUnits) {
        // Comparing sizes limits the message to the list this call emptied; lists of earlier waves
        // that are already empty stay silent.
        const size_t before = list.size();
        EraseFirst(list, unit);
        if (list.size() != before && list.empty()) engine::Log::Info("waveCompleted");
    }
}

// --- queries -----------------------------------------------------------------------------------

std::vector<IUnitRef> UnitsManager::GetBiggestUnits(int amount, bool playerControlled) const {
    // Units that are gone are filtered out first, because the sort below dereferences both sides
    // of each comparison.
    std::vector<IUnitRef> units;
    for (const IUnitRef& u : SideList(playerControlled))
        if (u) units.push_back(u);
    // Weakest first; a stable sort keeps spawn order among equals, so runs repeat exactly.
    std::stable_sort(units.begin(), units.end(),
                     [](const IUnitRef& a, const IUnitRef& b) { return a->healthAmount() < b->healthAmount(); });
    // A negative amount is treated as 0 and gives an empty result; converted directly to size_t it
    // would become a huge number and keep everyone.
    const size_t keep = static_cast<size_t>(std::max(0, amount));
    if (units.size() > keep) units.resize(keep);
    return units;
}

const UnitsGrid& UnitsManager::Grid(bool playerControlled) const {
    Side& side = playerControlled ? _player : _enemy;
    const std::vector<IUnitRef>& units = SideList(playerControlled);
    // The field found at the last build is reused here, so the field lookup runs only when the
    // grid turns out to be stale.
    const engine::NavField* field = _field.get();
    UnitsGrid::Stamp stamp{engine::Time::frameCount(), gameObject().world().destructions(),
                           field ? field->moves() : 0, side.additions};
    if (!side.grid.Current(units, stamp)) {
        _field = engine::NavField::FindActive(gameObject().world());
        // The stamp must carry the count of the field just found. If that count is 7 but the stamp
        // kept 0 from an earlier empty Ref, the next query would read 7, see a mismatch and
        // rebuild for nothing.
        stamp.moves = _field ? _field->moves() : 0;
        side.grid.Build(units, stamp);
    }
    return side.grid;
}

std::vector<UnitRef> UnitsManager::GetUnitsInArea(Vector3 pos, float radius, bool playerControlled) const {
    std::vector<UnitRef> inside;
    for (IUnitController* unit : Grid(playerControlled).InArea(pos, radius))
        inside.push_back(UnitRef(dynamic_cast<UnitController*>(unit)));
    return inside;
}

IUnitRef UnitsManager::GetNearestUnit(Vector3 pos, float reach, bool playerControlled) const {
    return NearestUnit(pos, reach, playerControlled);
}

// --- the enemy wave routine --------------------------------------------------------------------

engine::Routine UnitsManager::EnemySpawnRoutine() {
    // The routine keeps the wave data alive for as long as it runs.
    std::shared_ptr<EmenyWaveSettings> settings = waveSettings;
    if (!settings) co_return;

    std::optional<EnemySpawn> spawn = settings->GetNextSpawn();
    // The wave now being spawned, counted from 1. It lags behind settings->wave, which can move on
    // as soon as the next wave's first group is drawn.
    int waveCount = 1;
    bool waveComplete = false;
    if (!spawn) co_return;
    float waitTime = spawn->delay;

    for (const EnemyWave& w : settings->enemyWaves)
        for (const EnemySpawn& step : w.wave) totalEnemiesLevel += step.unitCount;
    // With 4 waves this is 0.25.
    percentOneWave = 1.0f / static_cast<float>(settings->enemyWaves.size());

    while (spawn) {
        // A wave begins: its list of living enemies. The list is found by its own index, so a
        // second battle in one scene fills its own lists, not those of the first.
        waveUnits.emplace_back();
        const size_t waveList = waveUnits.size() - 1;

        while (!waveComplete) {
            if (timeline.setFill) timeline.setFill(settings->GetBattleCompletionRate());
            co_await engine::WaitForSeconds{waitTime};
            for (const UnitRef& u : SpawnUnits(spawn->type, false, spawn->unitCount)) waveUnits[waveList].push_back(u);
            // Drawn one group ahead: at the end of a wave this is already the next wave's first
            // group, held through the pause and spawned in the next pass.
            spawn = settings->GetNextSpawn();
            if (!spawn) co_return;  // the last group of the last wave is out
            // While wave 1 runs, waveCount is 1; when the draw moves settings->wave to 2, the two
            // differ and the inner loop ends.
            if (settings->wave != 1 && settings->wave != waveCount) waveComplete = true;
            // Also set when the wave has just ended, so the next wave's first group waits out its
            // own delay on top of the pause.
            waitTime = spawn->delay;
        }

        // The pause after the wave: until its enemies are all dead or its wait time has run out,
        // checked once a second.
        const float timeBetweenWave = settings->enemyWaves[static_cast<size_t>(waveCount - 1)].waveCompleteWaitTime;
        float currentTime = 0.0f;
        engine::Log::Info(
            fmt::format("Wave finished , wait time : {} {} / {}", spawn->unitCount, timeBetweenWave, currentTime));
        while (currentTime < timeBetweenWave && AnyAlive(waveUnits[waveList])) {
            // The step of 1 mirrors kWaveClearCheck, and the two must change together. Whole steps
            // round the pause up: a wait time of 2.5 passes the test at 0, 1 and 2, and so lasts 3
            // seconds if enemies survive.
            currentTime += 1.0f;
            co_await engine::WaitForSeconds{kWaveClearCheck};
        }

        if (timeline.updateWavesColor) timeline.updateWavesColor();
        waveComplete = false;
        // Catches up only after the pause, whose wait time is looked up with the old value.
        waveCount = settings->wave;
    }
}

}  // namespace game
