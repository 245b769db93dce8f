// An object's list of components: the order kept as it grows out of its in-place slot, takes
// components out and gives back room, and every component destroyed exactly once, first to last.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ComponentList.h"

using namespace engine;

namespace {

struct Counted : Component {
    Counted(int t, std::vector<int>& destroyed) : tag(t), _destroyed(destroyed) {}
    ~Counted() override { _destroyed.push_back(tag); }
    int tag;

private:
    std::vector<int>& _destroyed;
};

std::vector<int> Tags(const ComponentList& list) {
    std::vector<int> tags;
    for (const auto& c : list) tags.push_back(static_cast<const Counted&>(*c).tag);
    return tags;
}

Component* Add(ComponentList& list, int tag, std::vector<int>& destroyed) {
    list.push_back(std::make_unique<Counted>(tag, destroyed));
    return list[list.size() - 1].get();
}

TEST(ComponentListTest, KeepsOrderThroughGrowingErasingAndShrinking) {
    std::vector<int> destroyed;
    {
        ComponentList list;
        EXPECT_TRUE(list.empty());
        std::vector<Component*> added;
        for (int tag = 1; tag <= 5; ++tag) added.push_back(Add(list, tag, destroyed));
        EXPECT_EQ(Tags(list), (std::vector<int>{1, 2, 3, 4, 5}));

        list.Erase(added[2]);  // middle
        list.Erase(added[0]);  // first
        list.Erase(added[4]);  // last
        EXPECT_EQ(Tags(list), (std::vector<int>{2, 4}));
        EXPECT_EQ(destroyed, (std::vector<int>{3, 1, 5}));

        list.shrink_to_fit();
        EXPECT_EQ(Tags(list), (std::vector<int>{2, 4}));
        list.Erase(added[3]);
        list.shrink_to_fit();  // back to the one in place
        EXPECT_EQ(Tags(list), (std::vector<int>{2}));
        list.Erase(nullptr);  // not in the list: nothing happens
        EXPECT_EQ(list.size(), 1u);

        Add(list, 6, destroyed);  // grows out of place again
        Add(list, 7, destroyed);
        EXPECT_EQ(Tags(list), (std::vector<int>{2, 6, 7}));
        destroyed.clear();
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 6, 7}));
}

TEST(ComponentListTest, ALoneComponentInPlaceIsDestroyedWithTheList) {
    std::vector<int> destroyed;
    {
        ComponentList list;
        Component* only = Add(list, 1, destroyed);
        EXPECT_EQ(list[0].get(), only);
        list.shrink_to_fit();
        EXPECT_EQ(Tags(list), (std::vector<int>{1}));
    }
    EXPECT_EQ(destroyed, (std::vector<int>{1}));
}

}  // namespace
