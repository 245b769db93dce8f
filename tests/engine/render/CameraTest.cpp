// The camera's mapping between the world and the screen, its rays, and which camera is the main one.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Checks the camera's conversions by building cameras from setups and comparing the points they
// return with values worked out by hand or with a round trip. MakeCamera puts its object into
// whichever engine is current, so a test may use the fixture's engine or declare a fresh one
// first. Screen points run from the lower-left corner with y upwards, and their z holds the depth
// along the view, which is what lets ScreenToWorldPoint undo WorldToScreenPoint. Cameras made in a
// loop pile up in one world, which matters only where rays or the main camera are looked up.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float Tan(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 180.0f); }

// One row of a table: the text in what serves both as the object's name and as the trace label of
// a failure.
struct CameraSetup {
    std::string what;
    bool orthographic;
    float sizeOrFov;  // orthographic size, or vertical field of view in degrees
    int width, height;
    Vector3 position;
    Vector3 euler;
};

class CameraTest : public ::testing::Test {
protected:
    // Uses Engine::Current() and not the engine member, so that a test which declares its own
    // Engine gets the camera in that world. The reference points at a component held by the new
    // object, so it must not be used after that engine is gone.
    Camera& MakeCamera(const CameraSetup& s, bool isMain = false) {
        GameObject& object = Engine::Current().world().CreateObject(s.what);
        object.transform().SetLocalPosition(s.position);
        object.transform().SetLocalEulerAngles(s.euler);
        auto& camera = object.AddComponent<Camera>();
        camera.orthographic = s.orthographic;
        // sizeOrFov is passed to one setter only; the value of the other projection stays at its
        // default.
        if (s.orthographic)
            camera.SetOrthographicSize(s.sizeOrFov);
        else
            camera.SetFieldOfView(s.sizeOrFov);
        camera.SetPixelSize(s.width, s.height);
        camera.isMain = isMain;
        return camera;
    }
    Engine engine;  // tables that need a clean world start a fresh engine, which becomes current
};

// The orthographic size is half the visible height: 10.5 / 1080 * 0.5 * 1920 is about 9.33, and
// times the aspect 1080 / 1920 that gives a half width of 5.25.
const std::vector<CameraSetup> kSetups = {
    {"ortho portrait", true, 5, 540, 960, {0, 0, -10}, {}},
    {"ortho phone, width 10.5", true, 10.5f / 1080 * 0.5f * 1920, 1080, 1920, {1, -2, -10}, {}},
    {"ortho tilted", true, 7, 1920, 1080, {0, 3, -10}, {20, -10, 5}},
    {"perspective 60", false, 60, 540, 960, {0, 0, -10}, {}},
    {"perspective wide", false, 121.28f, 1080, 1920, {2, 1, -15}, {}},
    {"perspective tilted", false, 45, 800, 1280, {0, -8, -12}, {-30, 15, 0}},
};

TEST_F(CameraTest, DefaultOrientationSeesThePlaneWithXRightAndYUp) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = MakeCamera({"cam", orthographic, orthographic ? 5.0f : 60.0f, 540, 960, {0, 0, -10}, {}});
        // The world origin lies straight ahead, so it lands on the middle of 540 x 960, and its
        // depth is 0 - (-10) = 10.
        ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
        Vector3 right = camera.WorldToScreenPoint({1, 0, 0});
        Vector3 up = camera.WorldToScreenPoint({0, 1, 0});
        // Only the direction is checked, as the scale differs: one unit is 960 / 10 = 96 pixels in
        // the orthographic view and about 83 in the perspective one.
        EXPECT_GT(right.x, 270);
        EXPECT_NEAR(right.y, 480, 1e-3f);
        EXPECT_GT(up.y, 480);
        EXPECT_NEAR(up.x, 270, 1e-3f);
        // The setup asks for 540 pixels, so this also ties the default width to the size used
        // throughout these tests.
        EXPECT_EQ(camera.pixelWidth(), Camera::kDefaultPixelWidth);
    }
}

