// What each kind of card does when it is played through its spot: spawn units, fire cannon balls
// at the weakest enemies, stun the enemy fighters, roll the die again; and which kinds raise
// OnCardPlayed, always before their effect.
#include <functional>
#include <string>
#include <vector>

#include "game/cards/CanonCard.h"
#include "game/cards/CardsFixture.h"
#include "game/cards/FreezeUnitCard.h"
#include "game/cards/RerollCard.h"
#include "game/cards/SpawnUnitCard.h"
#include "game/units/CanonBallController.h"
#include "game/units/UnitAttackerController.h"

using namespace cards_test;

namespace {

// Plays real card components against units on the fixture's battlefield and checks what each play
// changes. A play has two halves: Ready lays the card and selects its spot, then Activate spends
// the die and triggers the card. Tests that need to set or record something right before the
// effect call the halves separately. Balls and spawn effects are found by searching the world, and
// a test with several plays takes the card back from spot 0 between them.
class CardEffectsTest : public CardsFixture {
protected:
    CardEffectsTest() {
        const auto& content = UnitTemplatesOfContent();
        auto spawn = [&](int override) {
            // The template and the number are captured by value, because the card template keeps
            // this function long after the constructor's locals are gone. An override of 0 leaves
            // the number to the die.
            return [unit = content.warriorTemplate, override](SpawnUnitCard& c) {
                c.unitType = unit;
                c.numberOverride = override;
            };
        };
        // Catalogue and deck must be set before Build: the scene takes the catalogue when it is
        // loaded, and the saved deck is read right after.
        SetCatalogue({Entry("Spawn", CardOf<SpawnUnitCard>("Spawn", {}, spawn(0))),
                      Entry("Spawn10", CardOf<SpawnUnitCard>("Spawn10", {}, spawn(10))),
                      Entry("Cannon", CardOf<CanonCard>("Cannon", {},
                                                        [ball = content.canonBall](CanonCard& c) {
                                                            c.canonBallTemplate = ball;
                                                        })),
                      Entry("Frost", CardOf<FreezeUnitCard>("Frost")),
                      Entry("FrostOff", CardOf<FreezeUnitCard>("FrostOff", {}, [](FreezeUnitCard& c) { c.freezeAll = false; })),
                      Entry("Reroll", CardOf<RerollCard>("Reroll"))});
        SaveDeck("Spawn:Spawn10:Cannon:Frost:FrostOff:Reroll");
        Build();
    }

    /// Lays a deck card on spot 0 and selects the spot, as the touch manager leaves it during a play.
    void Ready(const std::string& name) {
        Place(0, name);
        Run(0.25f);
        touch->CardSelected = Spot(0);
    }
    /// What the touch manager does with an accepted die: spend it, then play the spot's card.
    void Activate(DiceController& die) {
        // Spending comes first because a card may act on the die: Reroll makes it ready again, and
        // spending it afterwards would work against that.
        die.SpendDice();
        Spot(0).ActivateCard(die);
    }
    void Play(const std::string& name, DiceController& die) {
        Ready(name);
        Activate(die);
    }
    void Play(const std::string& name, int value) { Play(name, Die(value)); }

    UnitRef Enemy(float x, int health) {
        UnitRef unit = units->SpawnUnit(StillUnit("Dummy"), Vector2{x, 10}, false);
        // Set after spawning, since the template gives each such unit 100 health and the cannon
        // tests need them to differ.
        unit->SetHealthAmount(health);
        return unit;
    }

    struct Shot {
        double at;
        Vector3 destination;
    };
    /// Steps `seconds`, noting every cannon ball as it appears (the ones already there included).
    std::vector<Shot> WatchBalls(float seconds) {
        std::vector<Shot> shots;
        const double start = Now();
        // A ball is recorded the first time it is seen, with its destination at that moment; on
        // later frames the search of _seen skips it.
        auto note = [&] {
            for (auto* ball : e.world().FindAll<CanonBallController>()) {
                bool known = false;
                for (const auto& b : _seen) known |= b.get() == ball;
                if (known) continue;
                _seen.emplace_back(ball);
                shots.push_back({Now() - start, ball->destination});
            }
        };
        // Looking once before the first step catches a ball fired within the play itself and gives
        // it the time 0.
        note();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            e.Step();
            note();
        }
        return shots;
    }

