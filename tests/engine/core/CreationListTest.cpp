// The flagged walk of the world's bookkeeping lists: the frame loops run exactly the flagged items,
// in order, across the 64-slot runs of the flag set, and see what each hook changes further on.
// Lookups by serial across the list's blocks, before and after compaction, including serials so
// far apart that they cannot share a block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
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

// What the list must hold: the items still in it, in order, each found by its serial, and the
// taken ones found no more.
struct Model {
    std::vector<int> values;
    std::vector<std::uint64_t> serials;
    std::vector<bool> kept;
    CreationList<int*> list;

    explicit Model(std::vector<std::uint64_t> s) : values(s.size()), serials(std::move(s)), kept(serials.size(), true) {
        for (std::size_t i = 0; i < serials.size(); ++i) {
            values[i] = static_cast<int>(i);
            list.Add(serials[i], &values[i], i % 2 == 0);
        }
    }
    void Take(std::size_t i) {
        EXPECT_EQ(list.Take(serials[i]), &values[i]);
        kept[i] = false;
    }
    void Check(const char* when) {
        std::vector<int> expected, walked, flagged, expectedFlagged;
        for (std::size_t i = 0; i < serials.size(); ++i) {
            EXPECT_EQ(list.Get(serials[i]), kept[i] ? &values[i] : nullptr) << when << ", item " << i;
            if (kept[i]) expected.push_back(static_cast<int>(i));
            if (kept[i] && i % 2 == 0) expectedFlagged.push_back(static_cast<int>(i));
        }
        for (std::size_t i = 0; i < list.size(); ++i)
            if (int* item = list[i]) walked.push_back(*item);
        list.ForEachFlagged(list.size(), [&](int* item, int*) { flagged.push_back(*item); });
        EXPECT_EQ(walked, expected) << when;
        EXPECT_EQ(flagged, expectedFlagged) << when;
        EXPECT_EQ(list.Get(serials.back() + 1), nullptr) << when;
    }
};

std::vector<std::uint64_t> Serials(std::uint64_t first, std::size_t count, std::uint64_t step = 1) {
    std::vector<std::uint64_t> serials;
    for (std::size_t i = 0; i < count; ++i) serials.push_back(first + i * step);
    return serials;
}

TEST(CreationListTest, FindsItemsAcrossBlocksBeforeAndAfterCompacting) {
    Model m(Serials(7, 2000, 3));
    m.Check("built");
    for (std::size_t i = 0; i < 2000; ++i)
        if (i % 3 == 0 || (i > 300 && i < 900)) m.Take(i);
    m.Check("with holes");
    m.list.Compact();
    EXPECT_EQ(m.list.holes(), 0u);
    EXPECT_EQ(m.list.size(), static_cast<std::size_t>(std::count(m.kept.begin(), m.kept.end(), true)));
    m.Check("compacted");
    // Every item gone: the list starts over.
    for (std::size_t i = 0; i < 2000; ++i)
        if (m.kept[i]) m.Take(i);
    m.list.Compact();
    EXPECT_EQ(m.list.size(), 0u);
    int later = 0;
    m.list.Add(100000, &later, true);
    EXPECT_EQ(m.list.Get(100000), &later);
    EXPECT_EQ(m.list.size(), 1u);
}

TEST(CreationListTest, SerialsFourBillionApartStillFindTheirItems) {
    constexpr std::uint64_t kFar = std::uint64_t{1} << 32;
    // A block reaches 2^32 - 1 serials past its first: the eleventh item is just within reach of
    // the first block, the twelfth just past it, and the last ones further still.
    std::vector<std::uint64_t> serials = Serials(1, 10);
    serials.push_back(kFar);
    for (std::uint64_t s : Serials(kFar + 1, 300)) serials.push_back(s);
    for (std::uint64_t s : Serials(serials.back() + 3 * kFar, 4)) serials.push_back(s);
    Model m(serials);
    EXPECT_GT(m.list.size(), serials.size());  // blocks were started before they were full
    m.Check("built");
    // Compacting pulls later items towards the first block, which cannot reach all of them.
    for (std::size_t i = 2; i < 12; ++i) m.Take(i);
    for (std::size_t i = 20; i < 200; ++i) m.Take(i);
    m.list.Compact();
    EXPECT_EQ(m.list.holes(), 0u);
    m.Check("compacted");
    m.Take(0);
    m.Take(1);
    m.list.Compact();
    m.Check("compacted again");
}

}  // namespace
