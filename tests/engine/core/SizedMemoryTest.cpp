#include "engine/core/SizedMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

using engine::AllocateSized;
using engine::FreeSized;

std::uintptr_t At(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Each case runs on a thread of its own, whose rooms start empty.
template <class Body>
void OnFreshThread(Body body) {
    std::thread(body).join();
}

TEST(SizedMemoryTest, PiecesOfOneSizeLieSideBySideWhateverIsMadeBetweenThem) {
    if (!engine::kSizesKeptApart) GTEST_SKIP() << "the address sanitizer's build takes everything from the heap";
    OnFreshThread([] {
        std::vector<void*> small, large;
        for (int i = 0; i < 100; ++i) {
            small.push_back(AllocateSized(40));  // rounded up to 48
            large.push_back(AllocateSized(200));
        }
        for (std::size_t i = 1; i < small.size(); ++i) {
            EXPECT_EQ(At(small[i]) - At(small[i - 1]), 48u) << i;
            EXPECT_EQ(At(large[i]) - At(large[i - 1]), 208u) << i;
        }
        for (void* p : small) EXPECT_EQ(At(p) % 16, 0u);
        // What is given back is handed out again for its size, before new room is cut.
        FreeSized(small[7], 40);
        EXPECT_EQ(AllocateSized(33), small[7]);
        for (void* p : small) FreeSized(p, 40);
        for (void* p : large) FreeSized(p, 200);
    });
}

TEST(SizedMemoryTest, EverythingGivenBackLetsTheBlocksGoAndMemoryIsMadeAfresh) {
    OnFreshThread([] {
        // Enough pieces for several blocks, given back whole, twice over; and sizes of the heap.
        for (int round = 0; round < 2; ++round) {
            std::vector<void*> pieces;
            for (int i = 0; i < 5000; ++i) pieces.push_back(AllocateSized(64));
            void* big = AllocateSized(engine::kLargestSized + 1);
            for (std::size_t i = 0; i < pieces.size(); ++i) *static_cast<int*>(pieces[i]) = static_cast<int>(i);
            for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(*static_cast<int*>(pieces[i]), static_cast<int>(i));
            FreeSized(big, engine::kLargestSized + 1);
            for (void* p : pieces) FreeSized(p, 64);
        }
        FreeSized(nullptr, 64);  // as delete of a null pointer: nothing
    });
}

}  // namespace
