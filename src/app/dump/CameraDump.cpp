// Dump sections of the camera and the screen. The screen the run is shown on (its device profile,
// size, dots per inch, orientation and safe area); the main camera (its projection's size and its
// position); the camera's sizing (the two scene widths and the size a fitting holds); the fitting
// (whether a routine runs, the steps the latest took, the band's lines, the sizes it compares, and
// whether the loading screen shows); and each panel that keeps to the safe area, with its anchors
// and its canvas's reference resolution.
#include <cmath>
#include <string>

#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/CanvasScaler.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFitterController.h"
#include "game/camera/SafeArea.h"

namespace app {

namespace {

/// A world or screen figure to a thousandth (per-frame sizing leaves float dust).
double Figure(float value) {
    const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

Json Pair(engine::Vector2 v) { return Json::array({Figure(v.x), Figure(v.y)}); }
Json Triple(engine::Vector3 v) { return Json::array({Figure(v.x), Figure(v.y), Figure(v.z)}); }
Json Area(const engine::Rect& r) { return Json::array({Figure(r.x), Figure(r.y), Figure(r.width), Figure(r.height)}); }

/// The name a panel is known by: its canvas's, for the panel a canvas keeps to the safe area.
std::string PanelName(const engine::GameObject& panel) {
    const engine::Transform* parent = panel.transform().parent();
    return parent ? parent->gameObject().name + "/" + panel.name : panel.name.str();
}

}  // namespace

void AddCameraSections(std::vector<DumpSection>& sections) {
    sections.push_back([](Json& dump) {
        const engine::ScreenDescription& screen = engine::Engine::Current().screen();
        dump["Screen"] = {{"device", screen.device.empty() ? Json(nullptr) : Json(screen.device)},
                          {"size", Json::array({screen.size.width, screen.size.height})},
                          {"dpi", Figure(screen.dpi)},
                          {"orientation", engine::ToString(screen.orientation)},
                          {"safeArea", Area(screen.safeArea)}};
    });
    sections.push_back([](Json& dump) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        Json json = {{"orthographic", camera->orthographic}};
        if (camera->orthographic)
            json["orthographicSize"] = Figure(camera->orthographicSize());
        else
            json["fieldOfView"] = Figure(camera->fieldOfView());
        json["position"] = Triple(camera->transform().position());
        dump["Camera"] = json;
        if (const auto* sizing = camera->gameObject().GetComponent<game::CameraController>())
            dump["CameraController"] = {{"orthoSceneWidthIphone", Figure(sizing->orthoSceneWidthIphone)},
                                        {"orthoSceneWidthIpad", Figure(sizing->orthoSceneWidthIpad)},
                                        {"fittedSize", Figure(sizing->fittedSize)}};
    });
    sections.push_back([](Json& dump) {
        const auto* fitter = game::CameraFitterController::TryInstance();
        if (!fitter) return;
        dump["CameraFitterController"] = {
            {"running", fitter->running()},
            {"steps", fitter->steps()},
            {"band", Json::array({Figure(fitter->MinHeight), Figure(fitter->MaxHeight)})},
            {"boundSize", Pair(fitter->boundSize())},
            {"currrentBoundSize", Pair(fitter->currrentBoundSize())},
            {"loadingScreen", fitter->loadingScreen ? Json(fitter->loadingScreen->activeSelf()) : Json(nullptr)}};
    });
    sections.push_back([](Json& dump) {
        Json panels = Json::object();
        for (const game::SafeArea* safe : engine::Engine::Current().world().FindAll<game::SafeArea>()) {
            const engine::RectTransform* panel = safe->panel();
            if (!panel) continue;
            Json json = {{"anchorMin", Pair(panel->anchorMin())}, {"anchorMax", Pair(panel->anchorMax())}};
            if (const engine::CanvasScaler* scaler = safe->canvasScaler())
                json["referenceResolution"] = Pair(scaler->referenceResolution());
            panels[PanelName(safe->gameObject())] = json;
        }
        if (!panels.empty()) dump["SafeArea"] = panels;
    });
}

}  // namespace app
