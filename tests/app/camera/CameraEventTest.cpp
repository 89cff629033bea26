/*
 * Drives a scripted mouse over a box to check when CameraEvent runs a ModelEvent's click
 * listeners: not on the press, but on a release over the model. The fixture's 1080 x 1920 screen
 * makes one pixel one world unit here, so the screen centre points at the box.
 */
#include "app/camera/CameraEvent.h"

#include "core/scene/ModelEvent.h"
#include "tests/app/camera/CameraRig.h"

namespace {

using namespace CameraTest;

class CameraEventTest : public CameraRigTest {};

TEST_F(CameraEventTest, AReleaseOverAModelRunsItsClickHandlers) {
    auto* cameraObject = Motor::GameObject::Create("UICam");
    cameraObject->transform()->SetPosition(Vector3(0, 100, -100));
    cameraObject->transform()->LookAt(Vector3::zero);
    auto* cam = cameraObject->AddComponent<Motor::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 960.0f;
    cameraObject->AddComponent<CameraEvent>();
    auto* house = Box("House", Vector3::zero, Vector3(20, 20, 20), 0);
    int clicks = 0;
    house->AddComponent<ModelEvent>()->OnClickEvents.AddListener([&] { ++clicks; });
    Frame([](Motor::InputScript& s) {
        s.MouseMove(kCentre);
        s.MouseDown();
    });
    EXPECT_EQ(clicks, 0);
    Frame([](Motor::InputScript& s) { s.MouseUp(); });
    EXPECT_EQ(clicks, 1);
    Frame([](Motor::InputScript& s) {
        // The box reaches 10 units either side of the centre, so 200 pixels is well clear of it.
        s.MouseMove(kCentre + Vector2(200, 0)); // off the house
        s.MouseUp();
    });
    EXPECT_EQ(clicks, 1);
}

} // namespace
