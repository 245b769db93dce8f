#pragma once
// Renderer: the component that gives an object its look in the world. It owns its own material
// instance (a copy, never shared), which the game can replace, blend between two materials (a hit
// flash) or tween the colour of (a die greying out). The drawing reads it; this class never draws.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Tween;

class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(Material material) : _material(std::move(material)) {}

    /// This renderer's own instance; changing it changes nothing else.
    Material& material() { return _material; }
    const Material& material() const { return _material; }
    /// The instance becomes a copy of `material`.
    void SetMaterial(const Material& material) { _material = material; }
    /// The instance becomes the blend of `a` (at 0) and `b` (at 1) at t (Material::Lerp).
    void BlendMaterials(const Material& a, const Material& b, float t) { _material = Material::Lerp(a, b, t); }

    Color color() const { return _material.color; }
    void SetColor(Color color) { _material.color = color; }
    /// Tweens the instance's main colour to `to` over `duration` seconds (linked to this object;
    /// it stops if the renderer goes first).
    Tween& TweenColor(Color to, float duration);

private:
    Material _material;
};

}  // namespace engine
