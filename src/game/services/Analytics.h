#pragma once
// Analytics: the game's six static analytics events, and the relay that reports them. The parts of
// the game that report something raise an event (only when it has subscribers); the single
// Analytics component, which lives for the whole run, subscribes while it is enabled and turns
// each event into one call of the analytics service with the text it composes:
//
//   LevelStart     progression start    "Level_<saved level + 1>"
//   LevelComplete  progression complete "Level_<saved level + 1>", score
//   LevelFail      progression fail     "Level_<saved level + 1>", score
//   ActionInShop   design "ActionInShop: nbUpgrade_<n>-dieId_<id>-newDieValue_<value>-totalPlayTime_<t>"
//   AdButtonReward10Warriors  design "Ad button reward 10 warriors clicked at time: <t>"
//   AdButtonDoubleCoins       design "Ad button double coins clicked at time: <t>"
//
// The score is the units manager's percentEnemiesKilledOfLevel truncated toward zero; <t> is the
// Timer's totalPlayTime in the general form of a single-precision number (95.5, 120). The level is
// read when the event is handled, so a completion is reported under the level just played.
#include <string>

#include "engine/event/StaticEvent.h"
#include "game/flow/SingletonMono.h"

namespace game {

class Analytics : public SingletonMono<Analytics> {
public:
    inline static engine::StaticEvent<> LevelComplete;
    inline static engine::StaticEvent<> LevelStart;
    inline static engine::StaticEvent<> LevelFail;
    /// A purchase in the shop: (the upgrade counter after it, what was bought: the slot number
    /// from 1 or "card", and what it became: the new face count or the card's name).
    inline static engine::StaticEvent<int, std::string, std::string> ActionInShop;
    inline static engine::StaticEvent<> AdButtonReward10Warriors;
    inline static engine::StaticEvent<> AdButtonDoubleCoins;

    /// Registers, survives scene loads and initialises the analytics service.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- the texts, as the service receives them ----------------------------------------------
    /// "Level_" and the saved level + 1 (saved level 0 is "Level_1").
    static std::string ProgressionName(int savedLevel);
    /// A kill percentage truncated toward zero (47.9 gives 47); what no int holds gives the nearest end.
    static int Score(float percentEnemiesKilled);
    /// A play time as the general form of a single-precision number: 95.5, 120.
    static std::string PlayTimeText(float totalPlayTime);
    static std::string ActionInShopText(int nbUpgrade, const std::string& dieId, const std::string& newDieValue,
                                        float totalPlayTime);
    static std::string AdButtonReward10WarriorsText(float totalPlayTime);
    static std::string AdButtonDoubleCoinsText(float totalPlayTime);

private:
    void OnLevelComplete();
    void OnLevelStart();
    void OnLevelFail();
    void OnActionInShop(int nbUpgrade, const std::string& dieId, const std::string& newDieValue);
    void OnAdButtonReward10Warriors();
    void OnAdButtonDoubleCoins();

    static std::string CurrentProgressionName();
    static int CurrentScore();
    static float TotalPlayTime();

    bool _subscribed = false;
    engine::StaticEvent<>::Token _levelComplete = 0, _levelStart = 0, _levelFail = 0, _tenWarriors = 0,
                                 _doubleCoins = 0;
    engine::StaticEvent<int, std::string, std::string>::Token _actionInShop = 0;
};

}  // namespace game
