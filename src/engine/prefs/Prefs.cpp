/*
 * Formats preference values for error lines, looks values up in the memory-only store, and gives
 * typed access to the current engine's store. The typed getters share one template that accepts a
 * value only when the variant holds the requested type; the setters pass their argument on, so its
 * C++ type becomes the stored type.
 */
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Printable.h"

namespace engine {

std::string Shown(const PrefValue& value) {
    constexpr size_t kShownBytes = 40;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return fmt::format("{}", *i);
    if (const auto* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
    const std::string& text = std::get<std::string>(value);
    if (text.size() <= kShownBytes) return fmt::format("\"{}\"", Printable(text));
    // The cut counts raw bytes before escaping, so the shown text can be longer than 40
    // characters. The dots outside the quotes mark the cut.
    return fmt::format("\"{}\"...", Printable(std::string_view(text).substr(0, kShownBytes)));
}

std::optional<PrefValue> MemoryPrefs::Get(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

namespace {
template <class T>
T Read(const std::string& key, const T& fallback) {
    auto value = Engine::Current().prefs().Get(key);
    if (!value) return fallback;
    // Nothing is converted: after SetInt(key, 3), GetFloat(key, 1.5f) returns 1.5.
    if (auto* v = std::get_if<T>(&*value)) return *v;
    return fallback;  // stored with another type: as if absent
}
}  // namespace

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t d) { return Read<std::int32_t>(key, d); }
float Prefs::GetFloat(const std::string& key, float d) { return Read<float>(key, d); }
std::string Prefs::GetString(const std::string& key, const std::string& d) { return Read<std::string>(key, d); }
void Prefs::SetInt(const std::string& key, std::int32_t v) { Engine::Current().prefs().Set(key, v); }
void Prefs::SetFloat(const std::string& key, float v) { Engine::Current().prefs().Set(key, v); }
void Prefs::SetString(const std::string& key, const std::string& v) { Engine::Current().prefs().Set(key, v); }

}  // namespace engine
