#pragma once
// The canvases at the roots of the interface (canvases are not nested: one below another counts as
// part of its parent's interface), in the order they are drawn and hit: by sorting order, then by
// creation.
#include <vector>

namespace engine {

class Canvas;
class World;

/// Every root canvas of `world`, shown or not, bottom first.
std::vector<Canvas*> RootCanvases(const World& world);
/// The same canvases in creation order, without a copy: good until the hierarchy next changes.
const std::vector<Canvas*>& RootCanvasesInCreationOrder(const World& world);

}  // namespace engine
