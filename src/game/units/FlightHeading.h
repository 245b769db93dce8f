#pragma once
// FlightHeading: turns the shapes of a flying object (an arrow) to point along its flight. Each
// frame, after every update, it takes the step the object made on the screen since the last frame
// and sets the rotation of every shape on it and its children to that step's direction.
// Never: moves the object; turns anything while the object stands still (it keeps its last heading).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FlightHeading : public engine::Component {
public:
    /// The screen direction of a step (dx, dy), in degrees counter-clockwise from the right.
    static float HeadingDegrees(float dx, float dy);

    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Vector3 _last;
};

}  // namespace game
