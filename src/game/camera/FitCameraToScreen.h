#pragma once
// FitCameraToScreen: starts the battle camera's fitting, and starts it again whenever the screen
// changes shape (a rotation, a resized window), so that the marked rectangle of the battlefield
// fits the band between the interface's bars on every screen shape.
//
// The fitting only widens the view. Once it is done, a rectangle that still does not lie inside the
// band (the band is not centred on the screen, or the camera does not look at the rectangle's
// centre) is brought to the band's centre by moving the camera across the battlefield's plane.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenSize.h"

namespace game {

class CameraController;
class CameraFitterController;

class FitCameraToScreen : public engine::Component {
public:
    engine::Ref<CameraFitterController> fitter;
    /// The camera's sizing, whose kept fit a new screen shape clears.
    engine::Ref<CameraController> sizing;

    void OnStart() override;
    void OnUpdate() override;

private:
    void Fit();
    /// Moves the camera so that the rectangle's centre sits on the band's, when a corner is outside.
    void CenterWhenOutside();

    engine::PixelSize _fittedFor{0, 0};
    /// Where the camera was authored to stand; every fit starts from there.
    engine::Vector3 _authoredPosition;
    bool _positionRead = false;
};

}  // namespace game
