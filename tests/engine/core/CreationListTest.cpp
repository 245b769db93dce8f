// The flagged walk of the world's bookkeeping lists: the frame loops run exactly the flagged items,
// in order, across the 64-slot runs of the flag set, and see what each hook changes further on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CreationList.h"

using namespace engine;

namespace {

// Items are the integers themselves, stored behind pointers as the world stores components.
struct Fixture {
    std::vector<int> values;
    CreationList<int*> list;

    explicit Fixture(int count, bool (*flagged)(int)) : values(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            values[static_cast<std::size_t>(i)] = i;
            list.Add(Serial(i), &values[static_cast<std::size_t>(i)], flagged(i));
        }
    }
    static std::uint64_t Serial(int i) { return static_cast<std::uint64_t>(i) * 2 + 1; }

    std::vector<int> Walk(std::size_t count) {
        std::vector<int> seen;
        list.ForEachFlagged(count, [&](int* item, int*) { seen.push_back(*item); });
        return seen;
    }
};

TEST(CreationListTest, WalksExactlyTheFlaggedItemsUpToTheCount) {
    struct Case {
        int size;
        std::size_t count;
    };
    // Counts on, around and inside the 64-slot runs, including the last slot of a run.
    for (Case c : {Case{1, 1}, Case{63, 63}, Case{64, 64}, Case{65, 65}, Case{130, 128}, Case{130, 127}, Case{200, 0}}) {
        Fixture f(c.size, [](int i) { return i % 3 != 1; });
        std::vector<int> expected;
        for (int i = 0; i < static_cast<int>(c.count); ++i)
            if (i % 3 != 1) expected.push_back(i);
        EXPECT_EQ(f.Walk(c.count), expected) << c.size << " items, walking " << c.count;
    }
}

TEST(CreationListTest, TheWalkSeesWhatEachCallChangesFurtherOn) {
    Fixture f(140, [](int i) { return i % 2 == 0; });
    std::vector<int> seen;
    f.list.ForEachFlagged(140, [&](int* item, int*) {
        seen.push_back(*item);
        if (*item == 2) f.list.SetFlag(Fixture::Serial(4), false);  // a later one in the same run
        if (*item == 6) f.list.SetFlag(Fixture::Serial(63), true);  // the last slot of the run
        if (*item == 10) f.list.Take(Fixture::Serial(70));          // in the next run
        if (*item == 64) f.list.SetFlag(Fixture::Serial(0), true);  // behind: waits for the next walk
        if (*item == 100) f.list.Add(Fixture::Serial(500), &f.values[1], true);  // past the count
    });
    std::vector<int> expected;
    for (int i = 0; i < 140; i += 2)
        if (i != 4 && i != 70) expected.push_back(i);
    expected.insert(expected.begin() + 31, 63);  // after 62
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(f.list.size(), 141u);
}

TEST(CreationListTest, CompactingKeepsEachItemsFlag) {
    Fixture f(150, [](int i) { return i % 5 == 0 || i == 149; });
    for (int i = 0; i < 150; i += 4) f.list.Take(Fixture::Serial(i));
    f.list.Compact();
    EXPECT_EQ(f.list.holes(), 0u);
    std::vector<int> expected;
    for (int i = 0; i < 150; ++i)
        if ((i % 5 == 0 || i == 149) && i % 4 != 0) expected.push_back(i);
    EXPECT_EQ(f.Walk(f.list.size()), expected);
    // A slot freed by compaction and used again starts with the flag it is given.
    f.list.Add(Fixture::Serial(1000), &f.values[7], false);
    EXPECT_EQ(f.Walk(f.list.size()), expected);
}

}  // namespace
