// The fitter flips its scaler's match as the screen's shape changes, whichever scaler the canvas
// holds by then.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/ui/ReferenceFitter.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

TEST(ReferenceFitterTest, KeepsTheReferenceOnScreenWhicheverScalerTheCanvasHolds) {
    Engine engine;
    GameObject& object = engine.world().CreateObject("Canvas");
    auto& canvas = object.AddComponent<Canvas>(Vector2{1080, 1920});
    object.AddComponent<ReferenceFitter>();
    engine.Step();  // no scaler yet: nothing to fit

    auto& first = object.AddComponent<CanvasScaler>();
    first.SetReferenceResolution({1080, 1920});
    canvas.SetScreenSize({2000, 1000});  // wider than the reference: match the height
    engine.Step();
    EXPECT_EQ(first.matchWidthOrHeight(), 1.0f) << "a scaler that came after the fitter";

    Destroy(first);
    engine.Step();
    auto& second = object.AddComponent<CanvasScaler>();
    second.SetReferenceResolution({1080, 1920});
    second.SetMatchWidthOrHeight(1.0f);
    canvas.SetScreenSize({500, 1500});  // narrower: match the width
    engine.Step();
    EXPECT_EQ(second.matchWidthOrHeight(), 0.0f) << "the scaler that replaced the first";
}

}  // namespace
