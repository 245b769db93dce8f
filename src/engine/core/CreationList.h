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
// nothing, and compacting gives back the blocks it empties. Within a block a slot keeps its serial
// as 32 bits past the serial of the block's first slot; an item whose serial lies further on starts
// a new block, and the rest of the block before it stays empty (such empty slots read as holes,
// and only a list that lives through four billion creations ever has them).
//
// Never: reorders items, or keeps an item's serial after it is compacted away.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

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
        for (auto& block : _blocks)
            for (std::uint32_t i = 0; i < block->used; ++i) block->items[i] = Item{};
    }

    /// Appends `item`; `serial` must exceed every serial already in the list.
    void Add(std::uint64_t serial, Item item, bool flag = false) {
        if (_blocks.empty() || _blocks.back()->used == kSlots || serial - _firsts.back() > kMaxOffset) StartBlock(serial);
        Block& block = *_blocks.back();
        const std::uint32_t slot = block.used++;
        block.offsets[slot] = static_cast<std::uint32_t>(serial - _firsts.back());
        block.items[slot] = std::move(item);
        block.SetBit(slot, flag);
        _size = (_blocks.size() - 1) * kSlots + block.used;
    }

    /// Takes the item of `serial` out, leaving a hole; a null item when it is not in the list.
    Item Take(std::uint64_t serial) {
        const Place at = Find(serial);
        if (!at.block) return Item{};
        ++_holes;
        at.block->SetBit(at.slot, false);
        return std::exchange(at.block->items[at.slot], Item{});
    }
    /// Sets the flag of the item of `serial`, when it is in the list.
    void SetFlag(std::uint64_t serial, bool flag) {
        if (const Place at = Find(serial); at.block) at.block->SetBit(at.slot, flag);
    }
    bool flag(std::size_t index) const { return BlockOf(index).flag(static_cast<std::uint32_t>(index % kSlots)); }
    /// Calls `fn(item, next)` for each flagged item among the first `count` (at most size()), in
    /// order; `next` is the flagged item after it in the same run of sixty-four, or null, for the
    /// caller to fetch early. The flags are read again after each call, so changes that a call makes
    /// to later flags are seen; `fn` may add items and take items out, not compact.
    template <class Fn>
    void ForEachFlagged(std::size_t count, Fn&& fn) const {
        for (std::size_t word = 0; word * kBits < count; ++word) {
            const std::size_t base = word * kBits;
            // Blocks stay where they are while items come and go, so the block may be held.
            const Block& block = *_blocks[base / kSlots];
            const std::size_t inBlock = word % kWords;
            const std::size_t first = inBlock * kBits;
            // The flags of the slots from `count` on stay unread.
            const std::uint64_t inRange = count - base >= kBits ? ~std::uint64_t{0} : (std::uint64_t{1} << (count - base)) - 1;
            for (std::uint64_t bits = block.flags[inBlock] & inRange; bits != 0;) {
                const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
                const std::uint64_t later = bits & (bits - 1);
                fn(block.items[first + bit], later ? block.items[first + static_cast<unsigned>(std::countr_zero(later))] : Item{});
                // Above `bit` only, as the flags are now (2 << 63 wraps to 0: nothing is left).
                bits = block.flags[inBlock] & inRange & ~((std::uint64_t{2} << bit) - 1);
            }
        }
    }
    /// Calls `test(item)` for the items in order, holes skipped, up to the first for which it holds;
    /// whether one did. `test` must not add items or take any out.
    template <class Test>
    bool Any(Test&& test) const {
        for (const auto& block : _blocks)
            for (std::uint32_t i = 0; i < block->used; ++i)
                if (const Item& item = block->items[i]; item && test(item)) return true;
        return false;
    }
    /// The item of `serial`, or a null item when it is not in the list (for pointer items).
    Item Get(std::uint64_t serial) const {
        const Place at = Find(serial);
        return at.block ? at.block->items[at.slot] : Item{};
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
            Block& source = *_blocks[from];
            const std::uint64_t sourceFirst = _firsts[from];
            for (std::uint32_t i = 0; i < source.used; ++i) {
                if (!source.items[i]) continue;
                const std::uint64_t serial = sourceFirst + source.offsets[i];
                // Past the reach of the block being filled: only when the item comes from a later
                // block, so every slot of the block being filled has been read.
                if (slot == kSlots || (slot > 0 && serial - _firsts[block] > kMaxOffset)) {
                    Close(*_blocks[block], slot);
                    ++block;
                    slot = 0;
                }
                if (slot == 0) _firsts[block] = serial;
                Block& target = *_blocks[block];
                const bool flagged = source.flag(i);
                target.offsets[slot] = static_cast<std::uint32_t>(serial - _firsts[block]);
                if (&target != &source || slot != i) target.items[slot] = std::move(source.items[i]);
                target.SetBit(slot++, flagged);
            }
        }
        const std::size_t kept = slot == 0 ? block : block + 1;
        if (slot > 0) Close(*_blocks[block], slot);
        _blocks.resize(kept);
        _firsts.resize(kept);
        _blocks.shrink_to_fit();
        _firsts.shrink_to_fit();
        _size = kept == 0 ? 0 : (kept - 1) * kSlots + _blocks.back()->used;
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
    const Item& operator[](std::size_t index) const { return BlockOf(index).items[index % kSlots]; }

