// The camera's sizing: the one-time aspect correction, the orthographic size and the perspective
// field of view it sets every frame, phone against tablet, a rotation followed at once, and the
// view a fitting reached kept.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "game/camera/CameraController.h"

namespace {

using engine::ScreenDescription;

// Puts one main camera and its sizing controller into a fresh engine, so that a test can change
// the screen or the controller's fields and read back what the camera shows. The aspect correction
// is called directly, while the orthographic size and the field of view are read after an engine
// step. Camera and controller belong to the engine's world, so the two pointers are good only
// while the struct's engine lives.
struct SizedCamera {
    explicit SizedCamera(ScreenDescription screen, bool orthographic = true) {
        engine.SetScreen(screen);
        auto& object = engine.world().CreateObject("Main Camera");
        camera = &object.AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->orthographic = orthographic;
        sizing = &object.AddComponent<game::CameraController>();
        // Two different widths let the expected size tell which one the controller chose.
        sizing->orthoSceneWidthIphone = 10;
        sizing->orthoSceneWidthIpad = 14;
    }
    engine::Engine engine;
    engine::Camera* camera;
    game::CameraController* sizing;
};

struct AspectCase {
    engine::PixelSize screen;
    bool grows;
};

class AspectCorrection : public ::testing::TestWithParam<AspectCase> {};

// The long side over the short side decides: 1920 / 1080 = 1.778 and 1334 / 750 = 1.779 grow,
// upright or turned, while 2340 / 1080 = 2.167, 2048 / 1536 = 1.333 and 1280 / 800 = 1.6 stay as
// they are.
TEST_P(AspectCorrection, GrowsBothWidthsOnScreensOfAboutSixteenToNine) {
    SizedCamera scene(ScreenDescription::Whole(GetParam().screen));
    scene.sizing->ChangeCameraSize();
    const float grown = GetParam().grows ? 0.5f : 0.0f;
    EXPECT_FLOAT_EQ(scene.sizing->orthoSceneWidthIphone, 10 + grown);
    EXPECT_FLOAT_EQ(scene.sizing->orthoSceneWidthIpad, 14 + grown);
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectCorrection,
                         ::testing::Values(AspectCase{{1080, 1920}, true}, AspectCase{{750, 1334}, true},
                                           AspectCase{{1920, 1080}, true}, AspectCase{{1080, 2340}, false},
                                           AspectCase{{1536, 2048}, false}, AspectCase{{800, 1280}, false}));

// Nothing remembers an earlier correction: 10 becomes 10.5 by the direct call and 11 by Init, so a
// caller that wants it once must call it once.
TEST(CameraSizingTest, EachCallAddsAgain) {
    SizedCamera scene(ScreenDescription::Whole({1080, 1920}));
    scene.sizing->ChangeCameraSize();
    scene.sizing->Init();
    EXPECT_FLOAT_EQ(scene.sizing->orthoSceneWidthIphone, 11.0f);
}

TEST(CameraSizingTest, AnOrthographicCameraShowsThePhoneOrTabletWidthAndFollowsARotation) {
    SizedCamera phone(ScreenDescription::Whole({1080, 1920}, 420));
    // Set by hand, because stepping alone does not correct the width; another half unit would give
    // 11 / 1080 x 0.5 x 1920 = 9.778 instead.
    phone.sizing->orthoSceneWidthIphone = 10.5f;
    phone.engine.Step();
    EXPECT_NEAR(phone.camera->orthographicSize(), 9.333f, 1e-3f);  // 10.5 / 1080 x 0.5 x 1920

    phone.engine.SetScreen(phone.engine.screen().Rotated());
    phone.engine.Step();
    EXPECT_NEAR(phone.camera->orthographicSize(), 10.5f / 1920 * 0.5f * 1080, 1e-4f) << "the next frame follows";

    SizedCamera tablet(ScreenDescription::Whole({1536, 2048}, 264));  // 9.7 inches, ratio 1
    tablet.engine.Step();
    EXPECT_NEAR(tablet.camera->orthographicSize(), 14.0f / 1536 * 0.5f * 2048, 1e-4f) << "the tablet's width";
}

// The expected angles are vertical ones that keep 90 degrees across: 2 x atan(1920 / 1080) =
// 121.28 upright and 2 x atan(1080 / 1920) = 58.72 once turned.
TEST(CameraSizingTest, APerspectiveCameraKeepsItsHorizontalFieldOfView) {
    SizedCamera portrait(ScreenDescription::Whole({1080, 1920}), false);
    portrait.engine.Step();
    EXPECT_NEAR(portrait.camera->fieldOfView(), 121.28f, 0.01f);
    portrait.engine.SetScreen(portrait.engine.screen().Rotated());
    portrait.engine.Step();
    EXPECT_NEAR(portrait.camera->fieldOfView(), 58.72f, 0.01f);
}

TEST(CameraSizingTest, TheViewAFittingReachedIsKeptButNeverNarrowsTheWidth) {
    SizedCamera scene(ScreenDescription::Whole({1080, 1920}, 420));
    scene.sizing->fittedSize = 12;
    scene.engine.Step();
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 12.0f);
    // The width of 10 needs a size of 8.889 here, so 12 was kept as the larger, while 2 would cut
    // the width and gives way to 8.889.
    scene.sizing->fittedSize = 2;
    scene.engine.Step();
    EXPECT_NEAR(scene.camera->orthographicSize(), 10.0f / 1080 * 0.5f * 1920, 1e-4f);
}

}  // namespace
