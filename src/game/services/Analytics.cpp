/*
 * Turns raised game events into calls of the analytics service. Enabling the component subscribes
 * one handler per event and keeps the tokens; disabling hands them back. A handler looks up the
 * current level, score or play time at the moment it runs, passes it through the static text and
 * score functions, which depend on their arguments alone, and gives the result to the service that
 * OnCreate initialised.
 */
#include "game/services/Analytics.h"

#include <cmath>
#include <climits>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/flow/SaveUtils.h"
#include "game/flow/Timer.h"
#include "game/units/UnitsManager.h"

namespace game {

using engine::ProgressionStatus;

namespace {
engine::AnalyticsSink& Service() { return engine::Engine::Current().analytics(); }
}  // namespace

void Analytics::OnCreate() {
    SingletonMono::OnCreate();
    engine::DontDestroyOnLoad(gameObject());
    Service().Initialize();
    engine::Log::Info("Analytics SDK initialized.");
}

void Analytics::OnEnable() {
    // A second enable without a disable between them would otherwise subscribe each handler twice,
    // report each event twice and lose the first tokens.
    if (_subscribed) return;
    _subscribed = true;
    // The lambdas capture this, so the tokens have to be kept until OnDisable removes them; a
    // handler left behind could run on a destroyed component.
    _levelComplete = LevelComplete.Subscribe([this] { OnLevelComplete(); });
    _levelStart = LevelStart.Subscribe([this] { OnLevelStart(); });
    _levelFail = LevelFail.Subscribe([this] { OnLevelFail(); });
    _actionInShop = ActionInShop.Subscribe([this](int nbUpgrade, std::string dieId, std::string newDieValue) {
        OnActionInShop(nbUpgrade, dieId, newDieValue);
    });
    _tenWarriors = AdButtonReward10Warriors.Subscribe([this] { OnAdButtonReward10Warriors(); });
    _doubleCoins = AdButtonDoubleCoins.Subscribe([this] { OnAdButtonDoubleCoins(); });
}

void Analytics::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    LevelComplete.Unsubscribe(_levelComplete);
    LevelStart.Unsubscribe(_levelStart);
    LevelFail.Unsubscribe(_levelFail);
    ActionInShop.Unsubscribe(_actionInShop);
    AdButtonReward10Warriors.Unsubscribe(_tenWarriors);
    AdButtonDoubleCoins.Unsubscribe(_doubleCoins);
}

// --- the texts ---------------------------------------------------------------------------------

std::string Analytics::ProgressionName(int savedLevel) {
    // Widened: a damaged save's largest level still gets the number after it.
    return fmt::format("Level_{}", static_cast<long long>(savedLevel) + 1);
}

int Analytics::Score(float percentEnemiesKilled) {
    // A cast of NaN or of a value beyond the int range is undefined; a report never carries that.
    if (std::isnan(percentEnemiesKilled)) return 0;
    // A float can't hold INT_MAX: it rounds up to 2147483648, the bound tested here. The largest
    // float below that is 2147483520, which fits an int, so the cast is reached only with values
    // in range.
    if (percentEnemiesKilled >= 2147483648.0f) return INT_MAX;
    // This bound is exactly INT_MIN, so the equal case gives the same value as the cast would.
    if (percentEnemiesKilled <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(percentEnemiesKilled);
}

std::string Analytics::PlayTimeText(float totalPlayTime) { return fmt::format("{}", totalPlayTime); }

std::string Analytics::ActionInShopText(int nbUpgrade, const std::string& dieId, const std::string& newDieValue,
                                        float totalPlayTime) {
    // With 3, "2", "8" and 95.5 this gives "ActionInShop:
    // nbUpgrade_3-dieId_2-newDieValue_8-totalPlayTime_95.5".
    return fmt::format("ActionInShop: nbUpgrade_{}-dieId_{}-newDieValue_{}-totalPlayTime_{}", nbUpgrade, dieId,
                       newDieValue, PlayTimeText(totalPlayTime));
}

std::string Analytics::AdButtonReward10WarriorsText(float totalPlayTime) {
    return "Ad button reward 10 warriors clicked at time: " + PlayTimeText(totalPlayTime);
}

std::string Analytics::AdButtonDoubleCoinsText(float totalPlayTime) {
    return "Ad button double coins clicked at time: " + PlayTimeText(totalPlayTime);
}

// --- what is read when an event is handled ------------------------------------------------------

std::string Analytics::CurrentProgressionName() { return ProgressionName(SaveUtils::GetCurrentLevel()); }

int Analytics::CurrentScore() {
    // Without a units manager the score is 0, and the end of the level is still reported.
    const UnitsManager* units = UnitsManager::TryInstance();
    return Score(units ? units->percentEnemiesKilledOfLevel : 0.0f);
}

float Analytics::TotalPlayTime() {
    // Without a timer the play time is 0, so the design texts are still sent.
    const Timer* timer = Timer::TryInstance();
    return timer ? timer->totalPlayTime : 0.0f;
}

// --- the handlers --------------------------------------------------------------------------------

void Analytics::OnLevelStart() { Service().NewProgressionEvent(ProgressionStatus::Start, CurrentProgressionName()); }

// The level is looked up here, so LevelComplete has to be raised before the saved level advances.
// With 4 saved the report says Level_5; raised after the save has moved to 5, it would say
// Level_6.
void Analytics::OnLevelComplete() {
    Service().NewProgressionEvent(ProgressionStatus::Complete, CurrentProgressionName(), CurrentScore());
}

void Analytics::OnLevelFail() {
    Service().NewProgressionEvent(ProgressionStatus::Fail, CurrentProgressionName(), CurrentScore());
}

void Analytics::OnActionInShop(int nbUpgrade, const std::string& dieId, const std::string& newDieValue) {
    Service().NewDesignEvent(ActionInShopText(nbUpgrade, dieId, newDieValue, TotalPlayTime()));
}

void Analytics::OnAdButtonReward10Warriors() { Service().NewDesignEvent(AdButtonReward10WarriorsText(TotalPlayTime())); }

void Analytics::OnAdButtonDoubleCoins() { Service().NewDesignEvent(AdButtonDoubleCoinsText(TotalPlayTime())); }

}  // namespace game
