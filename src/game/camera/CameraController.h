#pragma once
// CameraController: keeps the battlefield's width on every screen. It sits on the battle camera and
// sizes it every frame from the screen's current size: an orthographic camera shows a fixed width
// of world (one for phones, one for tablets), a perspective camera keeps a fixed horizontal field
// of view. Once per load of the battle scene the start-up order widens the view a little on screens
// of about 16:9 (ChangeCameraSize).
//
// A camera fitting (CameraFitterController) may widen the view further, so that a marked part of
// the world fits between two lines of the interface; the size it reached is kept as the least this
// sizing sets (fittedSize), otherwise the next frame would undo the fit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController : public engine::Component {
public:
    /// Horizontal field of view kept by a perspective camera, in degrees.
    float persHorizontalFoV = 90.0f;
    /// Width of world shown across the screen on a phone and on a tablet, in world units.
    float orthoSceneWidthIphone = 10.0f;
    float orthoSceneWidthIpad = 10.0f;
    /// The least orthographic size (orthographic camera) or vertical field of view (perspective)
    /// the sizing sets: what a camera fitting reached; 0 when no fitting holds the view.
    float fittedSize = 0.0f;

    /// The aspect correction: on screens whose long side is 1.7 to 1.8 times the short one (to one
    /// decimal), both widths grow by 0.5. It adds again on every call.
    void ChangeCameraSize();
    /// The same as ChangeCameraSize.
    void Init() { ChangeCameraSize(); }

    /// The orthographic size that shows `sceneWidth` across a screen of `width` x `height` pixels.
    static float OrthographicSizeFor(float sceneWidth, int width, int height);
    /// The vertical field of view that keeps `horizontalFoV` degrees across such a screen.
    static float VerticalFieldOfViewFor(float horizontalFoV, int width, int height);

    /// Sizes the camera for the screen as it is now (what every frame does).
    void SizeCamera();

    bool isOrtho() const { return _isOrtho; }
    engine::Camera* camera() const { return _camera.get(); }

    void OnStart() override;
    void OnUpdate() override { SizeCamera(); }

private:
    engine::Ref<engine::Camera> _camera;
    bool _isOrtho = false;
};

}  // namespace game
