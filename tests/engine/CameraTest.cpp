/*
 * Checks camera conversions between world, viewport and screen space against values worked out by
 * hand, then the choice of the main camera. The fixture fixes the screen at 200 x 100 pixels, and
 * the expected numbers depend on that size. In converted points z is the distance in front of the
 * camera in world units, not a normalised depth.
 */
#include <cmath>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance absorbs
// float rounding from the projection and rotation maths.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must follow the base set-up, and gives a full-screen camera an aspect of 2.
        Screen::SetResolution(200, 100);
    }
    Camera* Make(Vector3 position, Vector3 euler = {}) {
        Camera* c = GameObject::Create("camera")->AddComponent<Camera>();
        c->transform()->SetPosition(position);
        c->transform()->SetEulerAngles(euler);
        return c;
    }
};

TEST_F(CameraTest, PerspectiveConversionsOnKnownValues) {
    // fov 90 and aspect 2: at depth d the view spans 2d across and d up and down from the centre.
    Camera* cam = Make({0, 0, 0});
    cam->fieldOfView = 90.0f;
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    EXPECT_EQ(cam->pixelWidth(), 200);

    ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // At depth 10 the half width is 20, so x = 10 lies at 0.5 + 10 / 40 = 0.75.
    ExpectNear(cam->WorldToViewportPoint({10, 0, 10}), {0.75f, 0.5f, 10});
    ExpectNear(cam->WorldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10});
    // Viewport (0.75, 0.25) times 200 x 100 gives pixel (150, 25); the next line runs the same
    // numbers backwards.
    ExpectNear(cam->WorldToScreenPoint({10, -5, 10}), {150, 25, 10});
    ExpectNear(cam->ScreenToWorldPoint({150, 25, 10}), {10, -5, 10});
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 4}), {-8, -4, 4});
    ExpectNear(cam->ScreenToViewportPoint({50, 100, 3}), {0.25f, 1.0f, 3});
    ExpectNear(cam->ViewportToScreenPoint({0.25f, 1.0f, 3}), {50, 100, 3});

    // Pixel 150 is halfway from the centre to the right edge, where x equals depth, hence the
    // direction (1, 0, 1). The ray starts on the near plane, not at the camera.
    Ray ray = cam->ScreenPointToRay({150, 50, 0});
    ExpectNear(ray.direction, Vector3(1, 0, 1).normalized());
    EXPECT_NEAR(ray.origin.z, cam->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, PerspectiveCameraFollowsItsTransform) {
    Camera* cam = Make({5, 0, 0}, {0, 90, 0}); // looks along +x, right is -z
    cam->fieldOfView = 90.0f;
    ExpectNear(cam->WorldToViewportPoint({15, 0, 0}), {0.5f, 0.5f, 10});
    // Ten units ahead and ten to the right, which is -z after the turn: the same 0.75 as in the
    // unrotated case.
    ExpectNear(cam->WorldToViewportPoint({15, 0, -10}), {0.75f, 0.5f, 10});
    ExpectNear(cam->ViewportToWorldPoint({0.75f, 0.5f, 10}), {15, 0, -10});
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, 0}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, OrthographicConversionsOnKnownValues) {
    Camera* cam = Make({0, 0, -10});
    cam->orthographic = true;
    cam->orthographicSize = 5.0f; // half height 5, half width 10
    ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    ExpectNear(cam->WorldToViewportPoint({10, 5, 0}), {1, 1, 10});
    // Depth grows to 40 but x and y stay at the corner, as nothing shrinks with distance here.
    ExpectNear(cam->WorldToScreenPoint({-10, -5, 30}), {0, 0, 40});
    // x = -10 + 0.25 * 20 = -5 and y = -5 + 0.75 * 10 = 2.5; depth 0 is the camera's own plane, z
    // = -10.
    ExpectNear(cam->ViewportToWorldPoint({0.25f, 0.75f, 0}), {-5, 2.5f, -10});
    ExpectNear(cam->ScreenToWorldPoint({100, 50, 10}), {0, 0, 0});

    // Orthographic rays are parallel: the pixel moves the origin, here to the top right corner,
    // and leaves the direction alone.
    Ray ray = cam->ScreenPointToRay({200, 100, 0});
    ExpectNear(ray.origin, {10, 5, -10 + cam->nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
    Camera* cam = Make({0, 0, -10});
    cam->orthographic = true;
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f); // right half: 100 x 100 pixels
    EXPECT_EQ(cam->pixelRect(), Rect(100, 0, 100, 100));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    ExpectNear(cam->ViewportToScreenPoint({0, 0, 1}), {100, 0, 1});
    // This relies on the default orthographic size of 5: with aspect 1 the point is the view's top
    // right corner, so x = 100 + 100.
    ExpectNear(cam->WorldToScreenPoint({5, 5, 0}), {200, 100, 10});

    cam->rect = Rect(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f) << "an empty viewport does not divide by zero";
    Vector3 p = cam->ScreenToViewportPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(p.x));
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = Make({0, 0, 0});
    Camera* first = Make({0, 0, 0});
    Camera* second = Make({0, 0, 0});
    first->gameObject()->SetTag("MainCamera");
    second->gameObject()->SetTag("MainCamera");
    EXPECT_NE(untagged, Camera::main());
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Makes this camera main again, so the null below comes from the destruction, with no tick
    // needed.
    first->SetEnabled(true);
    Object::Destroy(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr) << "dead at once";
}

} // namespace
