#include "game/dice/WorldDieController.h"

#include <string>

#include <span>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "game/util/ColorHSV.h"

namespace game {

using engine::Vector3;

namespace {

// Each model's turn for each value, as the models are built: value i is at index i - 1.
constexpr Vector3 kFaces4[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}};
constexpr Vector3 kFaces6[] = {{0, -90, 0}, {-180, 0, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 90, 0}};
constexpr Vector3 kFaces8[] = {{-125, 0, 0}, {55, 0, 90},  {-55, -180, 90}, {55, 0, 180},
                               {235, 0, 180}, {55, 0, -90}, {-55, 180, -90}, {55, 0, 0}};
constexpr Vector3 kFaces10[] = {
    {331.97577f, 337.20435f, 191.16997f}, {336.60086f, 338.11987f, 9.061609f}, {16.665775f, 121.232605f, 154.689f},
    {14.028517f, 122.39919f, 339.09412f}, {343.3344f, 58.767433f, 154.68889f}, {345.9714f, 57.600563f, 339.09418f},
    {28.024113f, 202.79596f, 191.17027f}, {23.399157f, 201.88004f, 9.061584f}, {0, 269.99997f, 209.99982f},
    {0, 269.99982f, 25.000175f}};
constexpr Vector3 kFaces12[] = {
    {7.419944f, 210.81306f, 41.52414f},  {287.79626f, 82.91615f, 34.053066f}, {72.2734f, 270.0022f, 90.00212f},
    {315.8878f, 316.77573f, 292.28052f}, {31.981998f, 180, 147.31299f},       {315.87064f, 42.9326f, 4.2210417f},
    {41.51057f, 134.41107f, 181.26385f}, {328.2971f, 359.1569f, 328.55124f},  {43.38328f, 224.85803f, 113.53833f},
    {288.63593f, 270.01953f, 269.9815f}, {70.896996f, 85.96123f, 201.31064f}, {351.30338f, 30.354109f, 74.426605f}};
constexpr Vector3 kFaces20[] = {
    {-70, -65, 125}, {110, -185, -60}, {215, -340, -190}, {20, 60, -145},   {0, -210, -215},
    {0, -30, -80},   {-35, 160, 75},   {40, -25, -15},    {-35, 160, -105}, {20, -60, 35},
    {-20, -120, -150}, {35, 20, 75},   {-35, 205, 165},   {35, 25, -105},   {0, -150, 100},
    {0, 30, -35},    {-20, 120, 30},   {-210, 155, -15},  {-65, 185, -60},  {70, 120, -55}};

std::span<const Vector3> FacesOf(int kind) {
    switch (kind) {
        case 4: return kFaces4;
        case 8: return kFaces8;
        case 10: return kFaces10;
        case 12: return kFaces12;
        case 20: return kFaces20;
        default: return kFaces6;
    }
}

constexpr engine::Color kRolledColor{1, 1, 1, 1};

}  // namespace

int WorldDieController::ModelKind(int faceCount) {
    switch (faceCount) {
        case 4:
        case 8:
        case 10:
        case 12:
        case 20: return faceCount;
        default: return 6;
    }
}

std::optional<Vector3> WorldDieController::FaceRotation(int faceCount, int value) {
    std::span<const Vector3> faces = FacesOf(ModelKind(faceCount));
    if (value < 1 || static_cast<size_t>(value) > faces.size()) return std::nullopt;
    return faces[static_cast<size_t>(value - 1)];
}

WorldDieController::Model WorldDieController::ModelOf(int kind) {
    switch (kind) {
        case 4: return {&die4, &rend4};
        case 8: return {&die8, &rend8};
        case 10: return {&die10, &rend10};
        case 12: return {&die12, &rend12};
        case 20: return {&die20, &rend20};
        default: return {&die6, &rend6};
    }
}

void WorldDieController::Init(Vector3 ogPos) {
    _originalPos = ogPos;
    // The 20-face model is authored hidden; only the five others may have been shown before.
    for (auto* model : {&die4, &die6, &die8, &die10, &die12})
        if (*model) (*model)->SetActive(false);
    Model chosen = ModelOf(ModelKind(faceCount));
    if (*chosen.object) (*chosen.object)->SetActive(true);
    _die = *chosen.object;
    _dieRend = *chosen.renderer;
    HideDie();
}

void WorldDieController::BlendTo(engine::Color color) {
    // Only the newest blend runs: an older one still under way (the grey of a placement just
    // before a roll) would otherwise keep writing its colour over the rolled white.
    engine::Engine::Current().tweens().Kill(_dieRend->gameObject());
    _dieRend->TweenColor(color, blendColorDuration);
}

void WorldDieController::HideDie() {
    transform().SetPosition(_originalPos);
    if (animator) animator->SetBool("ready", false);
    if (!_dieRend) return;
    const HSV hsv = ColorHSV::RGBToHSV(_dieRend->color());
    engine::Color greyed = ColorHSV::HSVToRGB(hsv.h, hsv.s, grayedLevel, true);
    greyed.a = 1.0f;
    BlendTo(greyed);
}

void WorldDieController::SetValue(int value) {
    if (_dieRend) BlendTo(kRolledColor);
    dieValue = value;
    if (valueText) valueText->text.clear();  // the value turns up when the roll settles
    if (animator) {
        animator->SetBool("Roll", true);
        animator->SetBool("Drop", false);
        animator->SetBool("ready", true);
    }
}

void WorldDieController::DisplayValue() {
    std::optional<Vector3> rotation = FaceRotation(faceCount, dieValue);
    if (rotation && _die) _die->transform().SetLocalEulerAngles(*rotation);
    if (valueText) valueText->text = dieValue > 0 ? std::to_string(dieValue) : std::string();
}

void WorldDieController::SpendDie() {
    if (animator) animator->SetBool("Drop", true);
    // The spent die shrinks away on its card, so it is not taken for a die still to play; its
    // next roll brings it back at full size on its bar die.
    if (valueText) valueText->text.clear();
    engine::Engine::Current().tweens().Scale(transform(), Vector3{0, 0, 0}, kSpendDuration);
}

void WorldDieController::SetSelected(bool value) {
    if (selectedFx) selectedFx->gameObject().SetActive(value);
    const float scale = value ? kSelectedScale : 1.0f;
    engine::Engine::Current().tweens().Scale(transform(), {scale, scale, scale}, kSelectDuration);
}

}  // namespace game
