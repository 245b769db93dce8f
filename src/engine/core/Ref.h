#pragma once
// Ref<T>: a weak handle to a scene object or component that may be destroyed before the holder.
//
// Every GameObject and Component owns a life token; a Ref watches that token. Once the target is
// destroyed (at the end of the frame in which Destroy was asked), every Ref to it reads as empty.
// An empty or dead Ref is the game's "none". Raw pointers obtained from a Ref must not be kept
// past the current frame.
//
// The token's record is counted by hand rather than through a shared pointer: a Ref is then two
// words instead of three and a token one, which counts when every unit of a battle holds a few
// dozen of them. Like everything of an engine, Refs stay on the engine's thread.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

/// The token an object hands out to its Refs: a small record, made on the first Ref, that says
/// whether the object still lives. The object and each Ref hold the record; the last one frees it.
class LifeToken {
public:
    struct Record {
        std::uint32_t holders = 1;  // the object (while it lives) and its Refs
        bool alive = true;
    };

    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    /// The object dies: its Refs read as empty from now on.
    ~LifeToken() {
        if (_record) {
            _record->alive = false;
            Release(_record);
        }
    }

    /// The record, made on first use.
    Record* record() {
        if (!_record) _record = new Record;
        return _record;
    }

    static void Hold(Record* record) {
        if (record) ++record->holders;
    }
    /// Out of line: inlined into the many copies of Refs, the compiler's use-after-free check
    /// cannot follow the count and warns about reads that never follow a free.
    static void Release(Record* record);

private:
    Record* _record = nullptr;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: "none" converts implicitly, as in the game's code
    Ref(T* target) : _ptr(target) {  // NOLINT
        if (target) Watch(target->lifeRecord());
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _ptr(other.get()) {  // NOLINT
        if (_ptr) Watch(other.record());
    }
    Ref(const Ref& other) : _ptr(other._ptr) { Watch(other._record); }
    Ref(Ref&& other) noexcept : _ptr(std::exchange(other._ptr, nullptr)), _record(std::exchange(other._record, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_ptr, other._ptr);
        std::swap(_record, other._record);
        return *this;
    }
    ~Ref() { LifeToken::Release(_record); }

    /// The target when it is alive, nullptr otherwise.
    T* get() const { return _record && _record->alive ? _ptr : nullptr; }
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

    /// The life record watched (null for an empty Ref).
    LifeToken::Record* record() const { return _record; }

private:
    void Watch(LifeToken::Record* record) {
        _record = record;
        LifeToken::Hold(record);
    }

    T* _ptr = nullptr;
    LifeToken::Record* _record = nullptr;
};

}  // namespace engine
