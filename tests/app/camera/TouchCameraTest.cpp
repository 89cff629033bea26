/*
 * Drives a camera rig frame by frame with scripted input and checks where its anchor ends up,
 * which callbacks run and in what order. Presses and releases become clicks or drags depending on
 * a movement threshold; drags pan the anchor and leave inertia, while glides and model following
 * move it without a finger. These modes exclude or end one another, so many tests start one and
 * then disturb it with input. In this rig one pixel from the screen centre is one world unit on
 * the ground, which lets the expected positions be read straight from the finger positions.
 */
#include "app/camera/TouchCamera.h"

#include <cmath>
#include <vector>

#include "app/scenes/Model.h"
#include "engine/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "tests/app/camera/CameraRig.h"

namespace {

using namespace CameraTest;

class TouchCameraTest : public CameraRigTest {};

TEST_F(TouchCameraTest, CreationBuildsTheFloorLayersFogAndThreshold) {
    MakeRig(true, true, [](TouchCamera& r, CameraZoomProcess*) {
        r.fogToggle = true;
        r.startDistance = 10.0f;
        r.endDistance = 20.0f;
    });
    // The values set in the callback above must reach the global render settings, so the fog
    // checks below read those and not the rig's own fields.
    EXPECT_EQ(rig->Anchor(), anchor->transform());
    EXPECT_EQ(rig->gameObject()->layer(), 31);
    // Bit 5 of the culling mask is cleared, so this camera does not draw objects on layer 5.
    EXPECT_EQ(rig->CachedCamera()->cullingMask & (1 << 5), 0);
    EXPECT_TRUE(Motor::RenderSettings::fog);
    EXPECT_EQ(Motor::RenderSettings::fogMode, Motor::FogMode::Linear);
    EXPECT_FLOAT_EQ(Motor::RenderSettings::fogEndDistance, 20.0f);
    Motor::Transform* floor = anchor->transform()->Find("TouchArea");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->gameObject()->layer(), 31);
    // The camera starts sqrt(20000), about 141.42, from the anchor. One percent of that, 1.414, is
    // the movement that separates a click from a drag.
    EXPECT_NEAR(move->MoveCriticalAmount(), std::sqrt(20000.0f) * 0.01f, 1e-4f);
    // At the starting distance this is 1.1 - 141.42 / 500, about 0.817. The rate falls as the
    // camera moves away.
    EXPECT_NEAR(CameraZoomProcess::CurrentZoomRate(), 0.1f + 1.0f - std::sqrt(20000.0f) / 500.0f, 1e-5f);
    // The floor is hit everywhere; the centre of the screen looks at the anchor.
    auto hit = rig->Pick3DWorld(Vector3(kCentre.x + 25.0f, kCentre.y, 0));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 25.0f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 0.0f, 1e-3f);
    // Outside the viewport nothing is picked; the edge still is.
    EXPECT_FALSE(rig->ScreenPointToRay(Vector3(-1, 5, 0)));
    EXPECT_FALSE(rig->Pick3DWorld(Vector3(1081, 5, 0)));
    // The far corner is inclusive: 1080 still gives a ray, while 1081 and -1 above do not.
    EXPECT_TRUE(rig->ScreenPointToRay(Vector3(1080, 1920, 0)));
}

TEST_F(TouchCameraTest, TapDispatchPrefersModelsThenTheFloor) {
    MakeRig();
    Motor::GameObject* house = Box("House", Vector3::zero, Vector3(20, 20, 20), 0);
    std::vector<std::string> calls;
    rig->OnTouchDown = [&] { calls.push_back("down"); };
    rig->OnTouchUp = [&](Motor::GameObject* g) {
        calls.push_back(g != nullptr ? "up:" + g->name() : "up:null");
    };
    rig->OnClick3DModel = [&](Motor::GameObject* g) { calls.push_back("model:" + g->name()); };
    rig->OnClickEmptyFloor = [&] { calls.push_back("floor"); };
    // Press and release go into separate frames, so the rig sees the press and handles it before
    // the release arrives.
    auto tap = [&] {
        Frame([](Motor::InputScript& s) {
            s.MouseMove(kCentre);
            s.MouseDown();
        });
        Frame([](Motor::InputScript& s) { s.MouseUp(); });
    };
    tap();
    // The click handler runs before the up handler, and both receive the object under the point.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "model:House", "up:House"}));
    // The picked object is forgotten after the release, so nothing carries over into the next tap.
    EXPECT_EQ(rig->Last3DGameObject, nullptr);

    // Without a model handler the floor handler runs although a model lies under the point.
    calls.clear();
    rig->OnClick3DModel = nullptr;
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "floor", "up:null"}));

    // Over the UI: no down callback and no click, but the up callback still runs.
    calls.clear();
    // OverUI is a static hook shared by every rig, not a member of this one.
    TouchCamera::OverUI = [] { return true; };
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"up:null"}));
    (void)house;
}

