#pragma once
// SameBits: whether two plain values hold the very same bytes. Caches of arithmetic compare their
// inputs this way: equal bits give equal results, where == would take -0 for 0 and miss NaNs.
// Meant for structs of floats, which have no padding whose bytes could differ.
#include <cstring>
#include <type_traits>

namespace engine {

template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "compares the bytes of plain values only");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
