// A transform's list of children: the order kept as it grows out of its in-place slot, takes
// children out and gives back room, and a copy stays as it was while the list it came from changes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

std::vector<Transform*> Items(const ChildList& list) { return {list.begin(), list.end()}; }

TEST(ChildListTest, KeepsOrderThroughGrowingErasingShrinkingAndCopying) {
    Engine engine;
    std::vector<Transform*> t;
    for (int i = 0; i < 5; ++i) t.push_back(&engine.world().CreateObject("child").transform());

    ChildList list;
    EXPECT_TRUE(list.empty());
    list.push_back(t[0]);  // in place
    EXPECT_EQ(Items(list), (std::vector<Transform*>{t[0]}));
    const ChildList one = list;
    for (int i = 1; i < 5; ++i) list.push_back(t[i]);
    EXPECT_EQ(Items(list), t);
    EXPECT_EQ(list.front(), t[0]);
    EXPECT_EQ(list.back(), t[4]);
    EXPECT_EQ(list[3], t[3]);
    EXPECT_EQ(std::vector<Transform*>(list.rbegin(), list.rend()), (std::vector<Transform*>{t[4], t[3], t[2], t[1], t[0]}));
    EXPECT_THROW((void)list.at(5), std::out_of_range);

    ChildList snapshot = list;
    list.Erase(t[2]);  // middle
    list.Erase(t[0]);  // first
    list.Erase(t[4]);  // last
    list.Erase(t[4]);  // no longer there: nothing happens
    EXPECT_EQ(Items(list), (std::vector<Transform*>{t[1], t[3]}));
    EXPECT_EQ(Items(snapshot), t) << "a copy is a list of its own";
    EXPECT_EQ(Items(one), (std::vector<Transform*>{t[0]}));

    list.shrink_to_fit();
    EXPECT_EQ(Items(list), (std::vector<Transform*>{t[1], t[3]}));
    list.Erase(t[1]);
    list.shrink_to_fit();  // back to the one in place
    EXPECT_EQ(Items(list), (std::vector<Transform*>{t[3]}));
    list.push_back(t[0]);  // grows out of place again
    EXPECT_EQ(Items(list), (std::vector<Transform*>{t[3], t[0]}));

    snapshot = list;
    const ChildList& same = snapshot;
    snapshot = same;  // copying a list onto itself keeps it
    EXPECT_EQ(Items(snapshot), (std::vector<Transform*>{t[3], t[0]}));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(snapshot.size(), 2u);
}

}  // namespace
