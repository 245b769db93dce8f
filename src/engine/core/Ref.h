#pragma once
// Ref<T>: a weak handle to a scene object or component that may be destroyed before the holder.
//
// Every GameObject and Component owns a life token; a Ref watches that token. Once the target is
// destroyed (at the end of the frame in which Destroy was asked), every Ref to it reads as empty.
// An empty or dead Ref is the game's "none". Raw pointers obtained from a Ref must not be kept
// past the current frame.
//
// A token is a slot of one process-wide table of generations, taken when the first Ref is made and
// given back, its generation moved on, when the object dies; a Ref keeps the slot and the generation
// it saw. So a Ref is two words, copying one counts nothing, and a token costs four bytes of the
// table instead of an allocation of its own: every unit of a battle is watched by a few dozen Refs.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

/// The token an object hands out to its Refs.
class LifeToken {
public:
    /// What a Ref keeps: the token's slot (0 for none) and the slot's generation while it lived.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    /// The object dies: its Refs read as empty from now on.
    ~LifeToken() {
        if (_slot) Free(_slot);
    }

    /// The token's id, its slot taken on first use.
    Id id() {
        if (!_slot) _slot = Take();
        return {_slot, Generation(_slot)};
    }
    /// Whether the token that `id` was taken from still lives.
    static bool Alive(Id id) { return id.slot != 0 && Generation(id.slot) == id.generation; }

private:
    static constexpr std::uint32_t kPageBits = 12;
    static constexpr std::uint32_t kPageSize = 1u << kPageBits;
    static constexpr std::uint32_t kPages = 1u << 16;

    static std::uint32_t Take();
    static void Free(std::uint32_t slot);
    static std::uint32_t Generation(std::uint32_t slot) { return _pages[slot >> kPageBits][slot & (kPageSize - 1)]; }

    // The table, in pages that never move once made (a Ref on one engine's thread reads its slot
    // while another engine's thread may be adding pages).
    static std::uint32_t* _pages[kPages];
    std::uint32_t _slot = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: "none" converts implicitly, as in the game's code
    Ref(T* target) : _ptr(target) {  // NOLINT
        if (target) _id = target->lifeId();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _ptr(other.get()) {  // NOLINT
        if (_ptr) _id = other.id();
    }

    /// The target when it is alive, nullptr otherwise.
    T* get() const { return LifeToken::Alive(_id) ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    /// The same target seen as a U, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        T* t = get();
        U* u = t ? dynamic_cast<U*>(t) : nullptr;
        return Ref<U>(u);
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    /// The life token watched (slot 0 for an empty Ref).
    LifeToken::Id id() const { return _id; }

private:
    T* _ptr = nullptr;
    LifeToken::Id _id;
};

}  // namespace engine
