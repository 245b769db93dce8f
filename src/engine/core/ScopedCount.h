#pragma once
// ScopedCount: counts one more for as long as it lives, exceptions included. The World counts its
// frame loops under way with one (its lists keep their holes meanwhile), the Animator its callbacks.
namespace engine {

class ScopedCount {
public:
    explicit ScopedCount(int& count) : _count(count) { ++_count; }
    ~ScopedCount() { --_count; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& _count;
};

}  // namespace engine