    int SpawnEffects() {
        int n = 0;
        // Effects about to be destroyed are left out. Callers compare the number before and after
        // a play, as spawning units may leave effects of its own.
        for (auto* object : e.world().objects()) n += object->templateName == "SpawnFx" && !object->markedForDestroy();
        return n;
    }

private:
    // Kept between calls of WatchBalls, so a ball still in the world from an earlier call is not
    // counted twice.
    std::vector<Ref<CanonBallController>> _seen;
};

TEST_F(CardEffectsTest, SpawnCardSetsOutTheDieValueOrItsFixedNumberOfWarriors) {
    struct Case {
        const char* card;
        int value;
        size_t spawned;
    };
    for (const Case& c : {Case{"Spawn", 5, 5}, Case{"Spawn10", 2, 10}}) {
        // Warriors from the first case are still on the field, so only the growth counts; new
        // units are taken from this index to the end of the list.
        const size_t before = units->playerUnits.size();
        Play(c.card, c.value);
        EXPECT_EQ(units->playerUnits.size() - before, c.spawned) << c.card;
        for (size_t i = before; i < units->playerUnits.size(); ++i)
            EXPECT_EQ(units->playerUnits[i]->gameObject().templateName, "Warrior");
        // Empties spot 0 for the next case; the point is where the fixture puts the card spawn
        // point.
        Spot(0).TakeCardBack({0, -70, 0});
    }
}

TEST_F(CardEffectsTest, CannonFiresOneBallEveryThreeTenthsAtTheWeakestEnemiesWeakestFirst) {
    std::vector<UnitRef> enemies;
    // The healths are out of order on purpose, so firing in list order would fail. The growing
    // list spaces the enemies 6 apart, from x = -12 to 12.
    for (int health : {50, 10, 30, 20, 40}) enemies.push_back(Enemy(-12.0f + 6.0f * static_cast<float>(enemies.size()), health));
    auto at = [](const UnitRef& u) {
        const Vector3 p = u->transform().position();
        return Vector3{p.x, p.y, 0};
    };
    Play("Cannon", 3);
    const std::vector<Shot> shots = WatchBalls(2);
    ASSERT_EQ(shots.size(), 3u);
    const UnitRef expected[] = {enemies[1], enemies[3], enemies[2]};  // health 10, 20, 30
    for (size_t i = 0; i < 3; ++i) {
        // Balls are due at 0, 0.3 and 0.6 seconds; one frame of slack allows for a ball that shows
        // up at the next step.
        EXPECT_NEAR(shots[i].at, 0.3 * static_cast<double>(i), 1.0 / 60 + 1e-6);
        EXPECT_EQ(shots[i].destination, at(expected[i])) << "ball " << i;
    }
}

TEST_F(CardEffectsTest, CannonAgainstFewerEnemiesFiresWholeVolleysUntilEnoughBallsHaveFlown) {
    struct Case {
        int value;
        int enemies;
        size_t balls;
    };
    // Each volley sends one ball to each enemy until the die value is reached: 4 against one enemy
    // takes four volleys, 5 against two takes three and so 6 balls. With no enemy the card must
    // end without a shot.
    for (const Case& c : {Case{4, 1, 4}, Case{5, 2, 6}, Case{3, 0, 0}}) {
        SCOPED_TRACE(c.value);
        // With 100000 health the targets outlast the balls, so the size of a volley does not
        // change halfway.
        for (int i = 0; i < c.enemies; ++i) Enemy(-8.0f + 16.0f * static_cast<float>(i), 100000);
        Play("Cannon", c.value);
        EXPECT_EQ(WatchBalls(3).size(), c.balls);
        while (!units->enemyUnits.empty()) units->enemyUnits.front()->Death();
        Spot(0).TakeCardBack({0, -70, 0});
    }
}

