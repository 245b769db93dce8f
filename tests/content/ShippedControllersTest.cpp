// The controllers of content/animators.json, driven the way the game drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AnimatorControllerLoader.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// What the fighting units' attack behaviour does: on entry it sets the state's speed from the
// unit's attack speed, and it attacks once per entry when the attack is half played.
class AttackProbe : public StateMachineBehaviour {
public:
    // Seconds per attack, not attacks per second: a larger value makes the attack slower.
    float attackSpeed = 1;
    float attackLenght = 1;
    int attacks = 0;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        // With a length of 1 and an attackSpeed of 0.8 this is 1 / 1 / 0.8 = 1.25, so a state of
        // one second plays in 0.8 s.
        animator.SetFloat("attackDuration", 1 / attackLenght / attackSpeed);
        // The attack state is entered anew for every attack. Without this reset only the first
        // entry would count.
        attacked = false;
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        // normalizedTime stays above 0.5 for the whole second half of the state, which is many
        // frames. The flag lets only the first of them count.
        if (state.normalizedTime > 0.5f && !attacked) {
            ++attacks;
            attacked = true;
        }
    }

private:
    bool attacked = false;
};

// gtest builds a new fixture for each test, so the world, the log and the recorded events start
// fresh every time.
class ShippedControllersTest : public ::testing::Test {
protected:
    ShippedControllersTest()
        : controllers(content::AnimatorControllerLoader::LoadFile(std::string(DICESIEGE_CONTENT_DIR) + "/animators.json")) {
        engine.log().echoErrors = false;
    }
    // Puts an animator on a new object named after its controller. An unknown name makes at()
    // throw, which fails the test. The handler writes to the one events list of the fixture, so
    // the events of several animators would be mixed there in the order they fire.
    Animator& Make(const std::string& controller) {
        Animator& animator = engine.world().CreateObject(controller).AddComponent<Animator>(controllers.at(controller));
        animator.SetEventHandler([this](const std::string& name) { events.push_back(name); });
        return animator;
    }
    // Runs whole frames at a fixed 60 per second. Adding 0.5 before the cast rounds to the nearest
    // frame, as the cast alone would drop a frame whenever the product falls just below a whole
    // number: 0.1 s gives 6 frames and 8 s gives 480.
    void Seconds(float seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) engine.Step(1.0f / 60.0f);
    }
    // Each test here ends with this call, since an error that is only logged would not fail the
    // test by itself.
    void ExpectNoErrors() {
        for (auto& line : engine.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }

    Engine engine;
    content::AnimatorControllerLoader::Controllers controllers;
    std::vector<std::string> events;
};

// One unit is taken through attack, stun, thaw, death and reuse without being rebuilt, so each
// part starts from the parameters the part before it left.
TEST_F(ShippedControllersTest, AUnitAttacksOncePerAttackSpeedSecondsUntilStunnedOrDead) {
    Animator& unit = Make("unit");
    auto& attack = unit.AddBehaviour<AttackProbe>("attack");
    EXPECT_EQ(unit.GetBehaviour<AttackProbe>(), &attack);
    // Must be set before IsAttacking, because OnStateEnter reads it on entry and the first attack
    // would otherwise run at the default of 1.
    attack.attackSpeed = 0.8f;
    unit.SetBool("IsAttacking", true);
    Seconds(8);
    // The tenth attack falls at 0.4 + 9 * 0.8 = 7.6 s and the eleventh would fall at 8.4 s, so the
    // 8 s run ends 0.4 s away from both and a frame more or less does not change the count.
    EXPECT_EQ(attack.attacks, 10);  // at 0.4 s, then every 0.8 s
    EXPECT_EQ(unit.currentStateName(), "attack");

    // Frozen the way the unit freezes: "stuned" true, "unstuned" false; then thawed.
    unit.SetBool("stuned", true);
    unit.SetBool("unstuned", false);
    Seconds(0.5f);
    EXPECT_EQ(unit.currentStateName(), "stun");
    // Counted only once the unit stands in stun, so an attack that landed on the way in does not
    // matter. The two seconds that follow would hold two or three attacks if the stun let them
    // through.
    int attacksBeforeThaw = attack.attacks;
    Seconds(2);
    EXPECT_EQ(attack.attacks, attacksBeforeThaw);
    unit.SetBool("unstuned", true);
    Seconds(0.1f);
    EXPECT_EQ(unit.currentStateName(), "attack");  // through move, as IsAttacking still holds
    // The attack was entered at most 0.1 s ago and lasts 0.8 s, so reaching move within the next
    // 0.1 s shows that the unit need not play the attack to its end.
    unit.SetBool("IsAttacking", false);
    Seconds(0.1f);
    EXPECT_EQ(unit.currentStateName(), "move");

    // Death holds through a late freeze; the reset of a reused unit walks again.
    unit.SetBool("isDead", true);
    Seconds(0.1f);
    unit.SetBool("stuned", true);
    Seconds(3);
    EXPECT_EQ(unit.currentStateName(), "death");
    // No frame runs between the four calls, so the animator steps with all of them cleared.
    for (const char* p : {"isDead", "IsAttacking", "stuned", "unstuned"}) unit.SetBool(p, false);
    Seconds(0.1f);
    EXPECT_EQ(unit.currentStateName(), "move");
    ExpectNoErrors();
}