TEST_F(TouchCameraTest, DragPansTheGroundWithTheFingerAndGlidesOnAfterRelease) {
    MakeRig();
    int clicks = 0;
    std::vector<std::string> ups;
    rig->OnClickEmptyFloor = [&] { ++clicks; };
    rig->OnTouchUp = [&](Motor::GameObject* g) { ups.push_back(g == nullptr ? "null" : g->name()); };
    Frame([](Motor::InputScript& s) { s.TouchBegin(0, kCentre); });
    // The finger travels 30 pixels in steps of 10, each far above the 1.414 threshold, so the
    // gesture becomes a drag.
    for (float x : {10.0f, 20.0f, 30.0f})
        Frame([x](Motor::InputScript& s) { s.TouchMove(0, kCentre + Vector2(x, 0)); });
    // The anchor moves against the finger so that the ground appears to stick to it. It is 20
    // units along here, and the remaining 10 arrive in the release frame below, which makes the
    // total match the finger's 30 pixels.
    EXPECT_NEAR(anchor->transform()->position().x, -20.0f, 1e-3f);
    EXPECT_TRUE(move->IsMove());
    Frame([](Motor::InputScript& s) { s.TouchEnd(0); });
    EXPECT_NEAR(anchor->transform()->position().x, -30.0f, 1e-3f);
    EXPECT_EQ(clicks, 0);
    // A release that ends a drag still reports up, but with no object and without a click.
    EXPECT_EQ(ups, (std::vector<std::string>{"null"}));
    // Inertia: 500 units/s by the last drag frame's step, slowed by 1 - 3.5 x 0.02 each frame.
    Frame();
    // The first inertia step runs at full speed: 500 x 0.02 = 10 units, from -30 to -40.
    EXPECT_NEAR(anchor->transform()->position().x, -40.0f, 1e-3f);
    Frame();
    // The speed is now 500 x 0.93 = 465, so this step is 9.3 units and ends at -49.3.
    EXPECT_NEAR(anchor->transform()->position().x, -40.0f - 465.0f * kDt, 1e-3f);
    // 500 x 0.93^n falls under 0.01 after about 150 frames, so 400 are ample for the glide to die
    // out.
    for (int i = 0; i < 400; ++i)
        Frame();
    EXPECT_LE(move->Velocity().magnitude(), 0.01f);
    const float rest = anchor->transform()->position().x;
    Frame();
    // Compared without a tolerance of its own, because a rig at rest must not creep by tiny
    // inertia steps.
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, rest);
}

