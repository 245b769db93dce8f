#pragma once
// Camera: how the world maps to the screen. It turns world points into screen pixels and back, and
// screen points into rays for the physics casts; the renderer draws through the main camera.
//
// Conventions:
// - The camera looks along its transform's forward (+z local) with +x local to the right and +y
//   local up. With no rotation, a camera at z < 0 sees the battlefield's x-y plane with +x to the
//   right and +y up.
// - Screen points are pixels from the bottom-left corner of the area the camera renders to; their
//   z is the depth: world units from the camera along its forward direction. Viewport points are
//   the same with x and y in 0..1.
// - Only the camera's world position and rotation count; its scale is ignored.
// Promises: the projection settings are kept in range (see the setters), so converting a finite
// point always gives finite numbers. Never: no drawing, no state beyond its settings, no look at
// the window (the app sets the pixel size).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
public:
    /// Marks the camera that Camera::main() answers.
    bool isMain = false;
    /// Orthographic (parallel) projection when true, perspective when false.
    bool orthographic = false;

    /// Half the visible height in world units (orthographic); at least kMinimumExtent.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    /// Vertical field of view in degrees (perspective); kept within kMinimumFieldOfView to
    /// kMaximumFieldOfView.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Depths of the near and far planes; near at least kMinimumExtent, far beyond near.
    float nearClipPlane() const { return _near; }
    float farClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);

    /// The size in pixels of the area the camera renders to, set by the app; at least 1 x 1.
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    void SetPixelSize(int width, int height);
    /// Width over height.
    float aspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }

    /// Screen pixels (x, y) and depth (z) of a world point. A point behind a perspective camera
    /// gets a negative depth and mirrored x and y.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point at screen pixels (x, y) and depth z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// The ray from the near plane through screen pixels (x, y), going away from the camera; the
    /// screen point's z is ignored.
    Ray ScreenPointToRay(Vector3 screen) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// WorldToScreenPoint for the many points of one frame: the camera's world pose is read once,
    /// and every point gets exactly what WorldToScreenPoint gives it. Made from a camera that
    /// neither moves nor changes while it is used.
    class ScreenProjection {
    public:
        explicit ScreenProjection(const Camera& camera);
        Vector3 WorldToScreenPoint(Vector3 world) const;

    private:
        const Camera& _camera;
        Quaternion _toView;
        Vector3 _position;
    };

    /// The first camera, in creation order, that is flagged `isMain`, enabled and on an active
    /// object in the current engine's world; nullptr when there is none.
    static Camera* main();

    void OnCreate() override;
    void OnDestroy() override;

    static constexpr float kMinimumExtent = 1e-4f;
    static constexpr float kMinimumFieldOfView = 1e-3f;
    static constexpr float kMaximumFieldOfView = 179.0f;
    static constexpr int kDefaultPixelWidth = 540;
    static constexpr int kDefaultPixelHeight = 960;

private:
    /// Half the visible height at a depth along the view (world units).
    float HalfHeightAt(float depth) const;
    /// The viewport point of a point in the camera's own space.
    Vector3 ViewToViewportPoint(Vector3 view) const;

    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    int _pixelWidth = kDefaultPixelWidth;
    int _pixelHeight = kDefaultPixelHeight;
};

}  // namespace engine
