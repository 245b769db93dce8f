/*
 * Reads and places four corner objects as one rectangle. Both directions go through helpers that
 * tolerate a missing corner, so Points keeps its four entries and their order.
 */
#include "game/camera/CameraTargetPoints.h"

namespace game {

namespace {
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& corner) {
    return corner ? corner->transform().position() : engine::Vector3{0, 0, 0};
}
void Place(const engine::Ref<engine::GameObject>& corner, engine::Vector3 position) {
    if (corner) corner->transform().SetPosition(position);
}
}  // namespace

void CameraTargetPoints::OnStart() {
    for (const auto* corner : {&bottomLeft, &topLeft, &bottomRight, &topRight}) {
        if (!*corner) continue;
        const auto& children = (*corner)->transform().children();
        // Only the child is switched off; the corner itself stays active and keeps marking its
        // position.
        if (!children.empty()) children.front()->gameObject().SetActive(false);
    }
}

std::vector<engine::Vector3> CameraTargetPoints::Points() const {
    return {PositionOf(topLeft), PositionOf(topRight), PositionOf(bottomLeft), PositionOf(bottomRight)};
}

void CameraTargetPoints::SetTargetPointPositions(engine::Vector3 c, engine::Vector3 e) {
    // The axis across the plane is set to 0, whatever the centre holds there. Centre (0, 0, 2)
    // with extents (3, 0, 5) puts the top left at (-3, 0, 7).
    if (upIsZ) {
        Place(topLeft, {c.x - e.x, 0, c.z + e.z});
        Place(topRight, {c.x + e.x, 0, c.z + e.z});
        Place(bottomLeft, {c.x - e.x, 0, c.z - e.z});
        Place(bottomRight, {c.x + e.x, 0, c.z - e.z});
    } else {
        Place(topLeft, {c.x - e.x, c.y + e.y, 0});
        Place(topRight, {c.x + e.x, c.y + e.y, 0});
        Place(bottomLeft, {c.x - e.x, c.y - e.y, 0});
        Place(bottomRight, {c.x + e.x, c.y - e.y, 0});
    }
}

}  // namespace game
