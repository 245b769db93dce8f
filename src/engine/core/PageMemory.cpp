/*
 * Each block is its own anonymous mapping, which munmap hands straight back to the system.
 */
#include "engine/core/PageMemory.h"

#include <sys/mman.h>

#include <new>

namespace engine {

void* AllocatePages(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap signals failure with MAP_FAILED, not null.
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

void FreePages(void* memory, std::size_t bytes) { munmap(memory, bytes); }

}  // namespace engine
