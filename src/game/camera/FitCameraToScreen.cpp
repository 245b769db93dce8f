/*
 * Polls the screen size each frame and, on a change, restores the starting view and hands over to
 * the fitter. The fitter's completion event then leads back to CenterWhenOutside, which corrects
 * the camera's position.
 */
#include "game/camera/FitCameraToScreen.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFitterController.h"

namespace game {

void FitCameraToScreen::OnStart() {
    if (fitter) fitter->CameraInitDone.AddListener([self = engine::Ref<FitCameraToScreen>(this)] {
        if (self) self->CenterWhenOutside();
    });
}

void FitCameraToScreen::OnUpdate() {
    const engine::PixelSize screen{engine::Screen::width(), engine::Screen::height()};
    // _fittedFor starts at 0 by 0, so the first update with a real screen size triggers the first
    // fit.
    if (screen != _fittedFor) Fit();
}

void FitCameraToScreen::Fit() {
    _fittedFor = {engine::Screen::width(), engine::Screen::height()};
    if (!fitter) return;
    // The fit starts from the view the sizing gives this screen, not from the last screen's fit.
    if (sizing) {
        sizing->fittedSize = 0;
        sizing->SizeCamera();
        if (engine::Camera* camera = sizing->camera()) {
            // Read once, before a fit has moved the camera; reading it again later would let the
            // shifts of successive fits add up.
            if (!_positionRead) _authoredPosition = camera->transform().position();
            _positionRead = true;
            camera->transform().SetPosition(_authoredPosition);
        }
    }
    // A routine still running for the old size would otherwise widen the same camera alongside the
    // new one.
    fitter->StopAllRoutines();
    fitter->Init();
}

void FitCameraToScreen::CenterWhenOutside() {
    CameraFitterController* f = fitter.get();
    engine::Camera* camera = f ? f->camera() : nullptr;
    if (!camera || f->objectToFit.size() < 2 || !f->objectToFit[0] || !f->objectToFit[1]) return;
    const engine::Vector3 a = f->objectToFit[0]->transform().position();
    const engine::Vector3 b = f->objectToFit[1]->transform().position();
    if (f->IsPosInBound(a) && f->IsPosInBound(b)) return;
    const float height = float(engine::Screen::height());
    const engine::Vector3 centre = (a + b) * 0.5f;
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(centre);
    // Reusing the centre's depth makes the unprojected point comparable with it. If the band's
    // centre shows (0, 1) and the rectangle's centre is (0, 0), the shift is (0, -1).
    const engine::Vector3 bandCentre{float(engine::Screen::width()) * 0.5f, (f->MinHeight + f->MaxHeight) * 0.5f * height,
                                     onScreen.z};
    const engine::Vector3 shift = centre - camera->ScreenToWorldPoint(bandCentre);
    camera->transform().SetPosition(camera->transform().position() + engine::Vector3{shift.x, shift.y, 0});
}

}  // namespace game
