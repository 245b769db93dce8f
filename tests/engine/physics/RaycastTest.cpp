// Ray casts: where a ray meets boxes and spheres, which collider wins, and which ones are ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// The tolerance is absolute, 1e-4 on each axis, which leaves room for float rounding at
// coordinates of around ten. The checks don't stop at the first miss, so a wrong point shows every
// axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RaycastTest : public ::testing::Test {
protected:
    // The object goes into the world of whichever engine is current, not into the fixture's
    // `engine` by name. A test that starts its own Engine therefore fills that one. A size of 0
    // along z makes a flat card facing the rays.
    BoxCollider& AddBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        GameObject& object = Engine::Current().world().CreateObject(name);
        object.transform().SetLocalPosition(position);
        object.layer = layer;
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    SphereCollider& AddSphere(const std::string& name, Vector3 position, float radius) {
        GameObject& object = Engine::Current().world().CreateObject(name);
        object.transform().SetLocalPosition(position);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.radius = radius;
        return sphere;
    }
    // Folding a miss into the name "none" lets one comparison cover both hit and miss, and a
    // failure then prints which collider was found instead.
    static std::string HitName(const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject().name : "none"; }

    Engine engine;  // tables that need a clean world start a fresh engine, which becomes current
    // Starts at z = -10 with a unit direction, so a surface at depth z on the axis is hit at
    // distance 10 + z: 10 for z = 0, 11 for z = 1.
    const Ray forwardFromFront{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(RaycastTest, FlatBoxOnThePlaneIsHitWhereTheRayCrossesIt) {
    // Covers x from 1.5 to 2.5 and y from 2 to 4 in the plane z = 0. So (2.5, 4.0) is its corner
    // and x = 2.6 misses by 0.1.
    AddBox("card", {2, 3, 0}, {1, 2, 0});
    struct Case {
        Vector3 origin, direction;
        bool hits;
        Vector3 point;
        float distance;
    };
    // Distances are world lengths, not multiples of the direction. The slanted ray gets from (0,
    // 0, -10) to (2, 3, 0) in exactly one direction vector, yet its expected distance is the
    // square root of 113, about 10.63.
    const std::vector<Case> cases = {
        {{2.2f, 3.5f, -10}, {0, 0, 1}, true, {2.2f, 3.5f, 0}, 10},
        {{2.5f, 4.0f, -4}, {0, 0, 1}, true, {2.5f, 4.0f, 0}, 4},  // on the corner: edges count
        {{0, 0, -10}, {2, 3, 10}, true, {2, 3, 0}, Vector3{2, 3, 10}.Magnitude()},  // slanted, direction not unit
        {{2.6f, 3.0f, -10}, {0, 0, 1}, false, {}, 0},  // just beside it
        {{2.0f, 3.0f, -10}, {0, 0, -1}, false, {}, 0},  // the box is behind
        {{2.0f, 3.0f, -10}, {1, 0, 0}, false, {}, 0},   // parallel to the plane, off it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin.x << "," << c.origin.y << "," << c.origin.z);
        auto hit = Physics::Raycast(Ray{c.origin, c.direction});
        ASSERT_EQ(hit.has_value(), c.hits);
        // The point and distance of a miss row are fillers and must not be compared.
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject().name, "card");
        ExpectNear(hit->point, c.point);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}

TEST_F(RaycastTest, BoxFollowsCentreScaleRotationAndParent) {
    GameObject& parent = engine.world().CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    BoxCollider& box = AddBox("box", {}, {1, 1, 1});
    // Passing false keeps the local values, so the box's zero position lands on the parent at x =
    // 10 and the parent's scale of 2 applies to it. The expected centre below depends on both.
    box.transform().SetParent(&parent.transform(), false);
    box.transform().SetLocalEulerAngles({0, 0, 45});
    box.center = {1, 0, 0};
    // The centre turns and scales with the object: (10, 0) + 2 * (cos 45, sin 45). Turned by 45
    // degrees, the square of edge 2 is a diamond reaching sqrt 2 from its centre along x and y.
    const float r2 = std::sqrt(2.0f);
    const Vector3 centre{10 + r2, r2, 0};

    // An offset of 1.3 lies past the unturned square's half edge of 1 but inside the diamond's tip
    // at about 1.414, so this hit needs the rotation to be applied.
    auto nearTip = Physics::Raycast(Ray{centre + Vector3{1.3f, 0, -5}, {0, 0, 1}});
    ASSERT_TRUE(nearTip);
    EXPECT_NEAR(nearTip->point.z, -1.0f, 1e-4f);  // its front face, 1 in front of the centre
    // Inside the square as it would be unturned, outside the diamond.
    EXPECT_FALSE(Physics::Raycast(Ray{centre + Vector3{0.9f, 0.9f, -5}, {0, 0, 1}}));
    // Seen from the true centre this is about (-1.414, -1.414), well outside the diamond. If
    // `center` were ignored, the box would sit right here and be hit.
    EXPECT_FALSE(Physics::Raycast(Ray{{10, 0, -5}, {0, 0, 1}}));  // the parent's own place
}

TEST_F(RaycastTest, NearestColliderWinsWhateverTheCreationOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near created first" : "far created first");
        // Becomes the current engine for this pass, so the colliders of the previous pass can't
        // take part in the cast.
        Engine fresh;
        // The card is met at distance 11. The sphere's surface starts at z = 4, distance 14, so
        // the card must win in both orders.
        auto addNear = [&] { AddBox("near", {0, 0, 1}, {4, 4, 0}); };
        auto addFar = [&] { AddSphere("far", {0, 0, 5}, 1); };
        if (nearFirst) {
            addNear();
            addFar();
        } else {
            addFar();
            addNear();
        }
        auto hit = Physics::Raycast(forwardFromFront);
        EXPECT_EQ(HitName(hit), "near");
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 11.0f, 1e-4f);
    }
}

