/*
 * Implements the shared property sets and the blending of materials. Reads go through
 * properties(), which stands in an empty set for a null pointer; writes go through
 * OwnProperties(), which allocates or clones first, so that a change reaches one copy alone.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

const Material::Properties& Material::NoProperties() {
    static const Properties none;
    return none;
}

// Use the returned reference at once: copying the material afterwards shares the set again, and a
// write through a kept reference would then show in both copies.
Material::Properties& Material::OwnProperties() {
    if (!_properties)
        _properties = std::make_shared<Properties>();
    else if (_properties.use_count() > 1)
        _properties = std::make_shared<Properties>(*_properties);
    return *_properties;
}

std::optional<float> Material::GetFloat(const std::string& property) const {
    const auto& floats = properties().floats;
    auto it = floats.find(property);
    if (it == floats.end()) return std::nullopt;
    return it->second;
}

std::optional<Color> Material::GetColor(const std::string& property) const {
    const auto& colors = properties().colors;
    auto it = colors.find(property);
    if (it == colors.end()) return std::nullopt;
    return it->second;
}

bool operator==(const Material& a, const Material& b) {
    // Comparing pointers first settles copies that share a set, or have none, without walking the
    // maps.
    return a.name == b.name && a.color == b.color &&
           (a._properties == b._properties || a.properties() == b.properties());
}

namespace {
// The properties of `a`, blended toward `b`'s value where `b` has one, plus those only `b` has.
template <class T, class Blend>
std::map<std::string, T> BlendProperties(const std::map<std::string, T>& a, const std::map<std::string, T>& b,
                                         Blend blend) {
    // Starting from `b` brings in the properties only it has; the loop then overwrites or adds
    // those of `a`. With x = 1 in `a`, and x = 3 and y = 5 in `b`, halfway gives x = 2 and y = 5.
    std::map<std::string, T> out = b;
    for (const auto& [property, value] : a) {
        auto other = b.find(property);
        out[property] = other == b.end() ? value : blend(value, other->second);
    }
    return out;
}
}  // namespace

Material Material::Lerp(const Material& a, const Material& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // At 1 the values are b's own, not a rounding away from them (at 0, x + (y - x) * 0 is x).
    auto mix = [t](float x, float y) { return t == 1.0f ? y : x + (y - x) * t; };
    auto mixColor = [&](Color x, Color y) { return Color{mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)}; };
    Material out;
    out.name = a.name;
    out.color = mixColor(a.color, b.color);
    // Two materials without a set blend into one without a set, which saves the allocation.
    if (a._properties || b._properties) {
        Properties& blended = out.OwnProperties();
        blended.floats = BlendProperties(a.properties().floats, b.properties().floats, mix);
        blended.colors = BlendProperties(a.properties().colors, b.properties().colors, mixColor);
    }
    return out;
}

}  // namespace engine
