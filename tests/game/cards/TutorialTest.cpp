// The opening battle's sliding hand: where it starts and ends, its loop through the drop animation,
// and how a played die stops it.
#include <gtest/gtest.h>

#include "TouchFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"

namespace touch_test {
namespace {

// The accessors look their object up at the moment of the call instead of storing it, because one
// test here starts two battles and a stored reference could outlive its scene.
class TutorialTest : public TouchBattle {
protected:
    engine::GameObject& Hand() { return *tutorial->handImageAnimDragDropParent; }
    Vector3 HandAt() { return Hand().transform().position(); }
    engine::GameObject& FirstWorldDie() { return Die(0).worldDie->gameObject(); }
    engine::GameObject& FirstCard() { return deck->playerDeck.at(0)->gameObject(); }
    /// Counts the hand's arrivals on its card.
    int& CountDrops() {
        // The listener counts into the member, so the returned reference stays good while the test
        // runs. Call it once per battle: a second listener on the same event would count an
        // arrival twice.
        tutorial->dropHandAnimEvent.AddListener([this] { ++drops; });
        return drops;
    }
    /// An object at screen point `p` (on the battlefield's depth).
    engine::GameObject& AtScreenPoint(const char* name, Vector2 p) {
        engine::GameObject& object = e.world().CreateObject(name);
        // The third component is the distance in front of the camera, so the negated camera z puts
        // the object on the plane z = 0.
        object.transform().SetPosition(engine::Camera::main()->ScreenToWorldPoint({p.x, p.y, -kCameraPosition.z}));
        return object;
    }
    int drops = 0;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TutorialTest, SlidesFromBelowRightOfTheDieToRightOfTheCardThenDropsAndStartsOver) {
    StartBattle();
    int& arrivals = CountDrops();
    ASSERT_FALSE(Hand().activeSelf()) << "hidden until the tutorial starts it";

    // The hand starts 100 right of and 200 below the die, (300, 500) to (400, 300), and ends 100
    // right of the card, (600, 900) to (700, 900).
    tutorial->MoveHandDieToCard(&AtScreenPoint("die", {300, 500}), &AtScreenPoint("card", {600, 900}));
    EXPECT_TRUE(Hand().activeSelf());
    ExpectNear(HandAt(), {400, 300, 0});
    ExpectNear(tutorial->initialPos(), {400, 300, 0});
    // Half of the 1 s slide. The checks ask only for a place between the ends, so they don't pin
    // the easing.
    Seconds(0.5f);
    EXPECT_GT(HandAt().x, 400.0f);
    EXPECT_LT(HandAt().x, 700.0f);
    EXPECT_EQ(arrivals, 0);
    Seconds(0.5f);
    ExpectNear(HandAt(), {700, 900, 0});
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(tutorial->animator->GetBool("DropDone"));
    EXPECT_TRUE(tutorial->animator->IsInState("drop"));

    // The drop's last event starts the next slide, from the first die to the deck's first card.
    Seconds(1.0f);
    // 2 s in, the 0.8 s drop is over and the second slide has run for about 0.2 s. The start
    // position is compared, since the hand has already moved on.
    EXPECT_TRUE(tutorial->animator->GetBool("DropDone"));
    const Vector3 die = engine::Camera::main()->WorldToScreenPoint(FirstWorldDie().transform().position());
    ExpectNear(tutorial->initialPos(), {die.x + 100, die.y - 200, 0});
    // The second slide ends at 1.0 + 0.8 + 1.0 = 2.8 s, so at 3 s the hand still rests at the
    // card, before a third slide can begin.
    Seconds(1.0f);
    const Vector3 card = engine::Camera::main()->WorldToScreenPoint(FirstCard().transform().position());
    EXPECT_EQ(arrivals, 2);
    ExpectNear(HandAt(), {card.x + 100, card.y, 0});
}

TEST_F(TutorialTest, APlayDuringTheSlideHidesTheHandAtOnceAndNothingRestartsIt) {
    for (const bool byTap : {false, true}) {
        SCOPED_TRACE(byTap ? "played by tap" : "played by drop");
        StartBattle();
        // Both rounds share one fixture object, so the count has to start again.
        drops = 0;
        int& arrivals = CountDrops();
        ASSERT_TRUE(Die(0).ready);
        tutorial->MoveHandDieToCard(&FirstWorldDie(), &FirstCard());
        Seconds(0.3f);
        if (byTap) {
            PressAndRelease(0);
            Tap(SpotOf("Warriors"));
            // A tapped die is spent only when its 0.4 s flight ends, while a drop plays on
            // release.
            Seconds(0.4f);
        } else {
            Drag(0, SpotPoint(SpotOf("Warriors")));
        }
        ASSERT_FALSE(Die(0).ready) << "the die was played";
        EXPECT_FALSE(Hand().activeSelf());
        // Longer than a slide, a drop and another slide (2.8 s), so a loop that was still alive
        // would show itself.
        Seconds(4.0f);
        EXPECT_FALSE(Hand().activeSelf());
        EXPECT_EQ(arrivals, 0) << "the killed slide never completes";
    }
}

TEST_F(TutorialTest, APlayBeforeTheFirstSlideDoesNotKeepTheHandFromLooping) {
    StartBattle();
    int& arrivals = CountDrops();
    Drag(0, SpotPoint(SpotOf("Warriors")));
    ASSERT_FALSE(Die(0).ready);
    // The play came when no slide was running, so it must leave nothing behind that stops this
    // one.
    tutorial->MoveHandDieToCard(&FirstWorldDie(), &FirstCard());
    Seconds(1.0f + 0.8f + 1.0f + 0.1f);  // slide, drop, slide
    EXPECT_TRUE(Hand().activeSelf());
    EXPECT_EQ(arrivals, 2);
}

TEST_F(TutorialTest, WithoutACardToPointAtTheHandStaysHidden) {
    StartBattle();
    int& arrivals = CountDrops();
    tutorial->MoveHandDieToCard(&FirstWorldDie(), nullptr);
    Seconds(2.0f);
    EXPECT_FALSE(Hand().activeSelf());
    EXPECT_EQ(arrivals, 0);
}

TEST_F(TutorialTest, ObjectOnUIPositionPlacesScalesAndShows) {
    StartBattle();
    engine::GameObject& pointer = *tutorial->handImagePointing;
    ASSERT_FALSE(pointer.activeSelf());
    // The negative x scale mirrors the image, so the sign has to survive as well as the size.
    tutorial->ObjectOnUIPosition(pointer, {120, 640, 0}, {-1, 1, 1});
    EXPECT_TRUE(pointer.activeSelf());
    ExpectNear(pointer.transform().position(), {120, 640, 0});
    EXPECT_EQ(pointer.transform().localScale(), (Vector3{-1, 1, 1}));
}

}  // namespace
}  // namespace touch_test
