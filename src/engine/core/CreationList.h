#pragma once
// CreationList: the World's bookkeeping list of objects or components in creation order.
//
// Every item comes with its creation serial, and items are added in increasing serial order, so
// the list stays sorted by serial and an item is found again by binary search: taking one out costs
// a logarithm of the list's length, never a walk over it. Taking out leaves a hole (a null item)
// instead of shifting the rest, so a loop that walks the list by index while hooks add or take out
// items carries on safely; holes are skipped by whoever walks the list and closed by Compact, which
// the World runs only while no loop walks it.
//
// Each slot also carries a flag that its owner may use as a cheap, list-local hint (the World marks
// the components that may be able to run, so its loops skip the others without touching them).
//
// Never: reorders items, or keeps an item's serial after it is compacted away.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// `Item` is a pointer or a unique_ptr; a null item is a hole.
template <class Item>
class CreationList {
public:
    /// Appends `item`; `serial` must exceed every serial already in the list.
    void Add(std::uint64_t serial, Item item, bool flag = false) {
        _slots.push_back({(serial << 1) | (flag ? 1u : 0u), std::move(item)});
    }

    /// Takes the item of `serial` out, leaving a hole; a null item when it is not in the list.
    Item Take(std::uint64_t serial) {
        Slot* slot = Find(serial);
        if (!slot) return Item{};
        ++_holes;
        slot->SetFlag(false);
        return std::exchange(slot->item, Item{});
    }
    /// Sets the flag of the item of `serial`, when it is in the list.
    void SetFlag(std::uint64_t serial, bool flag) {
        if (Slot* slot = Find(serial)) slot->SetFlag(flag);
    }
    bool flag(std::size_t index) const { return (_slots[index].key & 1u) != 0; }
    /// The item of `serial`, or a null item when it is not in the list (for pointer items).
    Item Get(std::uint64_t serial) const {
        const Slot* slot = const_cast<CreationList*>(this)->Find(serial);
        return slot ? slot->item : Item{};
    }

    /// Closes the holes, keeping the order of the items.
    void Compact() {
        if (_holes == 0) return;
        std::erase_if(_slots, [](const Slot& slot) { return !slot.item; });
        _holes = 0;
    }
    /// Compacts once holes make up a quarter of the list, so that taking items out stays cheap on
    /// average and walks do not wade through many holes.
    void CompactIfSparse() {
        if (_holes * 4 > _slots.size()) Compact();
    }

    std::size_t size() const { return _slots.size(); }
    std::size_t holes() const { return _holes; }
    /// The item at `index` (null for a hole).
    const Item& operator[](std::size_t index) const { return _slots[index].item; }

private:
    // The serial and the flag share a word (the flag in the lowest bit), so a slot is two words.
    struct Slot {
        std::uint64_t key;
        Item item;
        std::uint64_t serial() const { return key >> 1; }
        void SetFlag(bool on) { key = (key & ~std::uint64_t{1}) | (on ? 1u : 0u); }
    };
    Slot* Find(std::uint64_t serial) {
        auto at = std::lower_bound(_slots.begin(), _slots.end(), serial,
                                   [](const Slot& slot, std::uint64_t s) { return slot.serial() < s; });
        return at == _slots.end() || at->serial() != serial || !at->item ? nullptr : &*at;
    }
    std::vector<Slot> _slots;
    std::size_t _holes = 0;
};

}  // namespace engine
