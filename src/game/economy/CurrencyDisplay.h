#pragma once
// CurrencyDisplay: the coin counter, and the owner of the two coin flights through which coins are
// earned. The label redraws on every balance change while the counter is enabled.
//
// - The coin flight (CoinsToUIFromWorld): coins pop out of a point of the battlefield one by one
//   and fly into the counter; each one that arrives adds 1 coin to the balance and 1 to the
//   battle's coinsCollectedInGame. The reward is scaled by the current wave's coin boost.
// - The interface coin flight (InstantiateAndMoveImageCoin): coin pictures fly from a picture on a
//   screen into the counter's icon, each adding 1 coin; no boost, no collected coins.
//
// Both are routines that the caller runs on a component of its choice. They hold the counter
// through a Ref, never as a raw pointer: when the counter is gone (the scene was unloaded) a flight
// launches nothing more.
//
// The coins of a flight are the player's from the moment it starts: the counter keeps, for each
// flight, the coins not paid yet (in the air or still to be launched), and when it goes (its scene
// unloads, the player taps NEXT while coins fly) or the game quits, it pays them all at once; a
// coin that arrives later pays nothing more. So no earned coin is lost and none is paid twice.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/event/StaticEvent.h"
#include "game/economy/CurrencyType.h"
#include "game/flow/SceneContextManager.h"
#include "game/flow/SingletonMono.h"

namespace engine {
class Text;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class CurrencyDisplay : public SingletonMono<CurrencyDisplay> {
public:
    // --- set by the scene -------------------------------------------------------------------
    /// Shows the balance in decimal; its position, read as screen pixels, is where world coins land.
    engine::Ref<engine::Text> value;
    /// Shows the currency's icon; where interface coins land.
    engine::Ref<engine::Image> icon;
    /// The world coin of the coin flight.
    std::shared_ptr<const engine::Template> coinTemplate;
    /// The coin picture of the interface coin flight (an element with a RectTransform).
    std::shared_ptr<const engine::Template> coinTemplateUI;

    /// Shows `_type`: its balance in the label and its icon (from GameManager's currency data).
    void Init(CurrencyType _type);
    CurrencyType type() const { return _currency; }

    /// The coin flight of a killed enemy (or the enemy base) at `creationPos`.
    engine::Routine CoinsToUIFromWorld(int amountCoins, engine::Vector3 creationPos);
    /// The interface coin flight from the picture `startPosition` into the icon.
    engine::Routine InstantiateAndMoveImageCoin(int amountCoins, engine::RectTransform& startPosition);

    /// How many coins a reward of `amountCoins` yields at coin boost `boost`: the single-precision
    /// product rounded to the nearest integer, ties to even; never negative.
    static int BoostedCoinCount(float boost, int amountCoins);

    // Timing of the coin flight, in seconds.
    static constexpr float kHopDuration = 0.15f;
    static constexpr float kFlightDelay = 0.3f;   // from a coin's creation to its flight
    static constexpr float kFlightDuration = 0.6f;
    static constexpr float kLaunchInterval = 0.04f;
    static constexpr float kCoinScale = 1.5f;
    /// Depth in front of the main camera at which a coin meets the counter.
    static constexpr float kLandingDepth = 20.0f;
    static constexpr float kImageFlightDuration = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The counter goes: every coin still owed is paid.
    void OnDestroy() override;
    void OnQuit() override;

    /// Pays at once every coin that flights have earned but not yet paid.
    void PayCoinsInFlight();

    MainSceneManager* mainSceneManager() { return _mainSceneManager.Get(); }

private:
    /// The coins of one flight not paid yet, shared by the flight and the counter.
    struct CoinsOwed {
        int count = 0;
        /// Whether the coins also count in the battle's coinsCollectedInGame (world coins do).
        bool collected = false;
    };
    using OwedRef = std::shared_ptr<CoinsOwed>;

    void UpdateValue();
    /// Records a new flight of `count` coins.
    OwedRef Owe(int count, bool collected);
    /// Pays `count` coins of a flight: the balance, and the battle's collected coins.
    static void Pay(engine::Ref<CurrencyDisplay> display, CoinsOwed& owed, int count);
    /// Where a world coin flies now: the label's position as screen pixels, converted by the main
    /// camera at kLandingDepth; `fallback` when there is no camera or label to aim at.
    engine::Vector3 CoinTarget(engine::Vector3 fallback) const;
    /// A coin of a flight has reached the counter: it pays, unless the counter paid it already.
    static void CoinArrived(engine::Ref<CurrencyDisplay> display, const OwedRef& owed);

    static engine::Routine FlyWorldCoins(engine::Ref<CurrencyDisplay> display, OwedRef owed, engine::Vector3 creationPos);
    static engine::Routine FlyImageCoins(engine::Ref<CurrencyDisplay> display, OwedRef owed,
                                         engine::Ref<engine::RectTransform> startPosition);

    MainSceneManagerCache _mainSceneManager;
    CurrencyType _currency = CurrencyType::Coins;
    engine::StaticEvent<>::Token _subscription = 0;
    bool _subscribed = false;
    std::vector<OwedRef> _owed;
};

}  // namespace game
