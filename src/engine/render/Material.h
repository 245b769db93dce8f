#pragma once
// Material: how a surface looks, as plain data: a main colour plus named colour and number
// properties. Materials are values: copying one makes an independent instance, which is how a
// renderer owns its own material and flashes it without touching the authored original.
//
// Never: no drawing and no shared state; the renderer of the window reads these values later.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Material {
    /// The authored name (what the drawing uses to pick its look); a blend keeps the first one's.
    std::string name;
    Color color;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    std::optional<float> GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    std::optional<Color> GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { colors[property] = value; }

    /// The blend of `a` (at 0) and `b` (at 1) at t, clamped to 0..1: the main colour and every
    /// property both have are interpolated; a property only one of them has keeps its value.
    static Material Lerp(const Material& a, const Material& b, float t);

    friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace engine