TEST_F(ShippedControllersTest, ABaseShakesOnEachHitAndFallsForGood) {
    Animator& base = Make("base");
    base.SetTrigger("Hit");
    Seconds(0.2f);
    EXPECT_EQ(base.currentStateName(), "hit");
    base.SetTrigger("Hit");
    Seconds(0.1f);
    EXPECT_EQ(base.currentStateName(), "hit");
    // Without a restart the state would have been playing for about 0.3 s by now, counted from the
    // first blow.
    EXPECT_LT(base.currentStateInfo().normalizedTime, 0.5f);  // restarted by the second blow
    Seconds(0.5f);
    EXPECT_EQ(base.currentStateName(), "idle");
    base.SetTrigger("isDead");  // the base's fall fires it as a trigger
    // Both triggers are set before a frame runs, so death has to win over the hit and must still
    // hold a second later.
    base.SetTrigger("Hit");
    Seconds(1);
    EXPECT_EQ(base.currentStateName(), "death");
    ExpectNoErrors();
}

TEST_F(ShippedControllersTest, ADieRollsSettlesWithItsValueAndDrops) {
    Animator& die = Make("worldDie");
    // Sets all four parameters for each roll. Drop has to go back to false because the first round
    // leaves it true, and the second round is to end in rest.
    auto roll = [&] {
        die.SetBool("reset", true);
        die.SetBool("Roll", true);
        die.SetBool("Drop", false);
        die.SetBool("ready", true);
    };
    roll();
    Seconds(0.3f);
    EXPECT_EQ(die.currentStateName(), "roll");
    die.SetBool("Drop", true);  // spent mid-roll: the roll still settles first
    Seconds(0.5f);
    // The value is shown exactly once, although Drop was already set while the die was rolling.
    EXPECT_EQ(events, std::vector<std::string>{"DisplayValue"});
    EXPECT_EQ(die.currentStateName(), "drop");
    roll();
    Seconds(1);
    // The list is not cleared between the rolls, so it holds one entry for each. The extra
    // parentheses keep the preprocessor from splitting the macro argument at the comma inside the
    // braces.
    EXPECT_EQ(events, (std::vector<std::string>{"DisplayValue", "DisplayValue"}));
    EXPECT_EQ(die.currentStateName(), "rest");
    ExpectNoErrors();
}

TEST_F(ShippedControllersTest, TheTutorialHandPressesOnceEachTimeItIsDropped) {
    Animator& hand = Make("tutorialHand");
    // No parameter has been set yet, so the controller's own defaults have to keep the hand idle.
    Seconds(1);
    EXPECT_EQ(hand.currentStateName(), "idle");
    for (int slide = 1; slide <= 2; ++slide) {
        hand.SetBool("DropDone", false);
        Seconds(1.5f);
        // One event in total after the first slide and two after the second: a press that fired
        // twice within the 1.5 s would break the count.
        EXPECT_EQ(events.size(), static_cast<size_t>(slide));
        hand.SetBool("DropDone", true);  // what the hand's event handler does
        Seconds(0.1f);
        EXPECT_EQ(hand.currentStateName(), "idle");
    }
    EXPECT_EQ(events.back(), "AnimDropHandDone");
    ExpectNoErrors();
}

TEST_F(ShippedControllersTest, TheCardChestRevealsEveryPurchaseAndCompletesAfterTheLast) {
    Animator& chest = Make("cardChest");
    // Takes the place of the handler set by Make, so it has to record the events itself. It sets a
    // parameter from inside the callback, while the animator is being stepped, as the reply to the
    // chest's event.
    chest.SetEventHandler([&](const std::string& name) {
        events.push_back(name);
        chest.SetBool("unlockCompleted", true);  // OnUnlockComplete
    });
    for (int purchase = 1; purchase <= 2; ++purchase) {
        chest.SetBool("cardUnlocked", true);
        bool last = purchase == 2;
        // Set before the last reveal has begun, so the chest already knows that all is unlocked
        // and still must not skip to completed.
        if (last) chest.SetBool("allUnlocked", true);
        Seconds(0.5f);
        EXPECT_EQ(chest.currentStateName(), "reveal");  // the last one too is revealed in full
        Seconds(1.5f);
        EXPECT_EQ(events.size(), static_cast<size_t>(purchase));
        // Checked 2 s after the purchase, 0.5 + 1.5. The test itself never clears cardUnlocked or
        // unlockCompleted, yet the chest has to come to rest in closed and be ready for the second
        // purchase.
        EXPECT_EQ(chest.currentStateName(), last ? "completed" : "closed");
    }
    EXPECT_EQ(events.back(), "OnUnlockComplete");
    ExpectNoErrors();
}

TEST_F(ShippedControllersTest, CardsAndTabsFollowTheirBool) {
    Animator& card = Make("card");
    Animator& tab = Make("menuTab");
    card.SetBool("revealed", true);
    tab.SetBool("Selected", true);
    // SetBool only stores the value; the state changes when the engine steps. The state and its
    // length can be read before any frame has run.
    EXPECT_EQ(tab.currentStateName(), "unselected");  // the state before the new value takes effect
    EXPECT_GT(tab.currentStateInfo().length, 0);
    Seconds(0.1f);
    EXPECT_EQ(card.currentStateName(), "faceUp");
    EXPECT_EQ(tab.currentStateName(), "selected");
    card.SetBool("revealed", false);
    tab.SetBool("Selected", false);
    Seconds(0.1f);
    EXPECT_EQ(card.currentStateName(), "faceDown");
    EXPECT_EQ(tab.currentStateName(), "unselected");
    ExpectNoErrors();
}

}  // namespace
