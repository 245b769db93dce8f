#pragma once
// Material: how a surface looks, as plain data: a main colour plus named colour and number
// properties. Materials are values: copying one makes an independent instance, which is how a
// renderer owns its own material and flashes it without touching the authored original.
//
// The named properties are kept apart and shared between copies until one of them changes a
// property (copy on write): thousands of units copy the same few authored materials, most of them
// without any property, so a copy costs little more than its name and colour.
//
// Never: no drawing and no shared state that a copy can see change; the renderer of the window
// reads these values later.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/InternedName.h"
#include "engine/core/Math.h"

namespace engine {

struct Material {
    /// The authored name (what the drawing uses to pick its look); a blend keeps the first one's.
    /// Interned: the few authored names are shared by every copy.
    InternedName name;
    Color color;

    std::optional<float> GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { OwnProperties().floats[property] = value; }
    std::optional<Color> GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { OwnProperties().colors[property] = value; }

    /// The blend of `a` (at 0) and `b` (at 1) at t, clamped to 0..1: the main colour and every
    /// property both have are interpolated; a property only one of them has keeps its value.
    static Material Lerp(const Material& a, const Material& b, float t);

    /// Equal names, main colours and properties (no properties and an empty set of them are equal).
    friend bool operator==(const Material& a, const Material& b);

private:
    struct Properties {
        std::map<std::string, float> floats;
        std::map<std::string, Color> colors;
        friend bool operator==(const Properties&, const Properties&) = default;
    };
    /// This copy's own properties, unshared first when other copies still see them.
    Properties& OwnProperties();
    static const Properties& NoProperties();
    const Properties& properties() const { return _properties ? *_properties : NoProperties(); }

    std::shared_ptr<Properties> _properties;  // null: none; shared read-only while use_count > 1
};

}  // namespace engine
