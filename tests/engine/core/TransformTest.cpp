// A transform keeps its world pose once derived: after any write anywhere up its chain, the pose it
// gives must be exactly the one a fresh walk up the parents gives, float for float.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

/// The world pose derived from the local values alone, walking up the parents every time.
Transform::Pose Walk(const Transform& t) {
    // Without a parent the local values are already the world pose, which ends the recursion.
    if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
    const Transform::Pose parent = Walk(*t.parent());
    // The order matters: the local offset is scaled by the parent, then turned, then added to the
    // parent's position. With an unturned parent at (4, 5, 6) and scale 2, a local offset of (1,
    // 0, 0) ends at (6, 5, 6). Scales multiply axis by axis.
    return {parent.position + parent.rotation * Vector3::Scale(parent.scale, t.localPosition()),
            parent.rotation * t.localRotation(), Vector3::Scale(parent.scale, t.localScale())};
}

void ExpectSamePose(const Transform& t, const std::string& after) {
    // Walk asks for parents and local values and never for a world pose, so an outdated kept pose
    // cannot slip into the expected value.
    const Transform::Pose walked = Walk(t);
    EXPECT_EQ(t.position(), walked.position) << after;
    EXPECT_EQ(t.rotation(), walked.rotation) << after;
    EXPECT_EQ(t.lossyScale(), walked.scale) << after;
    EXPECT_EQ(t.TransformPoint({1, 2, 3}), walked.position + walked.rotation * Vector3::Scale(walked.scale, {1, 2, 3}))
        << after;
}

struct Chain {
    // Must stay the first member, with each parent above its child: the references below are
    // initialised in order of declaration, and each one needs the engine or the transform before
    // it.
    Engine engine;
    GameObject& root = engine.world().CreateObject("root");
    GameObject& middle = engine.world().CreateObject("middle", &root.transform());
    GameObject& leaf = engine.world().CreateObject("leaf", &middle.transform());
    GameObject& other = engine.world().CreateObject("other");

    Chain() {
        // Uneven scales and turns about several axes make a wrong order of scaling, turning and
        // moving show up in the numbers, which plain values could hide.
        root.transform().SetLocalPosition({1.5f, -2.25f, 0.3f});
        root.transform().SetLocalEulerAngles({10, 20, 30});
        root.transform().SetLocalScale({2, 0.5f, 3});
        middle.transform().SetLocalPosition({0.1f, 0.7f, -1.3f});
        middle.transform().SetLocalEulerAngles({-45, 5, 0});
        leaf.transform().SetLocalPosition({3, 1, 2});
        leaf.transform().SetLocalScale({0.25f, 4, 1});
        other.transform().SetLocalPosition({-7, 8, 9});
        other.transform().SetLocalEulerAngles({0, 90, 0});
    }
};

TEST(TransformTest, TheKeptWorldPoseFollowsEveryWriteUpTheChain) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> write;
    };
    const Case cases[] = {
        {"root moved", [](Chain& c) { c.root.transform().SetLocalPosition({4, 5, 6}); }},
        {"root turned", [](Chain& c) { c.root.transform().SetLocalRotation(Quaternion::Euler({0, 0, 77})); }},
        {"root scaled", [](Chain& c) { c.root.transform().SetLocalScale({1, 1, 0.1f}); }},
        {"middle placed in the world", [](Chain& c) { c.middle.transform().SetPosition({-1, -1, -1}); }},
        {"middle turned in the world", [](Chain& c) { c.middle.transform().SetEulerAngles({15, 0, 15}); }},
        {"leaf moved in the world", [](Chain& c) { c.leaf.transform().SetPosition({2, 2, 2}); }},
        {"middle moved under another parent, world kept",
         [](Chain& c) { c.middle.transform().SetParent(&c.other.transform()); }},
        {"middle moved under another parent, local kept",
         [](Chain& c) { c.middle.transform().SetParent(&c.other.transform(), false); }},
        {"middle taken to the top", [](Chain& c) { c.middle.transform().SetParent(nullptr, false); }},
        {"root moved twice, the middle asked in between",
         [](Chain& c) {
             c.root.transform().SetLocalPosition({4, 5, 6});
             // The result is dropped on purpose. The call makes the middle derive its pose between
             // the two writes while the leaf has not been asked since the first, so the second
             // write meets one fresh pose and one outdated pose below the root.
             c.middle.transform().position();
             c.root.transform().SetLocalRotation(Quaternion::Euler({0, 0, 77}));
         }},
        {"leaf moved, then the root",
         [](Chain& c) {
             // The leaf is already outdated by its own write when the root changes two levels
             // above it; the pose must take in both.
             c.leaf.transform().SetLocalPosition({-3, 0, 1});
             c.root.transform().SetLocalScale({1, 1, 0.1f});
         }},
        {"the new parent moved after the move",
         [](Chain& c) {
             c.middle.transform().SetParent(&c.other.transform(), false);
             // Makes the leaf derive its pose through the new parent, so the write that follows
             // has to reach it along the new link and not the old one.
             c.leaf.transform().position();
             c.other.transform().SetLocalScale({3, 3, 3});
         }},
    };
    for (const Case& test : cases) {
        // A new chain for each case, so no write builds on an earlier one. Asking before the write
        // is essential: with no pose kept yet, a write that failed to outdate it would go
        // unnoticed.
        Chain chain;
        ExpectSamePose(chain.leaf.transform(), std::string("before: ") + test.name);  // the poses are now kept
        test.write(chain);
        ExpectSamePose(chain.leaf.transform(), test.name);
        ExpectSamePose(chain.middle.transform(), test.name);
    }
}

}  // namespace
