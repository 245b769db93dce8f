#pragma once
// InspectorEvent: an event without arguments whose listeners come from two places. Listeners bound
// when the scene is built run first, then run-time listeners in the order they were added.
// RemoveAllListeners drops only the run-time ones. Raising walks a copy, so a listener that adds
// listeners does not change the raise in progress.
//
// Most events of a battle (one a unit) never get a listener, so the two lists live out of line and
// are made with the first listener: an event without any costs one pointer.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class InspectorEvent {
public:
    using Listener = std::function<void()>;

    InspectorEvent() = default;
    InspectorEvent(const InspectorEvent& other)
        : _lists(other._lists ? std::make_unique<Lists>(*other._lists) : nullptr) {}
    InspectorEvent& operator=(const InspectorEvent& other) {
        if (this != &other) _lists = other._lists ? std::make_unique<Lists>(*other._lists) : nullptr;
        return *this;
    }
    InspectorEvent(InspectorEvent&&) noexcept = default;
    InspectorEvent& operator=(InspectorEvent&&) noexcept = default;
    ~InspectorEvent() = default;

    /// A binding made when the scene is built.
    void Bind(Listener listener) {
        Lists& lists = OwnLists();
        lists.all.insert(lists.all.begin() + static_cast<std::ptrdiff_t>(lists.bound), std::move(listener));
        ++lists.bound;
    }
    void AddListener(Listener listener) { OwnLists().all.push_back(std::move(listener)); }
    void RemoveAllListeners() {
        if (_lists) _lists->all.resize(_lists->bound);
    }
    void Invoke() const {
        if (!_lists) return;
        auto all = _lists->all;
        for (auto& l : all) l();
    }
    size_t listenerCount() const { return _lists ? _lists->all.size() : 0; }

private:
    /// The bound listeners first, then the run-time ones: one list, in the order they run.
    struct Lists {
        std::vector<Listener> all;
        std::size_t bound = 0;  // how many of `all` are bound
    };
    Lists& OwnLists() {
        if (!_lists) _lists = std::make_unique<Lists>();
        return *_lists;
    }

    std::unique_ptr<Lists> _lists;  // null until the first listener
};

}  // namespace engine
