#include "engine/core/Ref.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

std::uint32_t* LifeToken::_pages[LifeToken::kPages] = {};

namespace {

// The slots given back, for reuse, and the next never used (slot 0 stands for "none"). Engines
// may run on several threads, hence the lock; tokens are taken when a Ref to an object is first
// made and given back when it dies, never per frame.
struct Slots {
    std::mutex lock;
    std::vector<std::uint32_t> free;
    std::uint32_t next = 1;
};

Slots& TheSlots() {
    static Slots* slots = new Slots;  // never destroyed: objects may die during static teardown
    return *slots;
}

}  // namespace

std::uint32_t LifeToken::Take() {
    Slots& slots = TheSlots();
    std::lock_guard<std::mutex> held(slots.lock);
    if (!slots.free.empty()) {
        const std::uint32_t slot = slots.free.back();
        slots.free.pop_back();
        return slot;
    }
    const std::uint32_t slot = slots.next;
    std::uint32_t*& page = _pages[slot >> kPageBits];
    if (!page) {
        if ((slot >> kPageBits) >= kPages - 1) throw std::length_error("more live objects held by Refs than the table holds");
        page = new std::uint32_t[kPageSize]();  // kept for the process's life: Refs may still read it
    }
    ++slots.next;
    return slot;
}

void LifeToken::Free(std::uint32_t slot) {
    Slots& slots = TheSlots();
    std::lock_guard<std::mutex> held(slots.lock);
    ++_pages[slot >> kPageBits][slot & (kPageSize - 1)];  // every Ref that saw the old generation reads dead
    slots.free.push_back(slot);
}

}  // namespace engine