TEST_F(RaycastTest, IgnoredCollidersLetTheRayThroughToTheOneBehind) {
    struct Case {
        std::string what;
        // Makes the near box one the ray must ignore, by a different route in each row.
        std::function<void(BoxCollider&)> spoil;
        LayerMask mask = LayerMask::All();
    };
    // Both boxes start on layer 7, so a mask of layer 7 still admits the far one after the near
    // one has moved to 3 or to 40, which lies outside the valid 0 to 31.
    const std::vector<Case> cases = {
        {"inactive object", [](BoxCollider& b) { b.gameObject().SetActive(false); }},
        {"disabled collider", [](BoxCollider& b) { b.SetEnabled(false); }},
        {"inactive parent",
         [](BoxCollider& b) {
             // Only the parent is switched off. The box's own object keeps its active flag, so the
             // cast has to take the ancestors into account.
             GameObject& parent = b.gameObject().world().CreateObject("parent");
             b.transform().SetParent(&parent.transform());
             parent.SetActive(false);
         }},
        {"marked for destruction", [](BoxCollider& b) { Destroy(b.gameObject()); }},
        {"layer outside the mask", [](BoxCollider& b) { b.gameObject().layer = 3; }, LayerMask::Of(7)},
        {"layer beyond the last", [](BoxCollider& b) { b.gameObject().layer = 40; }, LayerMask::Of(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine fresh;
        BoxCollider& near = AddBox("near", {0, 0, 0}, {4, 4, 0}, 7);
        AddBox("far", {0, 0, 5}, {4, 4, 0}, 7);
        c.spoil(near);
        // No frame is stepped between the change and the cast, so a destroyed object has to be
        // passed over while it is only marked. A near box that still counted would win with
        // distance 10 against 15.
        EXPECT_EQ(HitName(Physics::Raycast(forwardFromFront, Physics::kInfinity, c.mask)), "far");
    }
}

TEST_F(RaycastTest, LayerMasksAndDistanceLimit) {
    AddBox("spot", {0, 0, 0}, {4, 4, 0}, 7);
    EXPECT_EQ(HitName(Physics::Raycast(forwardFromFront, Physics::kInfinity, LayerMask::Of(7))), "spot");
    EXPECT_EQ(HitName(Physics::Raycast(forwardFromFront, Physics::kInfinity, LayerMask::Of(2) | LayerMask::Of(7))),
              "spot");
    // A default mask holds no layers, so it matches nothing rather than everything.
    EXPECT_EQ(HitName(Physics::Raycast(forwardFromFront, Physics::kInfinity, LayerMask{})), "none");
    EXPECT_EQ(HitName(Physics::Raycast(forwardFromFront, 10.0f)), "spot");  // exactly at the limit
    EXPECT_EQ(HitName(Physics::Raycast(forwardFromFront, 9.99f)), "none");
    // A negative limit gives a plain miss, not an unlimited ray.
    EXPECT_EQ(HitName(Physics::Raycast(forwardFromFront, -1.0f)), "none");
    EXPECT_EQ(HitName(Physics::Raycast(Ray{{0, 0, -10}, {0, 0, 0}})), "none");  // no direction
    // Layers run from 0 to 31. Numbers on either side belong to no mask, not even to the one
    // holding all layers.
    EXPECT_TRUE(LayerMask::All().Contains(31));
    EXPECT_FALSE(LayerMask::All().Contains(32));
    EXPECT_FALSE(LayerMask::All().Contains(-1));
}

TEST_F(RaycastTest, SphereIsHitFromOutsideAtEntryAndFromInsideAtExit) {
    SphereCollider& sphere = AddSphere("ball", {0, 0, 0}, 1);
    sphere.transform().SetLocalScale({1, 3, 1});  // the largest scale factor sets the radius: 3
    struct Case {
        std::string what;
        Vector3 origin, direction;
        bool hits;
        Vector3 point;
    };
    // With radius 3, y = 3 touches the sphere at the single point z = 0 and y = 3.1 misses it.
    // From inside, the far side counts: starting at z = 2 and heading back, the ray leaves at z =
    // -3, a distance of 5.
    const std::vector<Case> cases = {
        {"outside, toward it", {0, 0, -10}, {0, 0, 1}, true, {0, 0, -3}},
        {"outside, off centre", {0, 3, -10}, {0, 0, 1}, true, {0, 3, 0}},  // grazing the top
        {"outside, passing by", {0, 3.1f, -10}, {0, 0, 1}, false, {}},
        {"outside, heading away", {0, 0, -10}, {0, 0, -1}, false, {}},
        {"inside, at the centre", {0, 0, 0}, {1, 0, 0}, true, {3, 0, 0}},
        {"inside, off centre", {0, 0, 2}, {0, 0, -1}, true, {0, 0, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics::Raycast(Ray{c.origin, c.direction});
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        ExpectNear(hit->point, c.point);
        EXPECT_NEAR(hit->distance, Vector3::Distance(c.origin, c.point), 1e-4f);
    }
}

TEST_F(RaycastTest, BoxHitFromInsideIsWhereTheRayLeaves) {
    // Reaches 5 from the origin on each axis, so the ray starts inside it and its exit, at
    // distance 5, competes with the wall at 8.
    AddBox("room", {0, 0, 0}, {10, 10, 10});
    AddBox("wall", {0, 0, 8}, {2, 2, 0});
    // The ray leaves the room at z = 5, before the wall at z = 8.
    auto hit = Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}});
    // Checked before the assertion so that a miss is reported as "none" against "room".
    EXPECT_EQ(HitName(hit), "room");
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {0, 0, 5});
}

}  // namespace
