#include "engine/core/SizedMemory.h"

#include <array>
#include <new>
#include <type_traits>

namespace engine {

namespace {

constexpr bool kSized = kSizesKeptApart;
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargestSized / kGrain;
constexpr std::size_t kBlockBytes = 64 * 1024;

// A size's room: what was given back (each free room holds the next one), and the rest of the
// block being cut up.
struct SizeClass {
    void* freed = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

// A thread's rooms, its blocks (each block's first word holds the block made before it), and how
// many of its sized pieces are in use. Nothing to destroy: a piece given back late in a thread's
// end still finds it whole.
struct Rooms {
    std::array<SizeClass, kClasses> classes;
    void* lastBlock = nullptr;
    std::size_t inUse = 0;

    // Once nothing is in use (a world torn down whole), the blocks go back to the heap, and from
    // there to the system as the heap sees fit.
    void ReleaseAll() noexcept {
        while (void* block = lastBlock) {
            lastBlock = *static_cast<void**>(block);
            ::operator delete(block);
        }
        classes = {};
    }
};
static_assert(std::is_trivially_destructible_v<Rooms>);

thread_local Rooms tRooms;

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

void* AllocateSized(std::size_t bytes) {
    if (!kSized || bytes == 0 || bytes > kLargestSized) return ::operator new(bytes);
    Rooms& rooms = tRooms;
    const std::size_t size = ClassOf(bytes);
    SizeClass& room = rooms.classes[size];
    if (void* reused = room.freed) {
        room.freed = *static_cast<void**>(reused);
        ++rooms.inUse;
        return reused;
    }
    const std::size_t step = (size + 1) * kGrain;
    if (static_cast<std::size_t>(room.end - room.next) < step) {
        // The block's first grain links it to the block before; its tail too short for one more
        // piece is left unused.
        char* block = static_cast<char*>(::operator new(kBlockBytes));
        *reinterpret_cast<void**>(block) = rooms.lastBlock;
        rooms.lastBlock = block;
        room.next = block + kGrain;
        room.end = room.next + (kBlockBytes - kGrain) / step * step;
    }
    void* made = room.next;
    room.next += step;
    ++rooms.inUse;
    return made;
}

void FreeSized(void* memory, std::size_t bytes) noexcept {
    if (!memory) return;
    if (!kSized || bytes == 0 || bytes > kLargestSized) {
        ::operator delete(memory);
        return;
    }
    Rooms& rooms = tRooms;
    SizeClass& room = rooms.classes[ClassOf(bytes)];
    *static_cast<void**>(memory) = room.freed;
    room.freed = memory;
    if (--rooms.inUse == 0) rooms.ReleaseAll();
}

}  // namespace engine
