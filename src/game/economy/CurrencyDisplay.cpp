/*
 * Draws one currency's saved balance and turns rewards into coins that fly to the counter. Each
 * launcher records its coins with Owe and passes the shared record to a static coroutine, which
 * creates the coins and starts their tweens. A landing coin goes through CoinArrived to Pay, which
 * changes the balance; the event raised by that change brings control back to UpdateValue.
 * OnDestroy and OnQuit settle what is left in _owed through the same Pay, so record and balance
 * move together.
 */
#include "game/economy/CurrencyDisplay.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/services/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyMethods.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainSceneManager.h"
#include "game/units/EmenyWaveSettings.h"
#include "game/util/GameSounds.h"

namespace game {

using engine::Vector3;

void CurrencyDisplay::OnCreate() { SingletonMono<CurrencyDisplay>::OnCreate(); }

void CurrencyDisplay::OnEnable() {
    if (_subscribed) return;
    // The handler captures a raw this, so the subscription must end before the object does;
    // _subscribed keeps a repeated enable from adding a second handler.
    _subscription = CurrencyMethods::Update.Subscribe([this] { UpdateValue(); });
    _subscribed = true;
}

void CurrencyDisplay::OnDisable() {
    // The event outlives every scene, so the counter leaves it before it can be destroyed.
    if (!_subscribed) return;
    CurrencyMethods::Update.Unsubscribe(_subscription);
    _subscribed = false;
}

void CurrencyDisplay::OnDestroy() { PayCoinsInFlight(); }

void CurrencyDisplay::OnQuit() { PayCoinsInFlight(); }

// Pay brings each shared count down to 0, and coins still in the air hold the same records, so
// their later arrival finds nothing to pay. Clearing the list alone would not tell them.
void CurrencyDisplay::PayCoinsInFlight() {
    for (const OwedRef& owed : _owed) Pay(engine::Ref<CurrencyDisplay>(this), *owed, owed->count);
    _owed.clear();
}

CurrencyDisplay::OwedRef CurrencyDisplay::Owe(int count, bool collected) {
    std::erase_if(_owed, [](const OwedRef& owed) { return owed->count == 0; });  // flights fully paid
    auto owed = std::make_shared<CoinsOwed>(CoinsOwed{count, collected});
    _owed.push_back(owed);
    return owed;
}

void CurrencyDisplay::Pay(engine::Ref<CurrencyDisplay> display, CoinsOwed& owed, int count) {
    if (count <= 0) return;
    // Taken off the record before the balance changes: Add raises Update at once, and a handler
    // that led back to PayCoinsInFlight would otherwise pay these coins again.
    owed.count -= count;
    if (owed.collected) {
        MainSceneManager* root = display ? display->mainSceneManager()
                                         : dynamic_cast<MainSceneManager*>(SceneContextManager::Instance());
        if (root) root->coinsCollectedInGame += count;
    }
    CurrencyMethods::Add(CurrencyType::Coins, count);
    engine::Audio::Play(sounds::kCoinLanded);
}

void CurrencyDisplay::CoinArrived(engine::Ref<CurrencyDisplay> display, const OwedRef& owed) {
    // Of 5 coins with 2 landed, settling pays 3 and leaves 0; the 3 late arrivals then stop at
    // this test.
    if (owed->count > 0) Pay(display, *owed, 1);
}

void CurrencyDisplay::Init(CurrencyType _type) {
    _currency = _type;
    UpdateValue();
    if (icon) icon->sprite = CurrencyMethods::GetData(_type).sprite;
}

void CurrencyDisplay::UpdateValue() {
    if (value) value->text = std::to_string(CurrencyMethods::GetValue(_currency));
}

int CurrencyDisplay::BoostedCoinCount(float boost, int amountCoins) {
    // The product is formed in single precision, then rounded half to even ("banker's rounding"),
    // whatever the floating-point environment's rounding mode.
    const float product = boost * static_cast<float>(amountCoins);
    if (!(product > 0.0f)) return 0;  // zero, negative or not a number: nothing to launch
    // INT_MAX becomes 2147483648 as a float, so every product below this limit fits in an int.
    if (product >= static_cast<float>(INT_MAX)) return INT_MAX;
    double whole = std::floor(static_cast<double>(product));
    const double fraction = static_cast<double>(product) - whole;
    // Ties go to the even neighbour: boost 1.5 on 3 coins gives 4.5 and yields 4, on 5 coins it
    // gives 7.5 and yields 8.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int>(whole);
}

engine::Routine CurrencyDisplay::CoinsToUIFromWorld(int amountCoins, Vector3 creationPos) {
    float boost = 1.0f;
    if (GameManager* gm = GameManager::Instance(); gm && gm->_waveDate) boost = gm->_waveDate->GetCurrencyBoost();
    // Owe runs here, outside the coroutine, so the coins count as earned from this call even if
    // the routine is stopped before its first step.
    return FlyWorldCoins(engine::Ref<CurrencyDisplay>(this), Owe(BoostedCoinCount(boost, amountCoins), true),
                         creationPos);
}

engine::Routine CurrencyDisplay::InstantiateAndMoveImageCoin(int amountCoins, engine::RectTransform& startPosition) {
    return FlyImageCoins(engine::Ref<CurrencyDisplay>(this), Owe(std::max(amountCoins, 0), false),
                         engine::Ref<engine::RectTransform>(startPosition));
}

Vector3 CurrencyDisplay::CoinTarget(Vector3 fallback) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !value) return fallback;
    // On a screen-overlay interface an element's world position is its place on the screen in pixels.
    const Vector3 label = value->transform().position();
    return camera->ScreenToWorldPoint({label.x, label.y, kLandingDepth});
}

