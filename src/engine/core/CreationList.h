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
// the components that may be able to run, so its loops skip the others without touching them). The
// flags are kept as a bit set beside the slots: a loop over the flagged items (ForEachFlagged) passes
// over sixty-four unflagged ones in one step, without reading their slots.
//
// Never: reorders items, or keeps an item's serial after it is compacted away.
#include <algorithm>
#include <bit>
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
        _slots.push_back({serial, std::move(item)});
        if (_flags.size() * kBits < _slots.size()) _flags.push_back(0);
        SetBit(_slots.size() - 1, flag);
    }

    /// Takes the item of `serial` out, leaving a hole; a null item when it is not in the list.
    Item Take(std::uint64_t serial) {
        const std::size_t index = Find(serial);
        if (index == kNone) return Item{};
        ++_holes;
        SetBit(index, false);
        return std::exchange(_slots[index].item, Item{});
    }
    /// Sets the flag of the item of `serial`, when it is in the list.
    void SetFlag(std::uint64_t serial, bool flag) {
        if (const std::size_t index = Find(serial); index != kNone) SetBit(index, flag);
    }
    bool flag(std::size_t index) const { return (_flags[index / kBits] >> (index % kBits) & 1u) != 0; }
    /// Calls `fn(item, next)` for each flagged item among the first `count` (at most size()), in
    /// order; `next` is the flagged item after it in the same run of sixty-four, or null, for the
    /// caller to fetch early. The flags are read again after each call, so changes that a call makes
    /// to later flags are seen; `fn` may add items and take items out, not compact.
    template <class Fn>
    void ForEachFlagged(std::size_t count, Fn&& fn) const {
        for (std::size_t word = 0; word * kBits < count; ++word) {
            const std::size_t base = word * kBits;
            // The flags of the slots from `count` on stay unread.
            const std::uint64_t inRange = count - base >= kBits ? ~std::uint64_t{0} : (std::uint64_t{1} << (count - base)) - 1;
            for (std::uint64_t bits = _flags[word] & inRange; bits != 0;) {
                const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
                const std::uint64_t later = bits & (bits - 1);
                fn(_slots[base + bit].item, later ? _slots[base + static_cast<unsigned>(std::countr_zero(later))].item : Item{});
                // Above `bit` only, as the flags are now (2 << 63 wraps to 0: nothing is left).
                bits = _flags[word] & inRange & ~((std::uint64_t{2} << bit) - 1);
            }
        }
    }
    /// The item of `serial`, or a null item when it is not in the list (for pointer items).
    Item Get(std::uint64_t serial) const {
        const std::size_t index = Find(serial);
        return index == kNone ? Item{} : _slots[index].item;
    }

    /// Closes the holes, keeping the order of the items and their flags.
    void Compact() {
        if (_holes == 0) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i].item) continue;
            const bool flagged = flag(i);
            if (kept != i) _slots[kept] = std::move(_slots[i]);
            SetBit(kept++, flagged);  // kept <= i: a flag not yet read is never overwritten
        }
        _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(kept), _slots.end());
        _flags.resize((kept + kBits - 1) / kBits);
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
    static constexpr std::size_t kBits = 64;
    static constexpr std::size_t kNone = ~std::size_t{0};
    struct Slot {
        std::uint64_t serial;
        Item item;
    };
    void SetBit(std::size_t index, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (index % kBits);
        std::uint64_t& word = _flags[index / kBits];
        word = on ? word | bit : word & ~bit;
    }
    /// The index of the item of `serial`, or kNone when it is not in the list.
    std::size_t Find(std::uint64_t serial) const {
        auto at = std::lower_bound(_slots.begin(), _slots.end(), serial,
                                   [](const Slot& slot, std::uint64_t s) { return slot.serial < s; });
        if (at == _slots.end() || at->serial != serial || !at->item) return kNone;
        return static_cast<std::size_t>(at - _slots.begin());
    }
    std::vector<Slot> _slots;
    std::vector<std::uint64_t> _flags;  // bit i % 64 of word i / 64 is slot i's flag
    std::size_t _holes = 0;
};

}  // namespace engine
