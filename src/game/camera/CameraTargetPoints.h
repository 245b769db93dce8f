#pragma once
// CameraTargetPoints: marks the four corners of a rectangle of the world that a camera fitting
// frames. Each corner is a scene object whose first child is a marker for the author, hidden when
// the component is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CameraTargetPoints : public engine::Component {
public:
    /// The rectangle lies in the x-z plane (true) or in the x-y plane (false).
    bool upIsZ = false;
    /// Half width and half height of the rectangle in the editor's preview.
    engine::Vector2 size{3, 5};
    engine::Ref<engine::GameObject> bottomLeft, topLeft, bottomRight, topRight;

    /// The corners' world positions: top-left, top-right, bottom-left, bottom-right (the origin for a
    /// corner that is gone).
    std::vector<engine::Vector3> Points() const;
    /// Places the corners on the box of centre `center` and half extents `extents`.
    void SetTargetPointPositions(engine::Vector3 center, engine::Vector3 extents);

    /// Hides the markers on the first frame: the scene builder sets the corners after creating the component.
    void OnStart() override;
};

}  // namespace game
