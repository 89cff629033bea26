#include "app/camera/CameraZoomProcess.h"

#include <cmath>

#include "engine/Input.h"
#include "tests/app/camera/CameraRig.h"

namespace {

using namespace CameraTest;

class CameraZoomProcessTest : public CameraRigTest {
protected:
    void Wheel(float y) {
        Frame([y](Motor::InputScript& s) { s.Wheel(y); });
    }
};

const float kStart = std::sqrt(20000.0f); // 141.42

TEST_F(CameraZoomProcessTest, WheelZoomsAlongTheAxisWithDampedEdgesAndHardLimits) {
    MakeRig();
    Wheel(1.5f); // at most 1.5 does nothing
    EXPECT_NEAR(CameraDistance(), kStart, 1e-3f);
    Wheel(10.0f); // forward brings the camera nearer by one unit per wheel unit
    EXPECT_NEAR(CameraDistance(), kStart - 10.0f, 1e-3f);
    EXPECT_NEAR(rig->transform()->position().x, 0.0f, 1e-4f); // along the line to the anchor
    EXPECT_NEAR(CameraZoomProcess::CurrentZoomRate(), 0.1f + 1.0f - (kStart - 10.0f) / 500.0f, 1e-5f);
    Wheel(kStart - 10.0f - 70.0f); // to 70, inside the near damped zone (50..90)
    EXPECT_NEAR(CameraDistance(), 70.0f, 1e-3f);
    Wheel(10.0f); // damped by (70 - 50) / 40
    EXPECT_NEAR(CameraDistance(), 65.0f, 1e-3f);
    Frame(); // released: settles toward 90 at 4 x frame time
    EXPECT_NEAR(CameraDistance(), 65.0f + 25.0f * 4.0f * kDt, 1e-3f);
    EXPECT_TRUE(zoom->isSuppressing);
    EXPECT_TRUE(rig->IsChangeCameraState());
    Wheel(100.0f); // overshoot snaps to the near limit exactly
    EXPECT_NEAR(CameraDistance(), 50.0f, 1e-3f);
    Wheel(-1000.0f); // and far out to the far limit
    EXPECT_NEAR(CameraDistance(), 500.0f, 1e-2f);
    for (int i = 0; i < 300; ++i)
        Frame();
    EXPECT_NEAR(CameraDistance(), 460.0f, 0.02f);
    EXPECT_FALSE(zoom->isSuppressing);
}

// A wheel turned over the UI (a popup's list over the city or the map) is the UI's: the view keeps its
// distance, and zooms again once the mouse is off the UI.
TEST_F(CameraZoomProcessTest, TheWheelOverTheUILeavesTheView) {
    MakeRig();
    bool overUI = true;
    TouchCamera::OverUI = [&overUI] { return overUI; };
    Wheel(-20.0f);
    EXPECT_NEAR(CameraDistance(), kStart, 1e-3f);
    overUI = false;
    Wheel(-20.0f);
    EXPECT_NEAR(CameraDistance(), kStart + 20.0f, 1e-3f);
}

TEST_F(CameraZoomProcessTest, OneWheelNotchIsAZoomStepOnTheWorldMapsRig) {
    // The world map scene's values: the lowest sensitivity of the game's rigs.
    MakeRig(true, true, [](TouchCamera&, CameraZoomProcess* z) {
        z->MinDistance = 24.0f;
        z->MaxDistance = 62.0f;
        z->SuppressLength = 4.0f;
        z->ScrollSensitivity = 10.0f;
    });
    rig->transform()->SetLocalPosition(Vector3(0.0f, 30.0f, -30.0f));
    const float start = CameraDistance();
    Wheel(Motor::Input::kWheelNotch);
    EXPECT_NEAR(CameraDistance(), start - 4.0f, 1e-3f) << "one notch forward";
    Wheel(-Motor::Input::kWheelNotch);
    EXPECT_NEAR(CameraDistance(), start, 1e-3f) << "and one back";
}

// The world map's camera is orthographic: moving it along its line alone would change nothing on the
// screen. Its size follows the distance, so the wheel and the glides show the floor larger and smaller.
TEST_F(CameraZoomProcessTest, AnOrthographicCameraSeesAsMuchAsItsDistanceGives) {
    MakeRig();
    const Vector3 floorPoint(100.0f, 0.0f, 0.0f); // 100 pixels right of the centre at the start
    auto screenX = [&] { return camera->WorldToScreenPoint(floorPoint).x - kCentre.x; };
    EXPECT_NEAR(screenX(), 100.0f, 0.01f);
    Wheel(kStart / 2.0f); // half the distance: twice as large
    EXPECT_NEAR(CameraDistance(), kStart / 2.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 480.0f, 0.01f);
    EXPECT_NEAR(screenX(), 200.0f, 0.05f);
    std::int32_t frames = 0;
    rig->ZoomEffect(500.0f, frames); // a glide out: smaller at every step
    Frame();
    EXPECT_NEAR(camera->orthographicSize, 960.0f * CameraDistance() / kStart, 0.01f);
    for (int i = 0; i < 200 && zoom->IsEffectZooming; ++i)
        Frame();
    EXPECT_NEAR(screenX(), 100.0f * kStart / CameraDistance(), 0.05f);
    EXPECT_LT(screenX(), 30.0f);
}

TEST_F(CameraZoomProcessTest, PinchZoomsAndHoldsWhileTheFingersRest) {
    MakeRig();
    Frame([](Motor::InputScript& s) {
        s.TouchBegin(0, {400, 960});
        s.TouchBegin(1, {600, 960});
    });
    Frame([](Motor::InputScript& s) { s.TouchMove(1, {610, 960}); }); // spread 10
    EXPECT_NEAR(CameraDistance(), kStart - 10.0f, 1e-3f);
    EXPECT_TRUE(zoom->isZoomming);
    Frame(); // resting fingers: no change, still zooming
    EXPECT_NEAR(CameraDistance(), kStart - 10.0f, 1e-3f);
    EXPECT_TRUE(zoom->isZoomming);
    EXPECT_FALSE(move->Pressed()); // a pinch resets the pan
}

TEST_F(CameraZoomProcessTest, NoPinchDuringTheTutorial) {
    MakeRig();
    CameraZoomProcess::TutorialRunning = [] { return true; };
    Wheel(30.0f);
    EXPECT_NEAR(CameraDistance(), kStart, 1e-3f);
    EXPECT_FALSE(zoom->Zoom());
}

TEST_F(CameraZoomProcessTest, GlideToADistanceAtStartMiddleAndEnd) {
    MakeRig();
    std::int32_t frames = 0;
    rig->ZoomEffect(9000.0f, frames); // beyond the far limit: glides to 500
    const float gap = 500.0f - kStart;
    EXPECT_TRUE(zoom->IsEffectZooming);
    EXPECT_NEAR(CameraDistance(), 500.0f - gap * 0.9f, 1e-2f); // the first step runs at once
    EXPECT_GT(frames, 30);
    Wheel(50.0f); // pinch is suspended meanwhile
    EXPECT_NEAR(CameraDistance(), 500.0f - gap * 0.81f, 1e-2f);
    for (int i = 1; i < frames; ++i)
        Frame();
    EXPECT_TRUE(zoom->IsEffectZooming);
    Frame(); // the step after the last glide frame finds the camera within 5 units
    EXPECT_FALSE(zoom->IsEffectZooming);
    EXPECT_LE(500.0f - CameraDistance(), 5.0f);
    EXPECT_GT(500.0f - CameraDistance(), 5.0f * 0.9f);

    // A new request during a glide restarts from where the camera is.
    rig->ZoomEffect(100.0f, frames);
    Frame();
    const float at = CameraDistance();
    rig->ZoomEffect(300.0f, frames);
    EXPECT_NEAR(CameraDistance(), at + (300.0f - at) * 0.1f, 1e-2f);
    for (int i = 0; i < 100 && zoom->IsEffectZooming; ++i)
        Frame();
    EXPECT_NEAR(CameraDistance(), 300.0f, 5.0f);
}

// The staged world places its camera over the tile the tutorial points at while the first glide to the
// largest zoom still runs, and no pinch settles the camera during the tutorial: the glide must end over the
// new place, or the view stays over the old one.
TEST_F(CameraZoomProcessTest, APlacementDuringAGlideEndsItAtOnceOverTheNewPlace) {
    MakeRig();
    CameraZoomProcess::TutorialRunning = [] { return true; };
    std::int32_t frames = 0;
    rig->ZoomEffect(500.0f, frames);
    Frame();
    rig->SetCameraPosition(300.0f, 200.0f);
    EXPECT_FALSE(zoom->IsEffectZooming);
    EXPECT_NEAR(CameraDistance(), 500.0f, 0.01f);
    for (int i = 0; i < 10; ++i)
        Frame();
    // The screen's centre looks at the new place: the camera stands straight behind it.
    const Vector3 offset = rig->transform()->position() - anchor->transform()->position();
    EXPECT_NEAR(offset.x, 0.0f, 0.01f);
    EXPECT_NEAR(offset.y, -offset.z, 0.01f);
}

TEST_F(CameraZoomProcessTest, OversizedSensitivityIsReplacedAtCreation) {
    MakeRig(true, true, [](TouchCamera&, CameraZoomProcess* z) { z->ScrollSensitivity = 300.0f; });
    EXPECT_FLOAT_EQ(zoom->ScrollSensitivity, 50.0f + 450.0f * 0.125f);
}

} // namespace
