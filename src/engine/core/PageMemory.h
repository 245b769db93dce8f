#pragma once
// PageMemory: memory taken from the system in whole pages, away from the heap.
//
// For the world's bookkeeping, which grows by fixed blocks while objects and components are being
// made: blocks from the heap would land between the objects and spread a unit's parts further
// apart, and the frame loops walk those parts in the order they were made.
#include <cstddef>

namespace engine {

/// `bytes` of zeroed memory, page aligned; throws std::bad_alloc when the system has none.
void* AllocatePages(std::size_t bytes);
/// Gives back memory from AllocatePages, with the size it was asked with.
void FreePages(void* memory, std::size_t bytes);

}  // namespace engine
