#pragma once

// A camera rig over a flat floor for the camera tests: an orthographic camera at (0, 100, -100) from its
// anchor, looking at it, on a 1080 x 1920 screen with orthographicSize 960, so one screen pixel to the
// right is one world unit along +X and the screen centre (540, 960) looks at the anchor.

#include <functional>

#include "app/camera/CameraMoveProcess.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/camera/TouchCamera.h"
#include "engine/Camera.h"
#include "engine/Motor.h"
#include "engine/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "tests/app/AppTest.h"

namespace CameraTest {

using namespace Tarnwick::Skarvo::Client;
using Motor::Vector2;
using Motor::Vector3;

inline constexpr float kDt = 0.02f;
inline constexpr Vector2 kCentre{540.0f, 960.0f};

class CameraRigTest : public AppTest::AppTest {
protected:
    void SetUp() override {
        AppTest::AppTest::SetUp();
        Motor::Screen::SetResolution(1080, 1920);
        CameraZoomProcess::SetCurrentZoomRate(0.0f);
    }
    void TearDown() override {
        CameraZoomProcess::TutorialRunning = nullptr;
        TouchCamera::OverUI = nullptr;
        AppTest::AppTest::TearDown();
    }

    // Builds the rig; `configure` sets scene data before the creation hooks run.
    TouchCamera* MakeRig(bool withMove = true, bool withZoom = true,
                         const std::function<void(TouchCamera&, CameraZoomProcess*)>& configure = {}) {
        anchor = Motor::GameObject::Create("Anchor");
        Motor::GameObject* rigObject = Motor::GameObject::Create("Main Camera");
        rigObject->SetActive(false);
        rigObject->transform()->SetParent(anchor->transform(), false);
        rigObject->transform()->SetLocalPosition(Vector3(0.0f, 100.0f, -100.0f));
        camera = rigObject->AddComponent<Motor::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 960.0f;
        camera->farClipPlane = 100000.0f;
        rig = rigObject->AddComponent<TouchCamera>();
        rig->cameraMoveArea = Motor::Vector4(1000.0f, -1000.0f, 1000.0f, -1000.0f);
        if (withMove) move = rigObject->AddComponent<CameraMoveProcess>();
        if (withZoom) {
            zoom = rigObject->AddComponent<CameraZoomProcess>();
            zoom->MinDistance = 50.0f;
            zoom->MaxDistance = 500.0f;
            zoom->SuppressLength = 40.0f;
            zoom->ScrollSensitivity = 200.0f; // one wheel unit moves the camera one unit
        }
        if (configure) configure(*rig, zoom);
        rigObject->SetActive(true);
        return rig;
    }

    // One frame: `input` writes this frame's input, the frame runs, the input edges end.
    void Frame(const std::function<void(Motor::InputScript&)>& input = {}) {
        if (input) input(script);
        Motor::Runtime::Tick(kDt);
        script.Next();
    }

    // A model box of the given size on a layer.
    static Motor::GameObject* Box(const char* name, Vector3 position, Vector3 size, int layer) {
        auto* g = Motor::GameObject::Create(name);
        g->transform()->SetPosition(position);
        g->AddComponent<Motor::BoxCollider>()->size = size;
        g->SetLayer(layer);
        return g;
    }

    float CameraDistance() const {
        return Vector3::Distance(rig->transform()->position(), anchor->transform()->position());
    }

    Motor::InputScript script;
    Motor::GameObject* anchor = nullptr;
    Motor::Camera* camera = nullptr;
    TouchCamera* rig = nullptr;
    CameraMoveProcess* move = nullptr;
    CameraZoomProcess* zoom = nullptr;
};

} // namespace CameraTest
