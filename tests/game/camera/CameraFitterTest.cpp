// The camera's fitting: a view widened one step a frame until the marked rectangle fits the band,
// a view that already fits left alone, the step limits, the perspective camera moved back, the
// band's edges, the helpers' lines, and a fit kept by the camera's own sizing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFitterController.h"
#include "game/camera/CameraTargetPoints.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

/// A 100 x 100 screen, an orthographic camera of size 5 at z -10 (10 world units across), a ground
/// under the measuring rays, and the two corners of a rectangle 15 units high.
struct FitScene {
    // `halfHeight` puts the corners that far above and below the centre, and `ground` false leaves
    // the measuring rays nothing to hit. The fitter is set up but not started: each test calls
    // Init itself, after any changes of its own.
    explicit FitScene(float halfHeight = 7.5f, bool ground = true) {
        engine.SetScreen(engine::ScreenDescription::Whole({100, 100}));
        auto& cameraObject = engine.world().CreateObject("Main Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->orthographic = true;
        camera->SetOrthographicSize(5);
        // A plate without thickness in the plane z 0, where the corners also lie, so the view is
        // measured at the same depth as the rectangle.
        if (ground) engine.world().CreateObject("Ground").AddComponent<engine::BoxCollider>().size = {1000, 1000, 0};
        // The corners are not handed to the fitter, which finds them in the world; their names
        // must stay as they are.
        engine.world().CreateObject("TopLeft").transform().SetPosition({-1, halfHeight, 0});
        engine.world().CreateObject("BottomRight").transform().SetPosition({1, -halfHeight, 0});
        loading = &engine.world().CreateObject("Loading");
        // Starts hidden, so seeing it active later means the fitter switched it on.
        loading->SetActive(false);
        fitter = &engine.world().CreateObject("Fitter").AddComponent<game::CameraFitterController>();
        fitter->loadingScreen = Ref<GameObject>(loading);
        // Counts calls instead of setting a flag, so a second call would show. The listener holds
        // `this`, so the scene must stay where it was built.
        fitter->CameraInitDone.AddListener([this] { ++done; });
        engine.Step();  // the screen reaches the camera
    }
    // The world in here holds the objects that the pointers below refer to, so they are valid just
    // as long as the engine and those objects live.
    engine::Engine engine;
    engine::Camera* camera;
    GameObject* loading;
    game::CameraFitterController* fitter;
    int done = 0;
};

TEST(CameraFitterTest, AnOrthographicViewGrowsHalfAUnitAFrameUntilTheRectangleFits) {
    FitScene scene;
    scene.fitter->Init();
    // Init has already taken the first step by the time it returns, so the first entry is 5.5 and
    // not 5.
    std::vector<float> sizes{scene.camera->orthographicSize()};
    while (scene.fitter->running()) {
        EXPECT_TRUE(scene.loading->activeSelf()) << "the loading screen covers the view while it works";
        EXPECT_EQ(scene.done, 0);
        scene.engine.Step();
        sizes.push_back(scene.camera->orthographicSize());
        // Ends the loop if the fit is never reached.
        ASSERT_LT(sizes.size(), 20u);
    }
    // Five steps, one a frame; the frame after the fifth finds the fit and ends the routine.
    EXPECT_EQ(sizes, (std::vector<float>{5.5f, 6, 6.5f, 7, 7.5f, 7.5f}));
    EXPECT_EQ(scene.fitter->steps(), 5);
    EXPECT_EQ(scene.fitter->boundSize(), (engine::Vector2{2, 15}));
    // The measured view, twice the final size of 7.5. It equals the rectangle's height exactly,
    // and an exact match counts as a fit.
    EXPECT_FLOAT_EQ(scene.fitter->currrentBoundSize().y, 15);
    EXPECT_FALSE(scene.loading->activeSelf());
    EXPECT_EQ(scene.done, 1);
}

TEST(CameraFitterTest, AViewThatAlreadyFitsIsLeftAloneAndIsDoneAtOnce) {
    // 8 units high against a view of 10. No step follows Init, so the check and the callback both
    // have to happen inside the call.
    FitScene scene(4);
    scene.fitter->Init();
    EXPECT_EQ(scene.done, 1);
    EXPECT_FALSE(scene.fitter->running());
    EXPECT_FALSE(scene.loading->activeSelf());
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 5);
}