TEST_F(TouchCameraTest, SmallMovesAreClicksAndFastDragsAreCapped) {
    MakeRig();
    int clicks = 0;
    rig->OnClickEmptyFloor = [&] { ++clicks; };
    Frame([](Motor::InputScript& s) { s.TouchBegin(0, kCentre); });
    Frame([](Motor::InputScript& s) { s.TouchMove(0, kCentre + Vector2(1.0f, 0)); }); // below 1.414
    Frame([](Motor::InputScript& s) { s.TouchEnd(0); });
    // One pixel stays under the threshold, so the gesture remains a click and the anchor does not
    // move at all.
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 0.0f);

    Frame([](Motor::InputScript& s) { s.TouchBegin(0, kCentre); });
    Frame([](Motor::InputScript& s) { s.TouchMove(0, kCentre + Vector2(100.0f, 0)); });
    Frame([](Motor::InputScript& s) { s.TouchMove(0, kCentre + Vector2(200.0f, 0)); });
    // The cap applies to the stored velocity, so it limits the inertia and not the drag itself.
    EXPECT_FLOAT_EQ(move->Velocity().magnitude(), 1000.0f); // 100 / 0.02 capped
    Frame([](Motor::InputScript& s) { s.TouchEnd(0); });
    const float released = anchor->transform()->position().x;
    Frame();
    // At the cap a frame carries the anchor 1000 x 0.02 = 20 units further; uncapped it would have
    // been 100.
    EXPECT_NEAR(anchor->transform()->position().x, released - 1000.0f * kDt, 1e-3f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchCameraTest, PanLimitsClampDeltasButNotPlacements) {
    MakeRig();
    // The components are the greatest x, the least x, the greatest z and the least z, so x may run
    // from -50 to 100 and z from -10 to 30.
    rig->cameraMoveArea = Motor::Vector4(100.0f, -50.0f, 30.0f, -10.0f);
    // The vector overload takes a delta and returns the part that was applied: 250 is cut to 100
    // and -40 to -10, while the height of 7 has no limit.
    EXPECT_EQ(rig->SetCameraPosition(Vector3(250, 7, -40)), Vector3(100, 7, -10));
    EXPECT_EQ(rig->CameraPosition(), Vector3(100, 7, -10));
    // The anchor already stands on the x limit, so nothing of the 10 is applied.
    EXPECT_EQ(rig->SetCameraPosition(Vector3(10, 0, 0)), Vector3::zero);
    // The overload with two numbers is an absolute placement in x and z. It ignores the limits and
    // keeps the height of 7.
    rig->SetCameraPosition(500.0f, 600.0f);
    EXPECT_EQ(rig->CameraPosition(), Vector3(500, 7, 600));
    EXPECT_EQ(rig->PickPosition, Vector3(500, 0, 600));
    // Asking clears the flag, so a change is reported once and a second reader in the same frame
    // would miss it.
    EXPECT_TRUE(rig->IsChangeCameraState());
    EXPECT_FALSE(rig->IsChangeCameraState());

    // A drag against the edge moves nothing, keeps the held-back part and makes no inertia.
    rig->cameraMoveArea = Motor::Vector4(500.0f, -1000.0f, 1000.0f, -1000.0f);
    Frame([](Motor::InputScript& s) { s.TouchBegin(0, kCentre); });
    Frame([](Motor::InputScript& s) { s.TouchMove(0, kCentre - Vector2(10.0f, 0)); });
    Frame([](Motor::InputScript& s) { s.TouchMove(0, kCentre - Vector2(20.0f, 0)); });
    EXPECT_FLOAT_EQ(rig->CameraPosition().x, 500.0f);
    // Both steps of 10 are held back and add up to 20 while the anchor stays put. The velocity
    // stays zero, so a release here would not glide.
    EXPECT_NEAR(move->Delta().x, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(move->Velocity().magnitude(), 0.0f);
}

TEST_F(TouchCameraTest, CityGlideStepsToItsPointAndATouchEndsIt) {
    MakeRig();
    Frame(); // the zoom runs once
    const float r = CameraZoomProcess::CurrentZoomRate();
    std::int32_t frames = -1;
    // The frame count is written back through the reference; it starts at -1 so that a positive
    // value proves it was set.
    rig->PickWorldPosition(Vector3(200, 5, 0), 0.0f, frames, true, 0.1f);
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(rig->Hold());
    // The height difference of 5 counts towards the total distance although the glide itself will
    // not change the height.
    EXPECT_NEAR(rig->TotalDistance, std::sqrt(200.0f * 200.0f + 25.0f), 1e-3f);
    Frame();
    // Each step covers a tenth of the way left: 200 x 0.1 = 20, then 180 x 0.1 = 18, which gives
    // 38 below.
    EXPECT_NEAR(rig->CameraPosition().x, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig->CameraPosition().y, 0.0f); // the height stays the anchor's
    Frame();
    EXPECT_NEAR(rig->CameraPosition().x, 38.0f, 1e-3f);
    int n = 0;
    // The bound on n keeps a glide that fails to end from hanging the test.
    while (rig->HasPickModel && n < 200) {
        Frame();
        ++n;
    }
    EXPECT_FALSE(rig->HasPickModel);
    // The glide stops short of its point once less than 10 / r is left, about 12.2 units at a rate
    // of 0.817. The lower bound allows one more step of slack.
    EXPECT_GT(rig->CameraPosition().x, 200.0f - 10.0f / r - 20.0f);
    EXPECT_LT(200.0f - rig->CameraPosition().x, 10.0f / r);
    // A glide's own rate lasts for that glide; reaching the end puts the default back.
    EXPECT_FLOAT_EQ(rig->pickLerpRate, TouchCamera::DefaultLerfRate);

    // A press during the glide ends it after this frame's step, taken at the default rate the end restores.
    rig->PickWorldPosition(Vector3(-300, 0, 0), 0.0f, frames, true, 0.5f);
    const float before = rig->CameraPosition().x;
    Frame([](Motor::InputScript& s) { s.TouchBegin(0, kCentre); });
    EXPECT_FALSE(rig->HasPickModel);
    EXPECT_NEAR(rig->CameraPosition().x, before + (-300.0f - before) * 0.1f, 1e-3f);
    const float stopped = rig->CameraPosition().x;
    Frame([](Motor::InputScript& s) { s.TouchEnd(0); });
    // The release after an interrupted glide neither resumes it nor adds inertia.
    EXPECT_FLOAT_EQ(rig->CameraPosition().x, stopped);
}

TEST_F(TouchCameraTest, InputBlockStopsGesturesButNotAGlide) {
    MakeRig();
    int clicks = 0, pressedEvents = 0;
    rig->OnClickEmptyFloor = [&] { ++clicks; };
    // The event is raised once in the first idle frame, not at all while input is blocked, and
    // once more after the block is lifted.
    rig->ChangePressed += [&](void*, Tarnwick::Skarvo::EventArgs<bool, Vector3>&) { ++pressedEvents; };
    Frame();
    EXPECT_EQ(pressedEvents, 1);
    // Input stays blocked from this Get until the matching Release further down.
    rig->InputBlockRequest->Get();
    Frame([](Motor::InputScript& s) { s.TouchBegin(0, kCentre); });
    Frame([](Motor::InputScript& s) { s.TouchEnd(0); });
    Frame([](Motor::InputScript& s) { s.Wheel(20.0f); });
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(pressedEvents, 1);
    // The wheel step of 20 was swallowed as well, so the camera is still at its starting distance.
    EXPECT_NEAR(CameraDistance(), std::sqrt(20000.0f), 1e-3f);
    std::int32_t frames = 0;
    rig->PickWorldPosition(Vector3(100, 0, 0), 0.0f, frames, true, 0.5f);
    // At a rate of 0.5 the anchor passes 50, 75 and 87.5, so 20 frames are more than enough to
    // arrive.
    for (int i = 0; i < 20 && rig->HasPickModel; ++i)
        Frame();
    EXPECT_FALSE(rig->HasPickModel);
    EXPECT_GT(rig->CameraPosition().x, 80.0f);
    rig->InputBlockRequest->Release();
    Frame();
    EXPECT_EQ(pressedEvents, 2);
}

TEST_F(TouchCameraTest, FollowChasesTheModelAndAClickEndsIt) {
    MakeRig();
    auto* marker =
        Motor::GameObject::Create("Marker")->AddComponent<Tarnwick::Skarvo::Client::Scenes::Model>();
    marker->SetPosition(Vector3(100, 0, 0));
    rig->TraceModel(marker, 0.0f, false);
    // The distance at the start of the follow is kept as the divisor for the later steps.
    EXPECT_FLOAT_EQ(rig->TotalDistance, 100.0f);
    Frame();
    EXPECT_NEAR(rig->CameraPosition().x, 100.0f, 1e-3f); // t = 1 while the distance is the starting one
    marker->SetPosition(Vector3(110, 0, 0));
    Frame();
    // The marker is 10 away and the follow began at 100, so t = 1 - (100 - 10) / 100 = 0.1 and the
    // step is 10 x 0.1 = 1. The nearer the marker, the gentler the chase.
    EXPECT_NEAR(rig->CameraPosition().x, 101.0f, 1e-3f); // t = 1 - 90 / 100
    EXPECT_TRUE(rig->IsChangeCameraState());
    // Drags do not pan while following; the release counts as a click and stops the follow.
    Frame([](Motor::InputScript& s) { s.TouchBegin(0, kCentre); });
    Frame([](Motor::InputScript& s) { s.TouchMove(0, kCentre + Vector2(40, 0)); });
    Frame([](Motor::InputScript& s) { s.TouchEnd(0); });
    EXPECT_EQ(rig->TraceTarget, nullptr);
    // Following no model is accepted and leaves the rig without a target.
    rig->TraceModel(nullptr, 0.0f, false);
    EXPECT_EQ(rig->TraceTarget, nullptr);
}

TEST_F(TouchCameraTest, WorldGlideEndsWithinTraceDistanceOrOnRelease) {
    MakeRig();
    Frame();
    std::int32_t frames = 0;
    rig->PickWorldPosition(Vector3(0, 0, 400), 20.0f, frames, false, 0.1f);
    Frame([](Motor::InputScript& s) { s.MouseUp(); });
    EXPECT_FALSE(rig->HasPickModel);
    // Unlike the city glide, which takes one more step when a press ends it, this one ends on the
    // release before it has moved.
    EXPECT_FLOAT_EQ(rig->CameraPosition().z, 0.0f);
    rig->PickWorldPosition(Vector3(0, 0, 400), 20.0f, frames, false, 0.1f);
    // Steps of a tenth of the way left would need 29 frames to come within 20 of a point 400 away.
    // Ten frames suffice here, so a world glide closes in faster than a city one.
    for (int i = 0; i < 10 && rig->HasPickModel; ++i)
        Frame();
    EXPECT_FALSE(rig->HasPickModel);
    EXPECT_LT(400.0f - rig->CameraPosition().z, 20.0f);
}

TEST_F(TouchCameraTest, WithoutProcessesOrCameraTheRigStillAnswers) {
    MakeRig(false, false);
    EXPECT_EQ(rig->ZoomDistance(), 0.0f);
    // Starts at 7 so that the 0 below shows the count is written even when there is nothing to run
    // the zoom.
    std::int32_t frames = 7;
    rig->ZoomEffect(300.0f, frames);
    EXPECT_EQ(frames, 0);
    rig->PickWorldPosition(Vector3(50, 0, 0), 0.0f, frames, true, 0.5f);
    // The glide has to find its end without a zoom process to take part in it.
    for (int i = 0; i < 20 && rig->HasPickModel; ++i)
        Frame();
    EXPECT_FALSE(rig->HasPickModel);
    // A rig without camera or anchor picks nothing and moves nothing.
    auto* bare = Motor::GameObject::Create("Bare")->AddComponent<TouchCamera>();
    EXPECT_FALSE(bare->ScreenPointToRay(Vector3(1, 1, 0)));
    EXPECT_EQ(bare->GetWorldToScreenPostion(Vector3(1, 2, 3), Vector2(1080, 1920)), Vector3::zero);
    EXPECT_EQ(bare->CameraPosition(), Vector3::zero);
    EXPECT_EQ(bare->SetCameraPosition(Vector3(5, 0, 0)), Vector3::zero);
}

TEST_F(TouchCameraTest, WorldToScreenIsCentredAndScaleShrinksWithDistance) {
    MakeRig();
    EXPECT_NEAR(rig->GetWorldToScreenPostion(Vector3::zero, Vector2(1080, 1920)).x, 0.0f, 1e-3f);
    // The result is measured from the centre of the given size. That size equals the screen's
    // here, so 54 units on the ground come out as 54.
    EXPECT_NEAR(rig->GetWorldToScreenPostion(Vector3(54, 0, 0), Vector2(1080, 1920)).x, 54.0f, 1e-2f);
    auto line = rig->GetScaleSimpleEquation(1.0f, 2.0f);
    // The second argument is the scale at distance 50 and the first the scale at distance 500, so
    // nearer things get the larger value.
    EXPECT_FLOAT_EQ(line.GetValue(50.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.GetValue(500.0f), 1.0f);
}

} // namespace

namespace {

using namespace CameraTest;

class TouchCameraMendsTest : public CameraRigTest {};

TEST_F(TouchCameraMendsTest, GlidesThatCannotRunDoNotLockTheRig) {
    MakeRig();
    // A lerp rate of 1 (no convergence count exists) still glides, with a frame count of 0.
    std::int32_t frames = -1;
    rig->PickWorldPosition(Vector3(40, 0, 0), 0.0f, frames, true, 1.0f);
    // The out value is overwritten with 0, yet the glide itself is accepted.
    EXPECT_EQ(frames, 0);
    Frame();
    // A rate of 1 covers the whole way in one step, so the anchor lands exactly on the point.
    EXPECT_FLOAT_EQ(rig->CameraPosition().x, 40.0f);
    Frame(); // arrived: the glide ends
    EXPECT_FALSE(rig->HasPickModel);
    // A move to no model is ignored.
    rig->PickModel(nullptr, 0.0f, frames, true, 0.1f);
    EXPECT_FALSE(rig->HasPickModel);
    // A zoom glide asked of an inactive rig does not start, and pinch zoom stays available.
    rig->gameObject()->SetActive(false);
    rig->ZoomEffect(300.0f, frames);
    // If this flag were left set with no glide running to clear it, the wheel zoom at the end
    // would stay locked out.
    EXPECT_FALSE(zoom->IsEffectZooming);
    rig->gameObject()->SetActive(true);
    const float before = CameraDistance();
    Frame([](Motor::InputScript& s) { s.Wheel(10.0f); });
    // A wheel step of 10 brings the camera 10 units closer.
    EXPECT_NEAR(CameraDistance(), before - 10.0f, 1e-3f);
}

} // namespace
