#pragma once
// ChildList: the children of one transform, in the order they were added. The list does not own
// them; the world does.
//
// A battle holds some ten objects per unit, most of them with no child or a single one: a list of
// one keeps it in place of the array pointer, and an array is made only once a second one comes.
// Sizes are counted in 32 bits, so the whole list is two words (a std::vector is three, plus its
// array). Reads as a vector of pointers does, and a copy is a snapshot of its own, which is what a
// walk that may re-parent children as it goes iterates.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace engine {

class Transform;

class ChildList {
public:
    using value_type = Transform*;
    using const_iterator = Transform* const*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ChildList() : _one(nullptr) {}
    ChildList(const ChildList& other) : ChildList() { Assign(other); }
    ChildList& operator=(const ChildList& other) {
        if (this != &other) Assign(other);
        return *this;
    }
    ~ChildList() { Release(); }

    const_iterator begin() const { return Inline() ? &_one : _heap; }
    const_iterator end() const { return begin() + _size; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    Transform* operator[](std::size_t index) const { return begin()[index]; }
    Transform* at(std::size_t index) const {
        if (index >= _size) throw std::out_of_range("ChildList::at");
        return begin()[index];
    }
    Transform* front() const { return begin()[0]; }
    Transform* back() const { return begin()[_size - 1]; }

    void push_back(Transform* child) {
        if (_size == _capacity) Reallocate(_capacity * 2);
        data()[_size++] = child;
    }
    /// Takes `child` out, keeping the order of the rest.
    void Erase(const Transform* child) {
        Transform** items = data();
        Transform** last = std::remove(items, items + _size, child);
        _size = static_cast<std::uint32_t>(last - items);
    }
    /// Forgets every child and keeps the room, as a vector does.
    void clear() { _size = 0; }
    /// Gives back the room that growing left.
    void shrink_to_fit() {
        if (Inline() || _size == _capacity) return;
        Reallocate(_size <= 1 ? 1 : _size);
    }

private:
    bool Inline() const { return _capacity == 1; }
    Transform** data() { return Inline() ? &_one : _heap; }
    void Release() {
        if (!Inline()) delete[] _heap;
        _one = nullptr;
        _capacity = 1;
        _size = 0;
    }
    void Assign(const ChildList& other) {
        Release();
        if (other._size > 1) Reallocate(other._size);
        std::copy(other.begin(), other.end(), data());
        _size = other._size;
    }
    /// Moves the children into room for `capacity` of them (1: in place).
    void Reallocate(std::uint32_t capacity) {
        Transform** fresh = capacity == 1 ? nullptr : new Transform*[capacity];
        Transform** items = data();
        if (fresh) {
            std::copy(items, items + _size, fresh);
            if (!Inline()) delete[] _heap;
            _heap = fresh;
        } else {
            Transform* only = _size ? items[0] : nullptr;
            delete[] _heap;
            _one = only;
        }
        _capacity = capacity;
    }

    union {
        Transform* _one;    // while the capacity is 1
        Transform** _heap;  // otherwise
    };
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 1;
};

}  // namespace engine
