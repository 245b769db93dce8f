// Refs and the life tokens they watch: a token's slot is reused once its object dies, and no Ref
// taken before may come back to life on the newcomer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/InternedName.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

class Mark : public Component {};

TEST(RefTest, ARefToTheDeadStaysDeadWhenItsSlotIsReused) {
    Engine engine;
    World& world = engine.world();
    GameObject& first = world.CreateObject("first");
    Mark& alone = first.AddComponent<Mark>();
    const Ref<GameObject> dead(first);
    const Ref<Mark> deadMark(alone);
    const Ref<GameObject> copy = dead;
    Ref<Mark> lone(world.CreateObject("keeps").AddComponent<Mark>());

    Destroy(first);
    Destroy(*lone);  // a component on its own, its object staying
    engine.Step();
    EXPECT_FALSE(dead.alive());
    EXPECT_FALSE(copy.alive());
    EXPECT_FALSE(deadMark.alive());
    EXPECT_FALSE(lone.alive());
    EXPECT_NE(world.Find("keeps"), nullptr);

    // Newcomers take the freed slots; each is watched alive, the old Refs stay dead.
    std::vector<Ref<GameObject>> later;
    for (int i = 0; i < 100; ++i) later.emplace_back(world.CreateObject("later").AddComponent<Mark>().gameObject());
    for (const Ref<GameObject>& ref : later) EXPECT_TRUE(ref.alive());
    EXPECT_FALSE(dead.alive());
    EXPECT_FALSE(deadMark.alive());
    EXPECT_EQ(dead.get(), nullptr);

    Ref<GameObject> reassigned = dead;
    reassigned = later.front();
    EXPECT_EQ(reassigned, later.front());
    reassigned.reset();
    EXPECT_FALSE(reassigned.alive());
}

TEST(RefTest, InternedNamesShareTheirTextAndCompareAsStrings) {
    const InternedName a("Warrior");
    const InternedName b(std::string("Warrior"));
    EXPECT_EQ(&a.str(), &b.str()) << "one text for every holder";
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, "Warrior");
    EXPECT_EQ(a, std::string("Warrior"));
    EXPECT_FALSE(a == InternedName("Archer"));
    EXPECT_TRUE(InternedName().empty());
    EXPECT_EQ(InternedName(""), InternedName());
    EXPECT_EQ("Unit " + a, "Unit Warrior");
}

}  // namespace
