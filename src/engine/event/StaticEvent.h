#pragma once
// StaticEvent<Args...>: a process-wide notification. Subscribers attach with a token and detach
// with it (components do so when enabled and disabled). Raise does nothing without subscribers and
// calls them in subscription order, over a copy so handlers may subscribe or unsubscribe.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class StaticEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        Token token = ++_nextToken;
        _handlers.emplace_back(token, std::move(handler));
        return token;
    }
    void Unsubscribe(Token token) {
        std::erase_if(_handlers, [token](const auto& entry) { return entry.first == token; });
    }
    bool hasSubscribers() const { return !_handlers.empty(); }
    size_t subscriberCount() const { return _handlers.size(); }
    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        auto copy = _handlers;
        for (auto& entry : copy) entry.second(args...);
    }
    void Clear() { _handlers.clear(); }

private:
    std::vector<std::pair<Token, Handler>> _handlers;
    Token _nextToken = 0;
};

}  // namespace engine