private:
    static constexpr std::size_t kBits = 64;
    static constexpr std::uint32_t kSlots = 256;
    static constexpr std::size_t kWords = kSlots / kBits;
    static constexpr std::uint64_t kMaxOffset = std::numeric_limits<std::uint32_t>::max();

    struct Block {
        std::uint64_t flags[kWords] = {};  // bit i % 64 of word i / 64 is slot i's flag
        std::uint32_t used = 0;            // the slots in use, from the first; the rest are null
        std::uint32_t offsets[kSlots];     // each slot's serial past the block's first serial
        Item items[kSlots] = {};

        bool flag(std::uint32_t slot) const { return (flags[slot / kBits] >> (slot % kBits) & 1u) != 0; }
        void SetBit(std::uint32_t slot, bool on) {
            const std::uint64_t bit = std::uint64_t{1} << (slot % kBits);
            std::uint64_t& word = flags[slot / kBits];
            word = on ? word | bit : word & ~bit;
        }
    };
    struct Place {
        Block* block;  // null when not found
        std::uint32_t slot;
    };

    const Block& BlockOf(std::size_t index) const { return *_blocks[index / kSlots]; }
    /// A fresh block whose first slot is to hold `serial`; the slots left in the last one stay empty.
    void StartBlock(std::uint64_t serial) {
        _blocks.push_back(std::make_unique<Block>());
        _firsts.push_back(serial);
    }
    /// Ends a block that compaction filled up to `used`, emptying the slots after.
    static void Close(Block& block, std::uint32_t used) {
        for (std::uint32_t i = used; i < block.used; ++i) block.items[i] = Item{};
        block.used = used;
        for (std::uint32_t word = 0; word < kWords; ++word) {
            const std::uint32_t start = word * static_cast<std::uint32_t>(kBits);
            if (used <= start) {
                block.flags[word] = 0;
            } else if (used - start < kBits) {
                block.flags[word] &= (std::uint64_t{1} << (used - start)) - 1;
            }
        }
    }
    /// Where the item of `serial` is, or a null block when it is not in the list.
    Place Find(std::uint64_t serial) const {
        // The last block whose first serial is not past `serial`.
        const auto after = std::upper_bound(_firsts.begin(), _firsts.end(), serial);
        if (after == _firsts.begin()) return {nullptr, 0};
        const std::size_t index = static_cast<std::size_t>(after - _firsts.begin()) - 1;
        const std::uint64_t offset = serial - _firsts[index];
        if (offset > kMaxOffset) return {nullptr, 0};
        Block& block = *_blocks[index];
        const std::uint32_t* begin = block.offsets;
        const std::uint32_t* end = begin + block.used;
        const std::uint32_t* at = std::lower_bound(begin, end, static_cast<std::uint32_t>(offset));
        if (at == end || *at != offset) return {nullptr, 0};
        const auto slot = static_cast<std::uint32_t>(at - begin);
        if (!block.items[slot]) return {nullptr, 0};
        return {&block, slot};
    }

    std::vector<std::unique_ptr<Block>> _blocks;
    std::vector<std::uint64_t> _firsts;  // the serial of each block's first slot, for the search
    std::size_t _size = 0;
    std::size_t _holes = 0;
};

}  // namespace engine
