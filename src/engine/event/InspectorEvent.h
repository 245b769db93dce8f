#pragma once
// InspectorEvent: an event without arguments whose listeners come from two places. Listeners bound
// by the scene builder (the editor's bindings) run first, then run-time listeners in the order they
// were added. RemoveAllListeners drops only the run-time ones. Raising walks a copy, so a listener
// that adds listeners does not change the raise in progress.
#include <functional>
#include <vector>

namespace engine {

class InspectorEvent {
public:
    using Listener = std::function<void()>;

    /// A binding made when the scene is built.
    void Bind(Listener listener) { _bound.push_back(std::move(listener)); }
    void AddListener(Listener listener) { _runtime.push_back(std::move(listener)); }
    void RemoveAllListeners() { _runtime.clear(); }
    void Invoke() const {
        auto bound = _bound;
        auto runtime = _runtime;
        for (auto& l : bound) l();
        for (auto& l : runtime) l();
    }
    size_t listenerCount() const { return _bound.size() + _runtime.size(); }

private:
    std::vector<Listener> _bound;
    std::vector<Listener> _runtime;
};

}  // namespace engine
