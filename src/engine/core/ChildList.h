#pragma once
// ChildList: the children of one transform, in the order they were added. The list does not own
// them; the world does. Most transforms have no child or a single one, which the list keeps in
// place (InlineOneList). A copy is a snapshot of its own, which is what a walk that may re-parent
// children as it goes iterates.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/InlineOneList.h"

namespace engine {

class Transform;

class ChildList : public InlineOneList<Transform*> {
public:
    using value_type = Transform*;
    using const_iterator = Transform* const*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ChildList() = default;
    ChildList(const ChildList& other) : ChildList() { Assign(other); }
    ChildList& operator=(const ChildList& other) {
        if (this != &other) Assign(other);
        return *this;
    }

    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    Transform* at(std::size_t index) const {
        if (index >= size()) throw std::out_of_range("ChildList::at");
        return begin()[index];
    }
    Transform* front() const { return begin()[0]; }
    Transform* back() const { return begin()[size() - 1]; }

    /// Takes `child` out, keeping the order of the rest.
    void Erase(const Transform* child) {
        for (auto i = static_cast<std::uint32_t>(size()); i-- > 0;)
            if (begin()[i] == child) TakeAt(i);
    }
    /// Forgets every child and keeps the room, as a vector does.
    void clear() { ClearItems(); }

private:
    void Assign(const ChildList& other) {
        Release();
        if (other.size() > 1) Reserve(static_cast<std::uint32_t>(other.size()));
        for (Transform* child : other) push_back(child);
    }
};

}  // namespace engine