TEST(CameraFitterTest, AFitThatCannotSucceedEndsAtItsLimitAndIsDoneAllTheSame) {
    FitScene scene(7.5f, false);  // no collider: both measures are the origin
    scene.fitter->Init();
    // The cap lies above the step limit, so the routine ends by its own limit and a runaway one
    // still ends the test.
    for (int frame = 0; frame < 1100 && scene.fitter->running(); ++frame) scene.engine.Step();
    EXPECT_EQ(scene.fitter->steps(), game::CameraFitterController::kBoundStepLimit);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 5 + 0.5f * 1000);
    EXPECT_EQ(scene.done, 1);
}

TEST(CameraFitterTest, AMissingCornerIsNamedAndTheViewIsLeftAlone) {
    FitScene scene;
    engine::Destroy(*scene.engine.world().Find("BottomRight"));
    // Lets the destroyed corner really leave the world before the fitter looks for it.
    scene.engine.Step();
    scene.fitter->Init();
    EXPECT_EQ(scene.done, 0) << "without its first object the routine waits a frame";
    scene.engine.Step();
    EXPECT_FALSE(scene.fitter->running());
    // The callback comes even without a fit, so whoever waits for it is not left hanging.
    EXPECT_EQ(scene.done, 1);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 5);
    bool named = false;
    // Searches the whole log, since the message need not be the first line.
    for (const auto& line : scene.engine.log().lines()) named = named || line.text.find("\"BottomRight\"") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(CameraFitterTest, APerspectiveCameraMovesBackAlongItsViewWhenItMayNotZoom) {
    FitScene scene(1000);  // never inside the band
    scene.camera->orthographic = false;
    scene.fitter->zoomActive = false;
    scene.fitter->Init();  // reads the scene; its own routine is not the one under test
    // Stopped before AdjustCam starts, so two routines do not move the camera at once and `done`
    // counts just the one under test.
    scene.fitter->StopAllRoutines();
    const float fieldOfView = scene.camera->fieldOfView();
    // Read after Init, so anything its routine already did to the camera is part of the baseline.
    const float start = scene.camera->transform().position().z;
    scene.fitter->StartRoutine(scene.fitter->AdjustCam());
    EXPECT_FLOAT_EQ(scene.camera->transform().position().z, start - 0.5f) << "the first step at once";
    for (int frame = 0; frame < 300 && scene.fitter->running(); ++frame) scene.engine.Step();
    EXPECT_EQ(scene.fitter->steps(), game::CameraFitterController::kFitStepLimit);
    // 200 steps of half a unit: 100 units further back.
    EXPECT_NEAR(scene.camera->transform().position().z, start - 0.5f * 200, 1e-3f);
    EXPECT_FLOAT_EQ(scene.camera->fieldOfView(), fieldOfView) << "moving back leaves the field of view";
    EXPECT_EQ(scene.done, 1);
}

