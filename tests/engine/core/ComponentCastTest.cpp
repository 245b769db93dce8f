// GetComponent's quick cast must answer as dynamic_cast does for every kind of ask (the object's
// own class, a base class, an interface, a final class, a class the component is not), the first
// time a class is cast and every time after, when the answer is remembered.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

struct Listener {
    virtual ~Listener() = default;
};
struct Base : Component {};
struct Derived : Base, Listener {};
struct Sealed final : Base {};
struct Unrelated : Component {};

TEST(ComponentCastTest, AnswersAsTheFullCastForEveryKindOfAsk) {
    Engine engine;
    GameObject& o = engine.world().CreateObject("o");
    Component* components[] = {&o.AddComponent<Base>(), &o.AddComponent<Derived>(), &o.AddComponent<Sealed>(),
                               &o.AddComponent<Unrelated>()};
    for (int pass = 0; pass < 2; ++pass) {
        for (Component* c : components) {
            const Component* k = c;
            EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c));
            EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
            EXPECT_EQ(ComponentCast<Sealed>(c), dynamic_cast<Sealed*>(c));
            EXPECT_EQ(ComponentCast<const Sealed>(k), dynamic_cast<const Sealed*>(k));
            EXPECT_EQ(ComponentCast<Listener>(c), dynamic_cast<Listener*>(c));
            EXPECT_EQ(ComponentCast<Unrelated>(c), dynamic_cast<Unrelated*>(c));
        }
    }
    // The first match in attachment order, whatever kind of ask finds it.
    EXPECT_EQ(o.GetComponent<Base>(), components[0]);
    EXPECT_EQ(o.GetComponent<Sealed>(), components[2]);
    EXPECT_EQ(o.GetComponent<Listener>(), dynamic_cast<Listener*>(components[1]));
    Destroy(*components[0]);
    EXPECT_EQ(o.GetComponent<Base>(), components[1]) << "a marked component is passed over";
}

}  // namespace