TEST_F(CameraTest, WorldToScreenToWorldRoundTripsAtTheDepth) {
    // Some points fall outside the picture, such as x = -4 in the portrait setup, where it maps to
    // 270 - 4 * 96 = -114. The conversions must not clamp to the screen or the way back would
    // miss.
    const std::vector<Vector3> points = {{0, 0, 0}, {2.5f, -3, 0}, {-4, 6, 3}, {10, 10, 40}};
    for (const CameraSetup& setup : kSetups) {
        Camera& camera = MakeCamera(setup);
        for (Vector3 p : points) {
            SCOPED_TRACE(testing::Message() << setup.what << " at " << p.x << "," << p.y << "," << p.z);
            Vector3 screen = camera.WorldToScreenPoint(p);
            ExpectNear(camera.ScreenToWorldPoint(screen), p);
            // Compared in pixels, where values run into the hundreds, hence the wider tolerance
            // than for world units.
            ExpectNear(camera.ViewportToScreenPoint(camera.WorldToViewportPoint(p)), screen, 1e-2f);
            // The depth is the distance along the view, whatever the screen position.
            EXPECT_NEAR(screen.z, Vector3::Dot(p - camera.transform().position(), camera.transform().forward()), 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenCornersSpanTheVisibleRectangle) {
    struct Case {
        CameraSetup setup;
        float depth;
        // Worked out apart from the camera: the half width is the half height times width /
        // height, so the landscape case gives 3 * 1600 / 800 = 6.
        float halfWidth, halfHeight;  // of the visible rectangle at that depth
    };
    const std::vector<Case> cases = {
        // A phone-wide camera shows exactly 10.5 world units across.
        {{"ortho phone", true, 10.5f / 1080 * 0.5f * 1920, 1080, 1920, {1, 2, -10}, {}}, 10, 5.25f, 10.5f / 1080 * 960},
        {{"ortho landscape", true, 3, 1600, 800, {0, 0, -5}, {}}, 5, 6, 3},
        {{"perspective 60", false, 60, 540, 960, {0, 0, -10}, {}}, 10, 10 * Tan(30) * 540 / 960, 10 * Tan(30)},
        // A vertical view of 121.28 degrees on 1080 x 1920 keeps 90 degrees across.
        {{"perspective 90 across", false, 121.28f, 1080, 1920, {0, 0, -10}, {}}, 10, 10, 10 * 1920.0f / 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup.what);
        Camera& camera = MakeCamera(c.setup);
        // Adding the depth to z alone is right only because no case here turns its camera.
        Vector3 centre = c.setup.position + Vector3{0, 0, c.depth};
        float w = static_cast<float>(c.setup.width), h = static_cast<float>(c.setup.height);
        // Grows with the rectangle because 121.28 degrees is a rounded angle: at depth 10 it puts
        // the upper edge about 0.0016 off, more than the default tolerance allows.
        const float tolerance = 2e-3f * c.halfHeight;
        ExpectNear(camera.ScreenToWorldPoint({0, 0, c.depth}), centre + Vector3{-c.halfWidth, -c.halfHeight, 0}, tolerance);
        ExpectNear(camera.ScreenToWorldPoint({w, h, c.depth}), centre + Vector3{c.halfWidth, c.halfHeight, 0}, tolerance);
        ExpectNear(camera.ScreenToWorldPoint({w, 0, c.depth}), centre + Vector3{c.halfWidth, -c.halfHeight, 0}, tolerance);
        // The fourth corner goes the other way, from world to screen, so this tolerance is half a
        // pixel.
        ExpectNear(camera.WorldToScreenPoint(centre + Vector3{-c.halfWidth, c.halfHeight, 0}), {0, h, c.depth}, 0.5f);
    }
}

TEST_F(CameraTest, RayThroughAScreenPointHitsTheCardUnderIt) {
    for (const CameraSetup& setup : kSetups) {
        SCOPED_TRACE(setup.what);
        // Declared before MakeCamera so that it is current by then, and inside the loop so that no
        // card of an earlier setup is left to be hit.
        Engine fresh;  // a world with just this camera and one card
        Camera& camera = MakeCamera(setup);
        const Transform& view = camera.transform();

        GameObject& card = fresh.world().CreateObject("card");
        card.layer = 7;
        card.transform().SetLocalPosition({1, -1, 0});
        // With its centre at (1, -1) the card spans x from 0 to 2 and y from -2.5 to 0.5. The
        // target (1.6, -0.2) is inside, and (4, -1) is two units past its right edge.
        card.AddComponent<BoxCollider>().size = {2, 3, 0};

        // Aim at a point of the card a little off its centre, through its screen position.
        const Vector3 target{1.6f, -0.2f, 0};
        Vector3 screen = camera.WorldToScreenPoint(target);
        // The depth is replaced by 0 to show that x and y alone choose the ray.
        Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0});
        auto hit = Physics::Raycast(ray, Physics::kInfinity, LayerMask::Of(7));
        // Stops the test here on a miss, since the lines below dereference the hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject().name, "card");
        ExpectNear(hit->point, target);
        // The ray starts on the near plane and leaves the camera.
        EXPECT_NEAR(Vector3::Dot(ray.origin - view.position(), view.forward()), camera.nearClipPlane(), 1e-4f);
        EXPECT_GT(Vector3::Dot(ray.direction, view.forward()), 0);
        // A screen point beside the card hits nothing.
        Vector3 beside = camera.WorldToScreenPoint({4, -1, 0});
        EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay(beside)));
    }
}

