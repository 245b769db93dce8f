#pragma once
// ComponentList: the components of one object, in the order they were added, owned by it.
//
// A battle holds some ten objects per unit, and most of them carry a single component: a list of
// one keeps it in place of the array pointer, and an array is made only once a second one comes.
// Sizes are counted in 32 bits, so the whole list is two words (a std::vector is three, plus its
// array). Reads as a vector of unique_ptrs does: begin/end, size, operator[].
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

class ComponentList {
public:
    using Item = std::unique_ptr<Component>;

    ComponentList() : _one() {}
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList() {
        // First to last, as a vector destroys its items.
        Item* items = data();
        for (std::uint32_t i = 0; i < _size; ++i) items[i].reset();
        if (Inline())
            _one.~Item();
        else
            delete[] _heap;
    }

    const Item* begin() const { return Inline() ? &_one : _heap; }
    const Item* end() const { return begin() + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const Item& operator[](std::size_t index) const { return begin()[index]; }

    void push_back(Item item) {
        if (_size == _capacity) Reallocate(_capacity * 2);
        data()[_size++] = std::move(item);
    }
    /// Takes `component` out, keeping the order of the rest, and destroys it.
    void Erase(const Component* component) {
        Item* items = data();
        for (std::uint32_t i = 0; i < _size; ++i) {
            if (items[i].get() != component) continue;
            Item doomed = std::move(items[i]);
            for (std::uint32_t j = i + 1; j < _size; ++j) items[j - 1] = std::move(items[j]);
            --_size;
            return;  // `doomed` goes here
        }
    }
    /// Gives back the room that growing left.
    void shrink_to_fit() {
        if (Inline() || _size == _capacity) return;
        Reallocate(_size <= 1 ? 1 : _size);
    }

private:
    bool Inline() const { return _capacity == 1; }
    Item* data() { return Inline() ? &_one : _heap; }
    /// Moves the items into room for `capacity` of them (1: in place).
    void Reallocate(std::uint32_t capacity) {
        Item* fresh = capacity == 1 ? nullptr : new Item[capacity];
        if (!fresh) {
            Item only = _size ? std::move(_heap[0]) : Item{};
            delete[] _heap;
            new (&_one) Item(std::move(only));
        } else {
            Item* items = data();
            for (std::uint32_t i = 0; i < _size; ++i) fresh[i] = std::move(items[i]);
            if (Inline())
                _one.~Item();
            else
                delete[] _heap;
            _heap = fresh;
        }
        _capacity = capacity;
    }

    union {
        Item _one;    // while the capacity is 1
        Item* _heap;  // otherwise
    };
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 1;
};

}  // namespace engine