engine::Routine CurrencyDisplay::FlyWorldCoins(engine::Ref<CurrencyDisplay> display, OwedRef owed, Vector3 creationPos) {
    auto& tweens = engine::Engine::Current().tweens();
    // Copied because the record shrinks as coins land: the first lands about 0.9 s in (0.3 delay,
    // 0.6 flight), while 40 coins take 1.56 s to launch, so looping on the live count would cut
    // the flight short.
    const int count = owed->count;
    for (int j = 0; j < count; ++j) {
        // The counter gone means its scene is gone: the rest of the reward is never launched.
        if (!display || !display->coinTemplate) co_return;
        engine::GameObject& coin = engine::Instantiate(*display->coinTemplate);  // the template's rotation
        coin.transform().SetPosition(creationPos);
        coin.transform().SetLocalScale(Vector3::One() * kCoinScale);

        // A little hop out of the body, then the flight into the counter.
        const float r1 = engine::Random::Range(-0.5f, 0.5f);
        const float r2 = engine::Random::Range(0.5f, 1.0f);
        // The hop takes 0.15 s and the flight waits 0.3 s, so the two moves do not pull the same
        // coin at once.
        tweens.Move(coin.transform(), {creationPos.x + r1, creationPos.y + r2, creationPos.z}, kHopDuration);

        engine::Ref<engine::GameObject> coinRef(coin);
        tweens
            .DelayedCall(kFlightDelay,
                         [display, coinRef, owed] {
                             if (!coinRef) return;
                             // Aimed now, not at launch, so a counter that moved meanwhile is still hit.
                             const Vector3 here = coinRef->transform().position();
                             const Vector3 target = display ? display->CoinTarget(here) : here;
                             engine::Engine::Current()
                                 .tweens()
                                 .Move(coinRef->transform(), target, kFlightDuration)
                                 .SetEase(engine::Ease::InQuart)
                                 .OnComplete([display, coinRef, owed] {
                                     // Payment rests on the record, not on the coin object, so it
                                     // goes through even if the coin is already gone.
                                     CoinArrived(display, owed);
                                     if (coinRef) engine::Destroy(*coinRef);
                                 });
                         })
            .SetLink(coin);

        // No wait follows the last coin: the routine ends while coins are still flying, so its end
        // does not mean the reward is paid.
        if (j + 1 < count) co_await engine::WaitForSeconds{kLaunchInterval};
    }
}

engine::Routine CurrencyDisplay::FlyImageCoins(engine::Ref<CurrencyDisplay> display, OwedRef owed,
                                               engine::Ref<engine::RectTransform> startPosition) {
    auto& tweens = engine::Engine::Current().tweens();
    const int amountCoins = owed->count;
    for (int j = 0; j < amountCoins; ++j) {
        if (!display || !display->coinTemplateUI) co_return;
        // A start picture that is gone (its screen closed) leaves the coins to start at the counter.
        const Vector3 start = startPosition ? startPosition->transform().position() : display->transform().position();
        engine::GameObject& picture = engine::Instantiate(*display->coinTemplateUI, &display->transform());
        picture.transform().SetPosition(start);
        picture.transform().SetRotation(engine::Quaternion::Identity());
        picture.transform().SetLocalScale(Vector3::One());

        // Fixed at launch, unlike a world coin's target; a counter without an icon receives the
        // pictures at its own position.
        const Vector3 target = display->icon ? display->icon->transform().position() : display->transform().position();
        engine::Ref<engine::GameObject> pictureRef(picture);
        tweens.Move(picture.transform(), target, kImageFlightDuration)
            .SetEase(engine::Ease::InOutQuad)
            .OnComplete([display, pictureRef, owed] {
                CoinArrived(display, owed);
                if (pictureRef) engine::Destroy(*pictureRef);
            });

        if (j + 1 < amountCoins) co_await engine::WaitForSeconds{kLaunchInterval};
    }
}

}  // namespace game
