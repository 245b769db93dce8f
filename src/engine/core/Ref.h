#pragma once
// Ref<T>: a weak handle to a scene object or component that may be destroyed before the holder.
//
// Every GameObject and Component owns a life token; a Ref watches that token. Once the target is
// destroyed (at the end of the frame in which Destroy was asked), every Ref to it reads as empty.
// An empty or dead Ref is the game's "none". Raw pointers obtained from a Ref must not be kept
// past the current frame.
#include <memory>
#include <type_traits>

namespace engine {

/// The token an object hands out to its Refs; it dies with the object.
using LifeToken = std::shared_ptr<const char>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: "none" converts implicitly, as in the game's code
    Ref(T* target) : _ptr(target) {  // NOLINT
        if (target) _life = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _ptr(other.get()) {  // NOLINT
        if (_ptr) _life = other.token();
    }

    /// The target when it is alive, nullptr otherwise.
    T* get() const { return _life.expired() ? nullptr : _ptr; }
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

    const std::weak_ptr<const char>& token() const { return _life; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const char> _life;
};

}  // namespace engine
