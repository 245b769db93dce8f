// Input in any order, at any place, never breaks the battle's two promises, checked after every
// frame: every card object is in exactly one of the draw pile, a spot and the used pile, every roll
// of a die is played at most once (and a spent die always played its card), and a card is only
// ever played with a value it accepts.
//
// The deck holds no spawn card, since a spawn card announces no play: every play is then seen, so
// "spent without effect" shows as a die that rolled twice between two plays.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "TouchFixture.h"
#include "game/cards/RerollCard.h"

namespace touch_test {
namespace {

// Every value has a card: even, odd, at most 2, at least 3 (Frost twice, so one waits in the pile).
const char* const kNoSpawnDeck = "Cannon:Frost:Reroll:Salvo:Frost";

class InvariantsTest : public TouchBattle {
protected:
    void Begin(std::vector<int> faceCounts, bool waves) {
        _watch = false;  // not while the scene is rebuilt and the battle set up
        StartBattle({kNoSpawnDeck, std::move(faceCounts), waves});
        _watch = true;
        _plays.clear();
        _rolls.clear();
        _was.clear();
        for (const game::CardRef& card : deck->playerDeck) {
            const bool reroll = dynamic_cast<game::RerollCard*>(card.get()) != nullptr;
            card->OnCardPlayed.AddListener([this, reroll, card] {
                const game::DiceController* die = touch->dieDragged.get();
                ASSERT_NE(die, nullptr) << "a card was played without a selected die";
                EXPECT_TRUE(card->IsDiceCompatible(die->value))
                    << card->gameObject().name << " was played with a " << die->value;
                ++_plays[die];
                if (reroll) ++_rolls[die];  // the reroll rolls the die at once, ready all along
            });
        }
        for (const auto& die : bar->dices) {
            _was[die.get()] = {die->ready, die->currentCD()};
            _rolls[die.get()] = die->ready ? 1 : 0;  // rolled before the watch began
        }
    }

    void AfterFrame() override {
        if (!_watch || HasFailure()) return;
        CheckPiles();
        CheckDice();
    }

    void CheckPiles() {
        std::map<const game::CardController*, int> seen;
        for (const game::CardRef& c : deck->deckRemaining) ++seen[c.get()];
        for (const game::CardRef& c : deck->cardUsed) ++seen[c.get()];
        for (const auto& spot : deck->worldCardPosition)
            if (spot->linkedCard) ++seen[spot->linkedCard.get()];
        for (const game::CardRef& card : deck->playerDeck)
            EXPECT_EQ(seen[card.get()], 1) << card->gameObject().name << " at frame " << e.clock().frameCount();
        EXPECT_EQ(seen.size(), deck->playerDeck.size()) << "a pile holds a card of no deck";
    }

    void CheckDice() {
        for (const auto& ref : bar->dices) {
            const game::DiceController* die = ref.get();
            auto& [wasReady, lastCD] = _was[die];
            if (die->ready && !wasReady) ++_rolls[die];
            if (!die->ready && !wasReady) {
                EXPECT_GE(die->currentCD() + 1e-5f, lastCD) << "a recharging die was spent again";
            }
            EXPECT_LE(_plays[die], _rolls[die]) << "a roll was played twice";
            EXPECT_GE(_plays[die] + (die->ready ? 1 : 0), _rolls[die]) << "a die was spent without its card";
            wasReady = die->ready;
            lastCD = die->currentCD();
        }
    }

    int TotalPlays() const {
        int total = 0;
        for (const auto& [die, n] : _plays) total += n;
        return total;
    }

    bool _watch = false;
    std::map<const game::DiceController*, int> _plays;
    std::map<const game::DiceController*, int> _rolls;
    std::map<const game::DiceController*, std::pair<bool, float>> _was;
};

TEST_F(InvariantsTest, AwkwardOrdersOfInput) {
    Begin({6, 6, 6, 0, 0}, false);
    ReadyWith(0, 4);

    // A release without a press, on a card and anywhere.
    Up(SpotPoint(Spot(0)));
    Up({-40, 2000});
    EXPECT_EQ(touch->dieDragged.get(), nullptr);

    // Presses on a locked die and on recharging dice.
    PressAndRelease(4);
    PressAndRelease(1);
    EXPECT_EQ(touch->dieDragged.get(), nullptr);

    // A tap on a second card while the die flies to the first: one play only.
    PressAndRelease(0);
    Tap(SpotOf("Cannon"));
    Tap(SpotOf("Salvo"));
    Seconds(1.0f);
    EXPECT_EQ(TotalPlays(), 1);
    EXPECT_FALSE(Die(0).ready);

    // Two dice pressed in one frame, then a drop: the die pressed last is the one played.
    ReadyWith(1, 3);
    ReadyWith(2, 5);
    const Vector2 one = DiePoint(1), two = DiePoint(2);
    e.input().QueuePointerDown(one.x, one.y);
    e.input().QueuePointerUp(one.x, one.y);
    e.input().QueuePointerDown(two.x, two.y);
    Step();
    EXPECT_EQ(touch->dieDragged.get(), &Die(2));
    const Vector2 frost = SpotPoint(SpotOf("Frost"));
    for (int step = 1; step <= 5; ++step) Move(two + (frost - two) * (static_cast<float>(step) / 5.0f));
    Up(frost);
    EXPECT_TRUE(Die(1).ready);
    EXPECT_FALSE(Die(2).ready);
    EXPECT_EQ(TotalPlays(), 2);
}

TEST_F(InvariantsTest, TwentyMinutesOfRandomInputOverSeveralBattles) {
    std::mt19937 rng(20240601);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto anywhere = [&] {
        return Vector2{static_cast<float>(pick(700) - 80), static_cast<float>(pick(1160) - 100)};
    };
    constexpr double kSoakSeconds = 20 * 60;
    constexpr double kLongestBattle = 5 * 60;
    double played = 0;
    int battles = 0, plays = 0;
    while (played < kSoakSeconds) {
        Begin({6, 4 + 2 * pick(3), pick(2) ? 8 : 0, pick(2) ? 20 : 0, 0}, true);
        ++battles;
        const double start = Now();
        auto* root = dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::Instance());
        while (Now() - start < kLongestBattle && root->gameHasStarted && !HasFailure()) {
            const int die = pick(5);
            switch (pick(10)) {
                case 0: Down(DiePoint(die)); break;
                case 1: Up(e.input().pointerPosition()); break;
                case 2: Move(anywhere()); break;
                case 3: Tap(Spot(pick(4))); break;
                case 4: Drag(die, SpotPoint(Spot(pick(4)))); break;
                case 5: Drag(die, kBackgroundPoint); break;
                case 6: Down(anywhere()); break;
                case 7: Frames(pick(90)); break;
                case 8: {  // two dice in one frame
                    const Vector2 a = DiePoint(die), b = DiePoint(pick(5));
                    e.input().QueuePointerDown(a.x, a.y);
                    e.input().QueuePointerUp(a.x, a.y);
                    e.input().QueuePointerDown(b.x, b.y);
                    Step();
                    break;
                }
                default:  // select, tap a card, and tap another during the flight
                    PressAndRelease(die);
                    Tap(Spot(pick(4)));
                    Frames(pick(24));
                    Tap(Spot(pick(4)));
                    break;
            }
        }
        played += Now() - start;
        plays += TotalPlays();
        if (HasFailure()) break;
    }
    EXPECT_GE(battles, 2);
    EXPECT_GT(plays, 100) << "the random finger should play a good many dice";
}

}  // namespace
}  // namespace touch_test
