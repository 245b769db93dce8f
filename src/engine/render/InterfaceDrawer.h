#pragma once
// InterfaceDrawer: the interface's part of a frame, over the world. Canvases are drawn by sorting
// order, then in creation order; inside a canvas a parent comes before its children and children
// in order, exactly the order the pointer's hit test follows, so what is seen on top is what the
// finger touches.
//
// Images draw their sprite's shape (SpriteShapes) over their rectangle, turned and scaled with it,
// cut to their fill when filled; texts are placed in their rectangle by their alignment and break
// at its width. Colours take the alpha of every canvas group above. Inactive objects (and all
// below them), disabled components and fully transparent graphics are not drawn.
#include "engine/render/DrawList.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

class GameObject;
class Image;
class Text;
class World;

class InterfaceDrawer {
public:
    void Build(const World& world, DrawList& list);

private:
    void DrawBranch(const GameObject& object, float alpha, DrawList& list);
    void DrawImage(const Image& image, float alpha, DrawList& list);
    void DrawText(const Text& text, float alpha, DrawList& list);

    Outlines _outlines;
};

}  // namespace engine
