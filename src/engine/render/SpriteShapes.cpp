#include "engine/render/SpriteShapes.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ShapeDef, std::less<>>& Looks() {
    // The generic looks every game may use; a game adds its own names beside them.
    static std::map<std::string, ShapeDef, std::less<>> looks = {
        {"circle", {.kind = ShapeKind::Circle}},
        {"ring", {.kind = ShapeKind::Ring, .thickness = 8}},
        {"roundedRect", {.kind = ShapeKind::RoundedRectangle, .cornerRadius = 16}},
    };
    return looks;
}

}  // namespace

ShapeDef SpriteShapes::Find(const std::string& name) {
    auto& looks = Looks();
    auto it = looks.find(name);
    return it == looks.end() ? ShapeDef{.kind = ShapeKind::Rectangle} : it->second;
}

void SpriteShapes::Register(const std::string& name, const ShapeDef& shape) { Looks()[name] = shape; }

}  // namespace engine
