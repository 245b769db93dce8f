#pragma once
// ReferenceFitter: keeps the whole reference layout of its canvas's scaler on screen whatever the
// screen's shape. The scaler matches the screen's width on screens narrower than the reference and
// its height on wider ones, so the canvas is never smaller than the reference on either side and
// every element anchored inside the reference stays visible (and reachable) at any window size.
//
// It re-checks every frame, since the window can be resized at any time, and changes the scaler
// only when the match flips, so a still screen re-places nothing.
#include "engine/core/Component.h"

namespace engine {

class ReferenceFitter : public Component {
public:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace engine
