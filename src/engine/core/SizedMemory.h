#pragma once
// SizedMemory: memory for the world's objects and components, kept apart by size.
//
// A battle makes its units part after part, and the frame walks each kind of part over every unit
// in the order they were made. From the common heap, the parts of a unit lie side by side and the
// parts of one kind a unit's size apart, so such a walk takes a new page at nearly every step. Kept
// apart by size (most sizes are one class), the parts of one kind made one after another lie side
// by side, and a walk over them reads memory in a row.
//
// Promises:
// - Sizes up to kLargestSized bytes come from blocks of one size each, 16-byte aligned; larger ones
//   from the common heap. What is given back is handed out again for the same size.
// - One set of blocks per thread: nothing is shared between threads. Memory must be given back on
//   the thread that took it.
// - Under the address sanitizer everything comes from the common heap, so that the sanitizer sees
//   every object's life.
//
// - Once none of a thread's pieces is in use (a world torn down whole), its blocks go back to the
//   heap; until then a freed piece's room waits for the next piece of its size.
#include <cstddef>

namespace engine {

inline constexpr std::size_t kLargestSized = 1024;

/// Whether sizes are kept apart in this build: not under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSizesKeptApart = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSizesKeptApart = false;
#else
inline constexpr bool kSizesKeptApart = true;
#endif
#else
inline constexpr bool kSizesKeptApart = true;
#endif

/// `bytes` of memory (not zeroed); throws std::bad_alloc when there is none.
void* AllocateSized(std::size_t bytes);
/// Gives back memory from AllocateSized, with the size it was asked with.
void FreeSized(void* memory, std::size_t bytes) noexcept;

}  // namespace engine
