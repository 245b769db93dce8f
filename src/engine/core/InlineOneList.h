#pragma once
// InlineOneList<T>: a list that keeps its first item in place of an array pointer and makes an
// array only once a second item comes.
//
// A battle holds some ten objects per unit, most of them with a single component and no child or a
// single one. Sizes are counted in 32 bits, so the whole list is two words (a std::vector is three,
// plus its array). It reads as a vector does: begin/end, size, operator[]. The lists built on it
// (ChildList, ComponentList) add the few operations their owners need.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace engine {

template <class T>
class InlineOneList {
public:
    InlineOneList() : _one() {}
    InlineOneList(const InlineOneList&) = delete;
    InlineOneList& operator=(const InlineOneList&) = delete;
    ~InlineOneList() { Release(); }

    const T* begin() const { return Inline() ? &_one : _heap; }
    const T* end() const { return begin() + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const T& operator[](std::size_t index) const { return begin()[index]; }

    void push_back(T item) {
        if (_size == _capacity) Reallocate(_capacity * 2);
        data()[_size++] = std::move(item);
    }
    /// Gives back the room that growing left.
    void shrink_to_fit() {
        if (Inline() || _size == _capacity) return;
        Reallocate(_size <= 1 ? 1 : _size);
    }

protected:
    T* data() { return Inline() ? &_one : _heap; }
    /// Takes the item at `index` out, keeping the order of the rest, and hands it over.
    T TakeAt(std::uint32_t index) {
        T* items = data();
        T taken = std::move(items[index]);
        for (std::uint32_t j = index + 1; j < _size; ++j) items[j - 1] = std::move(items[j]);
        --_size;
        return taken;
    }
    /// Forgets every item and keeps the room, as a vector's clear does.
    void ClearItems() {
        T* items = data();
        for (std::uint32_t i = 0; i < _size; ++i) items[i] = T{};  // first to last, as a vector does
        _size = 0;
    }
    /// Empties the list and gives back its array, if it has one.
    void Release() {
        ClearItems();
        if (Inline()) {
            _one.~T();
        } else {
            delete[] _heap;
        }
        new (&_one) T();
        _capacity = 1;
    }
    /// Makes room for `capacity` items, keeping those there.
    void Reserve(std::uint32_t capacity) {
        if (capacity > _capacity) Reallocate(capacity);
    }

private:
    bool Inline() const { return _capacity == 1; }
    /// Moves the items into room for `capacity` of them (1: in place).
    void Reallocate(std::uint32_t capacity) {
        if (capacity == 1) {
            T only = _size ? std::move(_heap[0]) : T{};
            delete[] _heap;
            new (&_one) T(std::move(only));
        } else {
            T* fresh = new T[capacity];
            T* items = data();
            for (std::uint32_t i = 0; i < _size; ++i) fresh[i] = std::move(items[i]);
            if (Inline()) {
                _one.~T();
            } else {
                delete[] _heap;
            }
            _heap = fresh;
        }
        _capacity = capacity;
    }

    union {
        T _one;    // while the capacity is 1
        T* _heap;  // otherwise
    };
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 1;
};

}  // namespace engine
