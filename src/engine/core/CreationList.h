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
// The slots are kept in blocks of a fixed size rather than in one array: a battle's lists hold some
// hundred thousand components, and an array that doubles leaves up to half of itself unused and
// holds the old and the new copy at once while it grows. A block is never moved, so growing copies
// nothing, and compacting gives back the blocks it empties. Blocks are whole pages taken apart from
// the heap (PageMemory), so that they do not land between the objects being made. Within a block a
// slot keeps its serial as 32 bits past the serial of the block's first slot; an item whose serial
// lies further on starts a new block, and the rest of the block before it stays empty (such empty
// slots read as holes, and only a list that lives through four billion creations ever has them).
//
// Never: reorders items, or keeps an item's serial after it is compacted away.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/PageMemory.h"

namespace engine {

/// `Item` is a pointer or a unique_ptr; a null item is a hole.
template <class Item>
class CreationList {
public:
    CreationList() = default;
    CreationList(const CreationList&) = delete;
    CreationList& operator=(const CreationList&) = delete;
    /// Items go first to last, as those of a vector do.
    ~CreationList() {
        for (const Span& span : _blocks)
            for (std::uint32_t i = 0; i < span.used; ++i) span.block->items[i] = Item{};
        for (const Span& span : _blocks) Release(span.block);
    }

    /// Appends `item`; `serial` must exceed every serial already in the list.
    void Add(std::uint64_t serial, Item item, bool flag = false) {
        if (_blocks.empty() || _blocks.back().used == kSlots || serial - _firsts.back() > kMaxOffset) StartBlock(serial);
        Span& span = _blocks.back();
        const std::uint32_t slot = span.used++;
        span.block->offsets[slot] = static_cast<std::uint32_t>(serial - _firsts.back());
        span.block->items[slot] = std::move(item);
        _size = (_blocks.size() - 1) * kSlots + span.used;
        if (_flags.size() * kBits < _size) _flags.resize((_size + kBits - 1) / kBits, 0);
        SetBit(_size - 1, flag);
    }

    /// Takes the item of `serial` out, leaving a hole; a null item when it is not in the list.
    Item Take(std::uint64_t serial) {
        const std::size_t index = Find(serial);
        if (index == kNone) return Item{};
        ++_holes;
        SetBit(index, false);
        return std::exchange(Slot(index), Item{});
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
            // A run of sixty-four lies within one block, which stays where it is while items come
            // and go.
            const Item* items = _blocks[base / kSlots].block->items + base % kSlots;
            // The flags of the slots from `count` on stay unread.
            const std::uint64_t inRange = count - base >= kBits ? ~std::uint64_t{0} : (std::uint64_t{1} << (count - base)) - 1;
            for (std::uint64_t bits = _flags[word] & inRange; bits != 0;) {
                const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
                const std::uint64_t later = bits & (bits - 1);
                fn(items[bit], later ? items[static_cast<unsigned>(std::countr_zero(later))] : Item{});
                // Above `bit` only, as the flags are now (2 << 63 wraps to 0: nothing is left).
                bits = _flags[word] & inRange & ~((std::uint64_t{2} << bit) - 1);
            }
        }
    }
    /// Calls `test(item)` for the items in order, holes skipped, up to the first for which it holds;
    /// whether one did. `test` must not add items or take any out.
    template <class Test>
    bool Any(Test&& test) const {
        for (const Span& span : _blocks)
            for (std::uint32_t i = 0; i < span.used; ++i)
                if (const Item& item = span.block->items[i]; item && test(item)) return true;
        return false;
    }
    /// The item of `serial`, or a null item when it is not in the list (for pointer items).
    Item Get(std::uint64_t serial) const {
        const std::size_t index = Find(serial);
        return index == kNone ? Item{} : Slot(index);
    }

