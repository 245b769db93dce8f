#pragma once
// ComponentList: the components of one object, in the order they were added, owned by it. Most
// objects carry a single component, which the list keeps in place (InlineOneList).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/InlineOneList.h"

namespace engine {

class ComponentList : public InlineOneList<std::unique_ptr<Component>> {
public:
    using Item = std::unique_ptr<Component>;

    /// Takes `component` out, keeping the order of the rest, and destroys it.
    void Erase(const Component* component) {
        for (std::uint32_t i = 0; i < size(); ++i) {
            if (begin()[i].get() != component) continue;
            Item doomed = TakeAt(i);
            return;  // `doomed` goes here, once the list is whole again
        }
    }
};

}  // namespace engine
