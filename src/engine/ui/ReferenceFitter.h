#pragma once
// ReferenceFitter: keeps the whole reference layout of its canvas's scaler on screen whatever the
// screen's shape. The scaler matches the screen's width on screens narrower than the reference and
// its height on wider ones, so the canvas is never smaller than the reference on either side and
// every element anchored inside the reference stays visible (and reachable) at any window size.
//
// It re-checks every frame, since the window can be resized at any time, and changes the scaler
// only when the match flips, so a still screen re-places nothing.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class CanvasScaler;

class ReferenceFitter : public Component {
public:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();

    // The canvas and scaler on the object, kept while Transform::structureChanges stands (both
    // count as they come and go): the fitter runs every frame.
    Canvas* _canvas = nullptr;
    CanvasScaler* _scaler = nullptr;
    std::uint64_t _foundAt = 0;
};

}  // namespace engine