    /// Closes the holes, keeping the order of the items and their flags, and gives back the blocks
    /// that empty.
    void Compact() {
        if (_holes == 0) return;
        // Items move towards the front, each into a slot at or before its own: a slot not yet read
        // is never overwritten.
        std::size_t block = 0;
        std::uint32_t slot = 0;
        for (std::size_t from = 0; from < _blocks.size(); ++from) {
            Block& source = *_blocks[from].block;
            const std::uint64_t sourceFirst = _firsts[from];
            const std::uint32_t used = _blocks[from].used;
            for (std::uint32_t i = 0; i < used; ++i) {
                if (!source.items[i]) continue;
                const std::uint64_t serial = sourceFirst + source.offsets[i];
                // Past the reach of the block being filled: only when the item comes from a later
                // block, so every slot of the block being filled has been read.
                if (slot == kSlots || (slot > 0 && serial - _firsts[block] > kMaxOffset)) {
                    Close(block, slot);
                    ++block;
                    slot = 0;
                }
                if (slot == 0) _firsts[block] = serial;
                Block& target = *_blocks[block].block;
                const bool flagged = flag(from * kSlots + i);
                target.offsets[slot] = static_cast<std::uint32_t>(serial - _firsts[block]);
                if (&target != &source || slot != i) target.items[slot] = std::move(source.items[i]);
                SetBit(block * kSlots + slot++, flagged);
            }
        }
        const std::size_t kept = slot == 0 ? block : block + 1;
        if (slot > 0) Close(block, slot);
        for (std::size_t b = kept; b < _blocks.size(); ++b) Release(_blocks[b].block);
        _blocks.resize(kept);
        _firsts.resize(kept);
        _size = kept == 0 ? 0 : (kept - 1) * kSlots + _blocks.back().used;
        _flags.resize((_size + kBits - 1) / kBits);
        if (_size % kBits != 0) _flags.back() &= (std::uint64_t{1} << (_size % kBits)) - 1;  // none past the end
        _holes = 0;
    }
    /// Compacts once holes make up a quarter of the list, so that taking items out stays cheap on
    /// average and walks do not wade through many holes.
    void CompactIfSparse() {
        if (_holes * 4 > _size) Compact();
    }

    /// One past the last index in use.
    std::size_t size() const { return _size; }
    std::size_t holes() const { return _holes; }
    /// The item at `index` (null for a hole).
    const Item& operator[](std::size_t index) const { return Slot(index); }

private:
    static constexpr std::size_t kBits = 64;
    // A block fills three pages: 4-byte offsets and 8-byte items.
    static constexpr std::uint32_t kSlots = 1024;
    static constexpr std::size_t kNone = ~std::size_t{0};
    static constexpr std::uint64_t kMaxOffset = std::numeric_limits<std::uint32_t>::max();
    static_assert(kSlots % kBits == 0, "a run of flags lies within one block");

    struct Block {
        std::uint32_t offsets[kSlots];  // each slot's serial past the block's first serial
        Item items[kSlots];
    };
    struct Span {
        Block* block;
        std::uint32_t used;  // the slots in use, from the first; the rest are null
    };

    Item& Slot(std::size_t index) const { return _blocks[index / kSlots].block->items[index % kSlots]; }
    void SetBit(std::size_t index, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (index % kBits);
        std::uint64_t& word = _flags[index / kBits];
        word = on ? word | bit : word & ~bit;
    }
    /// A fresh block whose first slot is to hold `serial`; the slots left in the last one stay empty.
    void StartBlock(std::uint64_t serial) {
        _blocks.push_back({new (AllocatePages(sizeof(Block))) Block(), 0});
        _firsts.push_back(serial);
    }
    static void Release(Block* block) {
        block->~Block();
        FreePages(block, sizeof(Block));
    }
    /// Ends the block that compaction filled up to `used`, emptying the slots after.
    void Close(std::size_t block, std::uint32_t used) {
        Span& span = _blocks[block];
        for (std::uint32_t i = used; i < span.used; ++i) span.block->items[i] = Item{};
        for (std::size_t i = block * kSlots + used; i < (block + 1) * kSlots && i / kBits < _flags.size(); ++i) SetBit(i, false);
        span.used = used;
    }
    /// The index of the item of `serial`, or kNone when it is not in the list.
    std::size_t Find(std::uint64_t serial) const {
        // The last block whose first serial is not past `serial`.
        const auto after = std::upper_bound(_firsts.begin(), _firsts.end(), serial);
        if (after == _firsts.begin()) return kNone;
        const std::size_t block = static_cast<std::size_t>(after - _firsts.begin()) - 1;
        const std::uint64_t offset = serial - _firsts[block];
        if (offset > kMaxOffset) return kNone;
        const Span& span = _blocks[block];
        const std::uint32_t* begin = span.block->offsets;
        const std::uint32_t* end = begin + span.used;
        const std::uint32_t* at = std::lower_bound(begin, end, static_cast<std::uint32_t>(offset));
        if (at == end || *at != offset) return kNone;
        const std::size_t slot = static_cast<std::size_t>(at - begin);
        if (!span.block->items[slot]) return kNone;
        return block * kSlots + slot;
    }

    std::vector<Span> _blocks;
    std::vector<std::uint64_t> _firsts;  // the serial of each block's first slot, for the search
    std::vector<std::uint64_t> _flags;   // bit i % 64 of word i / 64 is slot i's flag
    std::size_t _size = 0;
    std::size_t _holes = 0;
};

}  // namespace engine
