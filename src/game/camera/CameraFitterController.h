#pragma once
// CameraFitterController: widens the camera step by step, one step a frame, until a marked
// rectangle of the world fits between two horizontal lines of the screen (the band), such as the
// bottom of the top bar and the top of the dice bar. An orthographic camera grows its size; a
// perspective one widens its field of view (zoomActive) or moves back. A loading screen covers the
// view while it works, and CameraInitDone is raised when it is done, also when a step limit (1000
// or 200 steps) ended a fitting that could not succeed.
//
// The measure: rays from the camera through the band's top-left and bottom-right screen corners
// hit the scene's colliders; the distance between the hit points is what the band shows.
//
// When the camera carries a CameraController, which sizes it every frame, each step also sets that
// controller's fittedSize, so its sizing keeps the view the fitting reached.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/InspectorEvent.h"
#include "engine/routine/Routine.h"
#include "game/flow/SingletonMono.h"

namespace engine {
class Camera;
}

namespace game {

class CameraFitterController : public SingletonMono<CameraFitterController> {
public:
    /// Step limits of the two routines.
    static constexpr int kBoundStepLimit = 1000;
    static constexpr int kFitStepLimit = 200;

    /// The objects whose positions must end up inside the band; Init writes entries 0 and 1.
    std::vector<engine::Ref<engine::GameObject>> objectToFit;
    /// Shown while a fitting routine runs; may be none.
    engine::Ref<engine::GameObject> loadingScreen;
    /// The band's upper and lower lines, as fractions of the screen height (0 bottom, 1 top).
    float MaxHeight = 1.0f;
    float MinHeight = 0.0f;
    /// Perspective camera: widen the field of view (true) or move the camera back (false).
    bool zoomActive = true;
    /// Raised when a fitting routine ends.
    engine::InspectorEvent CameraInitDone;

    /// Reads the scene ("BottomRight", "TopLeft", "MaxHeightHelper", "MinHeightHelper") and starts
    /// AdjustCamToBound.
    void Init();
    /// objectToFit := `objects`; starts AdjustCamToBound.
    void SetObjectToFit(std::vector<engine::Ref<engine::GameObject>> objects);

    /// Grows the view until the measured band covers boundSize (at most 1000 steps).
    engine::Routine AdjustCamToBound();
    /// Grows the view until every object of objectToFit is inside the band (at most 200 steps).
    engine::Routine AdjustCam();

    /// Measures currrentBoundSize.
    void CalculateCurrentBoundSize();
    /// Whether every object of objectToFit is inside the band.
    bool CheckIfFit() const;
    /// Whether the world position projects inside the band (edges included).
    bool IsPosInBound(engine::Vector3 position) const;
    /// Whether the world position projects onto the screen (edges included).
    bool IsPosInCam(engine::Vector3 position) const;
    /// Puts the camera at world y 0 when the band is tall enough for the rectangle.
    void CenterCamToBound();

    engine::Vector2 boundSize() const { return _boundSize; }
    engine::Vector2 currrentBoundSize() const { return _currrentBoundSize; }
    /// Whether a fitting routine is running, and the steps the latest one took.
    bool running() const { return _running; }
    int steps() const { return _steps; }
    engine::Camera* camera() const { return cam.get(); }

private:
    /// One widening step.
    void Widen();
    void Begin();
    void End();

    engine::Vector2 _boundSize;
    engine::Vector2 _currrentBoundSize;
    engine::Ref<engine::Camera> cam;
    float currentFov = 0.0f;
    bool _running = false;
    int _steps = 0;
};

}  // namespace game
