#pragma once
// ObservedPrefs: a store that tells someone after each write it has handed on. The browser build
// copies the save data to the browser's storage after writes, once a frame at most, and learns
// of them through this; the values themselves live in the store it wraps.
#include <functional>
#include <memory>
#include <utility>

#include "engine/prefs/Prefs.h"

namespace engine {

class ObservedPrefs final : public PrefsBackend {
public:
    ObservedPrefs(std::unique_ptr<PrefsBackend> inner, std::function<void()> onWritten)
        : _inner(std::move(inner)), _onWritten(std::move(onWritten)) {}

    std::optional<PrefValue> Get(const std::string& key) const override { return _inner->Get(key); }
    void Set(const std::string& key, const PrefValue& value) override {
        _inner->Set(key, value);
        _onWritten();
    }
    void Remove(const std::string& key) override {
        _inner->Remove(key);
        _onWritten();
    }
    std::map<std::string, PrefValue> All() const override { return _inner->All(); }
    std::vector<std::string> Flush() override {
        std::vector<std::string> unsaved = _inner->Flush();
        _onWritten();
        return unsaved;
    }

private:
    std::unique_ptr<PrefsBackend> _inner;
    std::function<void()> _onWritten;
};

}  // namespace engine