TEST_F(CardEffectsTest, FreezeAddsTheDieValueToEveryEnemyFightersStunAndFliesAnEffectToEach) {
    const auto soldier = UnitTemplatesOfContent().FindUnit("EnemySoldier");
    // The cast to a reference throws if the shipped soldier is not an attacker, which fails the
    // test at once.
    auto& fresh = dynamic_cast<UnitAttackerController&>(*units->SpawnUnit(soldier, Vector2{-5, 20}, false));
    auto& stunned = dynamic_cast<UnitAttackerController&>(*units->SpawnUnit(soldier, Vector2{5, 20}, false));
    // The same soldier on the player's side shows that the side decides, not the kind of unit.
    auto& mine = dynamic_cast<UnitAttackerController&>(*units->SpawnUnit(soldier, Vector2{0, -10}, true));
    Enemy(0, 50);  // stands in the enemy list, but does not fight: nothing to stun
    const int effectsBefore = SpawnEffects();

    Ready("Frost");
    // Set after Ready, which runs 15 frames, so the play meets a stun of exactly 2 and 2 + 6 = 8
    // can be checked.
    stunned.stunedDuration = 2;
    Activate(Die(6));
    EXPECT_FLOAT_EQ(fresh.stunedDuration, 6);
    EXPECT_FLOAT_EQ(stunned.stunedDuration, 8) << "stuns add up";
    EXPECT_FLOAT_EQ(mine.stunedDuration, 0);
    EXPECT_EQ(SpawnEffects() - effectsBefore, 2) << "one effect from the spot to each frozen enemy";

    Spot(0).TakeCardBack({0, -70, 0});
    Ready("FrostOff");
    // Read after Ready for the same reason: the frames it runs must not count as an effect of the
    // card.
    const float before = fresh.stunedDuration;
    Activate(Die(6));
    EXPECT_FLOAT_EQ(fresh.stunedDuration, before) << "a freeze that is switched off stuns nobody";
}

TEST_F(CardEffectsTest, RerollLeavesTheSpentDieReadyWithANewRoll) {
    e.prefs().Set("NbOfRoll", 7);
    DiceController& die = Die(2);
    Play("Reroll", die);
    EXPECT_TRUE(die.ready);
    EXPECT_GE(die.value, 2);
    EXPECT_LE(die.value, 6);
    EXPECT_EQ(std::get<int>(*e.prefs().Get("NbOfRoll")), 8) << "a reroll counts as a roll";
    Run(1);
    // Back through the used pile like any card: with nothing else to draw, it is dealt again.
    ASSERT_TRUE(Spot(0).linkedCard);
    EXPECT_EQ(Spot(0).linkedCard->gameObject().name, "Reroll");
    EXPECT_TRUE(Spot(0).linkedCard->revealed);
}

TEST_F(CardEffectsTest, AllButTheSpawnCardAnnounceTheirPlayBeforeTheEffect) {
    Enemy(0, 1000);
    const auto soldier = UnitTemplatesOfContent().FindUnit("EnemySoldier");
    auto& enemy = dynamic_cast<UnitAttackerController&>(*units->SpawnUnit(soldier, Vector2{6, 20}, false));
    struct Case {
        const char* card;
        int raised;
        // Asked twice in each play: inside the event, where it must still be false, and after the
        // play, where it must be true.
        std::function<bool(const DiceController&)> effectDone;
    };
    // The spawn case comes first because its check needs an empty player list beforehand; its
    // warriors stay on the field for the other cases.
    const Case cases[] = {
        {"Spawn", 0, [&](const DiceController&) { return !units->playerUnits.empty(); }},
        {"Frost", 1, [&](const DiceController&) { return enemy.stunedDuration > 0; }},
        {"Reroll", 1, [](const DiceController& die) { return die.ready; }},
        {"Cannon", 1, [&](const DiceController&) { return !e.world().FindAll<CanonBallController>().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        DiceController& die = Die(4);
        int raised = 0;
        // Starts as true, so the check below cannot pass unless the listener ran and found the
        // effect not yet done.
        bool doneWhenRaised = true;
        DeckCard(c.card).OnCardPlayed.AddListener([&] {
            ++raised;
            doneWhenRaised = c.effectDone(die);
        });
        Play(c.card, die);
        EXPECT_EQ(raised, c.raised);
        if (c.raised) {
            EXPECT_FALSE(doneWhenRaised) << "raised before the effect";
        }
        EXPECT_TRUE(c.effectDone(die)) << "the effect starts within the play";
        // The listener refers to locals of this round, so it must be gone before they are.
        DeckCard(c.card).OnCardPlayed.RemoveAllListeners();
        Spot(0).TakeCardBack({0, -70, 0});
    }
}

}  // namespace