TEST_F(CameraTest, MainIsTheFirstFlaggedEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({"unflagged", true, 5, 540, 960, {}, {}});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& disabled = MakeCamera({"disabled", true, 5, 540, 960, {}, {}}, true);
    disabled.SetEnabled(false);
    Camera& hidden = MakeCamera({"hidden", true, 5, 540, 960, {}, {}}, true);
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({"first", true, 5, 540, 960, {}, {}}, true);
    Camera& second = MakeCamera({"second", true, 5, 540, 960, {}, {}}, true);
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    // This camera was made before the second one, so it takes over as soon as it is enabled. The
    // answer follows the present state and not the order of enabling.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &disabled);
}

TEST_F(CameraTest, OutOfRangeSettingsKeepEveryConversionFinite) {
    Camera& camera = MakeCamera({"cam", false, 60, 540, 960, {0, 0, -10}, {}});
    camera.SetFieldOfView(1000);
    EXPECT_EQ(camera.fieldOfView(), Camera::kMaximumFieldOfView);
    // NaN compares false with everything, so an ordinary clamp would let it through; it has to end
    // at the minimum.
    camera.SetFieldOfView(std::nanf(""));
    EXPECT_EQ(camera.fieldOfView(), Camera::kMinimumFieldOfView);
    camera.SetOrthographicSize(0);
    EXPECT_EQ(camera.orthographicSize(), Camera::kMinimumExtent);
    // A height of zero would make the aspect ratio a division by zero, so both sides are held at
    // one pixel or more.
    camera.SetPixelSize(0, -5);
    EXPECT_EQ(camera.pixelWidth(), 1);
    EXPECT_EQ(camera.pixelHeight(), 1);
    // Both planes are negative and in the wrong order; afterwards near must be positive and far
    // beyond it.
    camera.SetClipPlanes(-1, -2);
    EXPECT_GT(camera.nearClipPlane(), 0);
    EXPECT_GT(camera.farClipPlane(), camera.nearClipPlane());

    // Picture size and field of view return to normal, while the orthographic size stays at its
    // minimum, so the orthographic pass runs at the most extreme scale.
    camera.SetPixelSize(540, 960);
    camera.SetFieldOfView(60);
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // The camera's own position, a point in its plane, and one behind it.
        for (Vector3 p : {Vector3{0, 0, -10}, Vector3{3, 1, -10}, Vector3{3, 1, -20}}) {
            SCOPED_TRACE(testing::Message() << (orthographic ? "ortho " : "persp ") << p.x << "," << p.y << "," << p.z);
            Vector3 s = camera.WorldToScreenPoint(p);
            EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
            EXPECT_LE(s.z, 0);  // not in front: the caller can tell
        }
    }
}

}  // namespace