TEST(CameraFitterTest, TheBandsEdgesCountAsInside) {
    FitScene scene;
    scene.fitter->Init();
    scene.fitter->StopAllRoutines();
    // Init has already widened the view, so the size is put back to 5 to get the 10 pixels a unit
    // used below.
    scene.camera->SetOrthographicSize(5);
    // Set after Init, which can write the band itself. On a 100-pixel screen it runs from pixel 25
    // to 75, or y -2.5 to 2.5 in the world: 2.5 lands on 75 and is inside, 2.51 lands on 75.1 and
    // is not. Across, the full width from -5 to 5 counts.
    scene.fitter->MinHeight = 0.25f;
    scene.fitter->MaxHeight = 0.75f;
    // 10 pixels a world unit; the camera's centre is the screen's.
    struct Case {
        Vector3 at;
        bool inside;
    };
    for (const Case& c : {Case{{0, 2.5f, 0}, true}, Case{{0, 2.51f, 0}, false}, Case{{0, -2.5f, 0}, true},
                          Case{{0, -2.51f, 0}, false}, Case{{5, 0, 0}, true}, Case{{5.01f, 0, 0}, false},
                          Case{{-5.01f, 0, 0}, false}}) {
        EXPECT_EQ(scene.fitter->IsPosInBound(c.at), c.inside) << c.at.x << ", " << c.at.y;
    }
    // The view's own corner, well outside the band: this test uses the whole screen and ignores
    // MinHeight and MaxHeight.
    EXPECT_TRUE(scene.fitter->IsPosInCam({5, 5, 0}));
    EXPECT_FALSE(scene.fitter->IsPosInCam({5, 5.01f, 0}));
}

TEST(CameraFitterTest, TheHelpersSetTheBandAndTheCamerasSizingKeepsTheFit) {
    FitScene scene;
    auto& canvas = scene.engine.world().CreateObject("Canvas").AddComponent<engine::Canvas>();
    // The heights become fractions of the 100-pixel screen: 90 gives 0.9 and 10 gives 0.1.
    for (auto [name, y] : {std::pair{"MaxHeightHelper", 90.0f}, std::pair{"MinHeightHelper", 10.0f}})
        scene.engine.world().CreateObject(name, &canvas.transform()).AddComponent<engine::RectTransform>().Place(
            {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {50, y}, .sizeDelta = {0, 0}});
    auto& sizing = scene.camera->gameObject().AddComponent<game::CameraController>();
    sizing.orthoSceneWidthIphone = 10;  // size 5 on the square screen
    // Lets the sizing and the new canvas run a frame before Init reads the camera and the helpers.
    scene.engine.Step();
    scene.fitter->Init();
    EXPECT_FLOAT_EQ(scene.fitter->MaxHeight, 0.9f);
    EXPECT_FLOAT_EQ(scene.fitter->MinHeight, 0.1f);
    for (int frame = 0; frame < 30 && scene.fitter->running(); ++frame) scene.engine.Step();
    // The band is 0.8 of the view's height: 15 units need a size of 9.375, reached at 9.5.
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 9.5f);
    // One more frame with the sizing active; on its own it would bring the size back to 5.
    scene.engine.Step();
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 9.5f) << "the sizing does not undo the fit";
}

TEST(CameraTargetPointsTest, TheCornersAreListedAndPlacedInTheirPlane) {
    engine::Engine engine;
    auto& points = engine.world().CreateObject("Frame").AddComponent<game::CameraTargetPoints>();
    // The same order in which Points() lists them below: top before bottom, left before right.
    Ref<GameObject>* corners[] = {&points.topLeft, &points.topRight, &points.bottomLeft, &points.bottomRight};
    for (Ref<GameObject>* corner : corners) {
        GameObject& object = engine.world().CreateObject("Corner");
        engine.world().CreateObject("Marker", &object.transform());
        *corner = Ref<GameObject>(&object);
    }
    engine.Step();
    EXPECT_FALSE(points.topLeft->transform().children().front()->gameObject().activeSelf()) << "the markers hide";
    // The first vector is the centre and the second the half extents: x is 1 - 4 = -3 and 1 + 4 =
    // 5, y is 2 + 5 = 7 and 2 - 5 = -3. The depth is dropped and z stays 0.
    points.SetTargetPointPositions({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(points.Points(), (std::vector<Vector3>{{-3, 7, 0}, {5, 7, 0}, {-3, -3, 0}, {5, -3, 0}}));
    // Height now runs along z, so the third components are used, 3 + 6 = 9 and 3 - 6 = -3, and y
    // becomes 0.
    points.upIsZ = true;
    points.SetTargetPointPositions({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(points.Points(), (std::vector<Vector3>{{-3, 0, 9}, {5, 0, 9}, {-3, 0, -3}, {5, 0, -3}}));
}

}  // namespace
