#pragma once
// Collections: list helpers that are safe on empty lists. Shuffle draws from the run's generator,
// so a shuffled list is the same in every run with the same seed.
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

namespace detail {
/// A readable name of a type for messages (the compiler's own spelling, demangled where it can).
std::string TypeName(const std::type_info& type);
}  // namespace detail

class Collections {
public:
    /// The last element; an empty list logs "Returning default value of type T because list is
    /// empty." and gives T's default value.
    template <class T>
    static T LastElement(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Log::Error("Returning default value of type " + detail::TypeName(typeid(T)) +
                               " because list is empty.");
            return T{};
        }
        return list.back();
    }

    /// count - 1 (-1 for an empty list).
    template <class T>
    static int LastIndex(const std::vector<T>& list) {
        return static_cast<int>(list.size()) - 1;
    }

    template <class T>
    static bool IsInRange(const std::vector<T>& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }

    /// Removes the last element; an empty list is left alone.
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (!list.empty()) list.pop_back();
    }

    /// Takes the last element out into `element`: true, or false with T's default for an empty list.
    template <class T>
    static bool GetAndRemoveLast(std::vector<T>& list, T& element) {
        if (list.empty()) {
            element = T{};
            return false;
        }
        element = std::move(list.back());
        list.pop_back();
        return true;
    }

    /// Fisher-Yates, in place: each of the n! orders is equally likely. A list of 0 or 1 elements is
    /// left as it is and draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};

}  // namespace game
