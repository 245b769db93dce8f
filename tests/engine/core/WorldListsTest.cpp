// What the world keeps instead of working out again: FindAll's lists as components come and go,
// the frame loops over the components with hooks, and "active in hierarchy" through SetActive and
// re-parenting anywhere up the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

// Puts one world through creations, destructions, activity changes and re-parentings, and compares
// the lists and flags it gives with written-out results or with a fresh filter. The component
// types form small families, since asking for a base type must also return its subclasses: Special
// counts as Tagged and ShownLabel as Shown. Tags show both which components were found and in what
// order. Two of the tests run a table of changes in sequence on the same world, so each entry
// starts from what the entries before it left behind.
struct Tagged : Component {
    explicit Tagged(int t) : tag(t) {}
    int tag;
};
struct Special : Tagged {
    using Tagged::Tagged;
};
struct Other : Component {};
struct Shown : Component {
    // ShownLabel inherits this, so both types that are asked for through FindAllActive carry it.
    static constexpr bool kListsActive = true;
    explicit Shown(int t) : tag(t) {}
    int tag;
};
struct ShownLabel : Shown {
    using Shown::Shown;
};

std::vector<int> Tags(const std::vector<Tagged*>& found) {
    std::vector<int> tags;
    for (const Tagged* t : found) tags.push_back(t->tag);
    return tags;
}

