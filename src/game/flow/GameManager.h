#pragma once
// GameManager: the game-wide manager. Created in the first scene, it survives every scene load
// until the application quits; it holds the authored data assets, the level counters (read from the
// save once, then kept in step by their writers), the currencies dictionary and the total play time.
// It also hosts routines that must outlive the component that starts them (hit flashes, coin flights).
#include <map>
#include <memory>

#include "game/economy/CurrencyData.h"
#include "game/economy/CurrencyType.h"
#include "game/flow/LevelDataList.h"
#include "game/flow/SingletonMono.h"

namespace game {

class CardDataList;
class DiceDataList;
class EmenyWaveSettings;
class UpgradesDataList;

class GameManager : public SingletonMono<GameManager> {
public:
    std::shared_ptr<const LevelDataList> _LevelManager;
    int _currentLevel = 0;
    int levelToPlay = 0;
    std::map<CurrencyType, CurrencyData> CurrenciesData;
    float totalPlayTime = 0.0f;
    /// The wave data of the battle being played; the coin flight reads its coin boost.
    std::shared_ptr<EmenyWaveSettings> _waveDate;
    /// The die kinds by face count.
    std::shared_ptr<const DiceDataList> _diceData;
    /// The card catalogue, whose templates the deck copies.
    std::shared_ptr<const CardDataList> _cardData;
    /// The shop's prices.
    std::shared_ptr<const UpgradesDataList> _upgradeData;
    /// The menu's play control was pressed after a battle of the last scene load had ended: the
    /// next load of the battle scene starts its battle at once. Kept in memory only, never saved,
    /// so a relaunched game opens on the menu as before.
    bool startBattleOnLoad = false;

    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override;
};

}  // namespace game
