#pragma once
// Preferences: the persistent key-value store of the save data. Values are 32-bit ints, floats or
// strings by key; a read names a default for an absent key (or one stored with another type).
// Every write is committed by the backend before it returns, so a crash loses nothing written.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

/// A value as an error line shows it: a number as written, a string in quotes with its bytes
/// escaped (see Printable) and cut after 40 of them.
std::string Shown(const PrefValue& value);

/// Where the values live. Implementations commit each Set before returning.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const PrefValue& value) = 0;
    /// Forgets `key` (a resumed battle puts the save data back as it started, new keys gone).
    virtual void Remove(const std::string& key) = 0;
    /// Every stored key, sorted.
    virtual std::map<std::string, PrefValue> All() const = 0;
    /// The last attempt, at quit, to store what a refused write left in memory only; returns the
    /// keys whose latest value is still not stored, sorted. A store that keeps its values in
    /// memory by design has nothing to store and answers none.
    virtual std::vector<std::string> Flush() { return {}; }
};

/// Keeps values in memory only: unit tests and throwaway runs.
class MemoryPrefs final : public PrefsBackend {
public:
    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override { _values[key] = value; }
    void Remove(const std::string& key) override { _values.erase(key); }
    std::map<std::string, PrefValue> All() const override { return _values; }

private:
    std::map<std::string, PrefValue> _values;
};

/// The current engine's store, with the game's spelling.
class Prefs {
public:
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace engine