TEST(WorldListsTest, FindAllKeepsCreationOrderAsComponentsComeAndGo) {
    Engine engine;
    World& world = engine.world();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(&world.CreateObject("o"));
        // Odd objects get the subclass: tags 1, 3 and 5 are Special, while 0, 2 and 4 are plain
        // Tagged. A list of Tagged has to weave both types together in order of creation.
        if (i % 2) objects.back()->AddComponent<Special>(i);
        else objects.back()->AddComponent<Tagged>(i);
        objects.back()->AddComponent<Other>();
    }
    // Each type's list is first asked for after its components exist, then kept up to date.
    EXPECT_EQ(Tags(world.FindAll<Tagged>()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(world.FindAll<Special>().size(), 3u);

    Destroy(*objects[1]);
    // Takes one component and leaves its object, so that object's Other stays. Destroying object 1
    // above takes its Other along, which is why 5 of the 6 are counted further down.
    Destroy(*objects[4]->GetComponent<Tagged>());
    EXPECT_EQ(Tags(world.FindAll<Tagged>()), (std::vector<int>{0, 2, 3, 5})) << "marked ones leave at once";
    objects[2]->SetActive(false);
    engine.Step();
    objects[3]->AddComponent<Special>(6);  // on an older object, so after everything made before it
    world.CreateObject("late").AddComponent<Tagged>(7);
    EXPECT_EQ(Tags(world.FindAll<Tagged>()), (std::vector<int>{0, 2, 3, 5, 6, 7})) << "inactive ones stay";
    std::vector<int> special;
    for (Special* s : world.FindAll<Special>()) special.push_back(s->tag);
    // Tag 6 sits on the same object as tag 3 yet comes after 5: the order follows the components'
    // creation, not that of their objects.
    EXPECT_EQ(special, (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(world.FindAll<Other>().size(), 5u);
    // Six of the Tagged family (0, 2, 3, 5, 6, 7) and five Other.
    EXPECT_EQ(world.FindAll<Component>().size(), 11u);

    // Churn enough to make the lists close their holes, and check the order survives it.
    for (int round = 0; round < 40; ++round) {
        GameObject& o = world.CreateObject("churn");
        o.AddComponent<Tagged>(100 + round);
        // Rounds divisible by 3 keep their object: 0, 3, up to 39, which makes 14. Tags start at
        // 100 and rise, so a sorted result means that the order of creation held.
        if (round % 3) Destroy(o);
        engine.Step();
    }
    std::vector<int> tags = Tags(world.FindAll<Tagged>());
    ASSERT_EQ(tags.size(), 6u + 14u);
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
}

/// Counts its frame hooks; the derived class overrides none of them itself.
struct Ticker : Component {
    int updates = 0, lates = 0;
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lates; }
};
struct DerivedTicker : Ticker {};
struct LateOnly : Component {
    int lates = 0;
    void OnLateUpdate() override { ++lates; }
};

TEST(WorldListsTest, FrameLoopsReachEveryOverrideWhereverItIsDeclared) {
    Engine engine;
    GameObject& o = engine.world().CreateObject("o");
    auto& derived = o.AddComponent<DerivedTicker>();
    auto& late = o.AddComponent<LateOnly>();
    engine.Step();
    engine.Step();
    // DerivedTicker is reached through hooks it inherits and LateOnly through the one hook it has.
    // Each must run once per frame, so two steps give 2; a component entered twice in a loop would
    // give 4.
    EXPECT_EQ(derived.updates, 2);
    EXPECT_EQ(derived.lates, 2);
    EXPECT_EQ(late.lates, 2);
    o.SetActive(false);
    engine.Step();
    // The step taken while inactive adds nothing.
    EXPECT_EQ(derived.updates, 2);
}

TEST(WorldListsTest, ActiveInHierarchyFollowsFlagsAndParentsAnywhereUpTheChain) {
    Engine engine;
    World& world = engine.world();
    GameObject& root = world.CreateObject("root");
    GameObject& middle = world.CreateObject("middle", &root.transform());
    GameObject& leaf = world.CreateObject("leaf", &middle.transform());
    GameObject& shelf = world.CreateObject("shelf");  // inactive, like a pool
    shelf.SetActive(false);
    auto& probe = leaf.AddComponent<Ticker>();

    // The flags are the state expected right after act, given all the changes before it. Switching
    // the leaf off under an inactive root alters nothing visible at first; it shows in the next
    // entry, where the root comes back and the middle is active but the leaf is not.
    struct Change {
        const char* what;
        std::function<void()> act;
        bool middleActive, leafActive;
    };
    const Change changes[] = {
        {"root off", [&] { root.SetActive(false); }, false, false},
        {"leaf off under an inactive root", [&] { leaf.SetActive(false); }, false, false},
        {"root on: the leaf's own flag still holds it", [&] { root.SetActive(true); }, true, false},
        {"leaf on", [&] { leaf.SetActive(true); }, true, true},
        {"middle onto the inactive shelf", [&] { middle.transform().SetParent(&shelf.transform()); }, false, false},
        {"shelf on", [&] { shelf.SetActive(true); }, true, true},
        {"shelf off again", [&] { shelf.SetActive(false); }, false, false},
        {"leaf straight under the root", [&] { leaf.transform().SetParent(&root.transform()); }, false, true},
        {"leaf to the top", [&] { leaf.transform().SetParent(nullptr); }, false, true},
    };
    for (const Change& change : changes) {
        change.act();
        EXPECT_EQ(middle.activeInHierarchy(), change.middleActive) << change.what;
        EXPECT_EQ(leaf.activeInHierarchy(), change.leafActive) << change.what;
        // The component itself is never disabled here, so its answer must equal that of its
        // object.
        EXPECT_EQ(probe.isActiveAndEnabled(), change.leafActive) << change.what;
    }
}

TEST(WorldListsTest, ActiveListsFollowEveryChangeOfActiveAndEnabled) {
    Engine engine;
    World& world = engine.world();
    GameObject& root = world.CreateObject("root");
    GameObject& a = world.CreateObject("a", &root.transform());
    GameObject& b = world.CreateObject("b", &root.transform());
    GameObject& shelf = world.CreateObject("shelf");
    shelf.SetActive(false);
    auto& first = a.AddComponent<Shown>(1);
    auto& second = b.AddComponent<ShownLabel>(2);
    shelf.AddComponent<Shown>(3);  // never created while its object is inactive
    // The subclass's list is made only now, from components that already exist.
    auto expectMatches = [&](const char* what) {
        // The second list is filtered afresh from FindAll by asking each component, without using
        // the active list. Comparing whole vectors checks order as well as membership.
        std::vector<int> active, brute;
        for (const Shown* s : world.FindAllActive<Shown>()) active.push_back(s->tag);
        for (const Shown* s : world.FindAll<Shown>())
            if (s->isActiveAndEnabled()) brute.push_back(s->tag);
        EXPECT_EQ(active, brute) << what;
        std::vector<int> labels;
        for (const ShownLabel* s : world.FindAllActive<ShownLabel>()) labels.push_back(s->tag);
        std::vector<int> bruteLabels;
        for (const ShownLabel* s : world.FindAll<ShownLabel>())
            if (s->isActiveAndEnabled()) bruteLabels.push_back(s->tag);
        EXPECT_EQ(labels, bruteLabels) << what;
        // A condition that accepts everything turns the query into "is there an active one". The
        // "root off" change covers the false side: a and b go inactive with the root while the
        // shelf is still off, so no Shown is left.
        EXPECT_EQ(world.AnyActiveOf<Shown>([](const Shown&) { return true; }), !brute.empty()) << what;
    };
    expectMatches("as made");
    // Comparing two lists would also pass if both were wrongly empty, so the number is fixed once:
    // tags 1 and 2 count, tag 3 is held back by its shelf.
    EXPECT_EQ(world.FindAllActive<Shown>().size(), 2u);

    struct Change {
        const char* what;
        std::function<void()> act;
    };
    const Change changes[] = {
        {"disabled", [&] { first.SetEnabled(false); }},
        {"enabled", [&] { first.SetEnabled(true); }},
        {"root off", [&] { root.SetActive(false); }},
        {"root on", [&] { root.SetActive(true); }},
        {"onto the inactive shelf", [&] { b.transform().SetParent(&shelf.transform()); }},
        {"shelf on: its late component is created too", [&] { shelf.SetActive(true); }},
        {"made inside a construction scope", [&] {
             // The scope lasts until the lambda returns, so the check inside sees the new
             // component before its creation and the loop's own check sees it afterwards.
             World::ConstructionScope scope(world);
             world.CreateObject("c", &root.transform()).AddComponent<ShownLabel>(4);
             expectMatches("not yet created inside the scope");
         }},
        {"marked", [&] { Destroy(second); }},
        {"flushed", [&] { engine.Step(); }},
        {"object marked", [&] { Destroy(a); }},
        {"object gone", [&] { engine.Step(); }},
    };
    for (const Change& change : changes) {
        // Checked straight after the change with no frame between, so the lists must already be
        // right when the call returns. Marking and flushing are separate entries for the same
        // reason.
        change.act();
        expectMatches(change.what);
    }
    std::vector<int> left;
    for (const Shown* s : world.FindAllActive<Shown>()) left.push_back(s->tag);
    // Tag 1 went with its object and tag 2 was destroyed by itself. Tag 3 became active with the
    // shelf, and tag 4 still hangs under the active root.
    EXPECT_EQ(left, (std::vector<int>{3, 4}));
}

}  // namespace
