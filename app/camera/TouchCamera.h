#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/RequestCounter.h"
#include "core/ScaleSimpleEquation.h"
#include "core/scene/MonoObject.h"
#include "engine/Color.h"
#include "engine/Ray.h"
#include "engine/Vector4.h"
#include "engine/physics/Physics.h"

namespace Motor {
class Camera;
class GameObject;
} // namespace Motor

namespace Tarnwick::Skarvo::Client::Scenes {
class Model;
}

namespace Tarnwick::Skarvo::Client {

class CameraMoveProcess;
class CameraZoomProcess;

// The camera rig of the 3D map scenes. The camera object (this component, the engine camera and the two
// gesture processes) is a child of the anchor, the ground point it looks at: panning moves the anchor,
// zooming moves the camera along its line to the anchor. The rig picks models (layers 0 to 4) and the
// floor (layers 5 to 31, a flat "TouchArea" box on layer 31), glides to models and points, follows a
// moving model and reports taps through four callbacks and ChangePressed.
class TouchCamera : public MonoObject {
public:
    static constexpr float moveAmountRateByDistace = 0.01f;
    static constexpr float DefaultLerfRate = 0.1f;
    static constexpr float kPickLength = 100000.0f;
    static constexpr int kModelLayers = 31;  // layers 0 to 4
    static constexpr int kWorldLayers = -32; // layers 5 to 31

    // Hooks the UI layer installs: whether the pointer is over the UI, and the registration of the 3D
    // scene's camera for world-to-screen conversions. Unset: never over the UI, no registration.
    static inline std::function<bool()> OverUI;
    // Whether the UI under the pointer lets a drag through to the view (set by the UI manager): a press
    // there may pan, though it never taps the 3D view.
    static inline std::function<bool()> DragsThroughUI;
    static inline std::function<void(TouchCamera*)> Register3DCamera;

    // Scene data.
    bool fogToggle = false;
    Motor::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float startDistance = 0.0f;
    float endDistance = 300.0f;
    // x = largest X, y = smallest X, z = largest Z, w = smallest Z of the anchor.
    Motor::Vector4 cameraMoveArea{};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Motor::Vector4 CameraMoveArea() const { return cameraMoveArea; }
    void SetCameraMoveArea(Motor::Vector4 area) { cameraMoveArea = area; }
    Motor::Transform* Anchor() const { return anchor; }
    Motor::Camera* CachedCamera() const { return camera; }
    CameraMoveProcess* MoveProcess() const { return moveProcess; }
    CameraZoomProcess* ZoomProcess() const { return zoomProcess; }

    bool HasPickModel = false;
    Client::Scenes::Model* PickTarget = nullptr;
    Client::Scenes::Model* TraceTarget = nullptr;
    Motor::Vector3 PickPosition{};
    float TotalDistance = 0.0f;
    float CurrentDistance = 0.0f;
    float FocusMinX = 0.0f, FocusMaxX = 0.0f, FocusMinZ = 0.0f, FocusMaxZ = 0.0f;
    bool IsCity = true;
    float TraceDistance = 0.0f;
    float pickLerpRate = DefaultLerfRate;
    float pickRange = 10.0f;
    // The half size of the box around the anchor (divided by the zoom rate) that a city glide's point must
    // lie inside for the glide to end.
    static constexpr float CityArrivalBox = 10.0f;

    std::function<void()> OnTouchDown;
    std::function<void(Motor::GameObject*)> OnTouchUp;
    std::function<void(Motor::GameObject*)> OnClick3DModel;
    std::function<void()> OnClickEmptyFloor;
    // The object the scene draws on top at a screen point, of those a tap reaches where they are drawn
    // (the city's buildings by their pictures), null where it draws none; installed by the scene. Unset:
    // taps reach the models by their boxes alone.
    std::function<Motor::GameObject*(Motor::Vector3)> PickDrawn;
    Motor::GameObject* Last3DGameObject = nullptr;
    std::unique_ptr<RequestCounter> InputBlockRequest;
    EventHandler<EventArgs<bool, Motor::Vector3>> ChangePressed;

    Motor::Vector3 CameraPosition() const;
    // True once after a positioning of the anchor, otherwise while anything moves the camera.
    bool IsChangeCameraState();
    bool Hold() const { return HasPickModel || PickTarget != nullptr; }
    bool BlockedInput() const { return InputBlockRequest && InputBlockRequest->Count() > 0; }
    float ZoomDistance() const;

    std::optional<Motor::Ray> ScreenPointToRay(Motor::Vector3 screenPosition) const;
    std::optional<Motor::RaycastHit> Pick3DWorld(Motor::Vector3 screenPosition) const;
    std::optional<Motor::RaycastHit> Pick3DModel(Motor::Vector3 screenPosition) const;
    // Null when the point gives no ray.
    std::optional<std::vector<Motor::RaycastHit>> PickAll3DModel(Motor::Vector3 screenPosition) const;
    // What a tap at the screen point reaches: what the scene draws on top there (PickDrawn), else the first
    // model whose box the camera's ray meets; null for neither.
    Motor::GameObject* TapReaches(Motor::Vector3 screenPosition) const;

    Motor::Vector3 SetCameraPosition(Motor::Vector3 delta);
    Motor::Vector3 SetCameraPositionLerp(Motor::Vector3 delta, float lerpSensitivity);
    void SetCameraPosition(float x, float y);
    Motor::Vector3 GetWorldToScreenPostion(Motor::Vector3 worldPosition, Motor::Vector2 resolution) const;
    // Where the anchor stands (at its own height) for `target` to show at a point of the viewport (0..1 on
    // each axis, y up) with the camera as it is turned and zoomed now; the anchor's own place when the
    // camera cannot say (none, or looking level).
    Motor::Vector3 AnchorShowing(Motor::Vector3 target, Motor::Vector2 viewport) const;
    // The point to give a city glide at `lerpRate` (PickWorldPosition in city mode) for the anchor to come
    // to rest at `rest` (at its own height): a city glide stops once its point lies inside the arrival box
    // around the anchor, short of it along the way by between (1 - lerpRate) and 1 of the box's half size,
    // so the point is put beyond `rest` by the middle of that. The anchor does not move when `rest` lies
    // well inside the box already.
    Motor::Vector3 CityGlideAim(Motor::Vector3 rest, float lerpRate) const;
    // Where a city glide from the anchor's place to `aim` at `lerpRate` comes to rest, at the zoom of now.
    Motor::Vector3 CityGlideRest(Motor::Vector3 aim, float lerpRate) const;
    ScaleSimpleEquation GetScaleSimpleEquation(float minSize, float maxSize) const;

    void TraceModel(Client::Scenes::Model* targetModel, float traceDistance, bool _IsCity);
    void PickModel(Client::Scenes::Model* targetModel, float traceDistance, bool _IsCity, float lerpRate);
    void PickModel(Client::Scenes::Model* targetModel, float traceDistance, std::int32_t& frameCount,
                   bool _IsCity, float lerpRate);
    void PickWorldPosition(Motor::Vector3 targetPostion, float traceDistance, std::int32_t& frameCount,
                           bool _IsCity, float lerpRate);
    void ClearPick();
    void ZoomEffect(float distance, std::int32_t& completedFrameCount);
    void ProcesMaxZoom();
    void ReleaseMoveTouch();
    void TouchProcessTouchUpEvent(Motor::Vector3 inputScreenPos);

private:
    bool TouchOverUI() const { return OverUI && OverUI(); }
    Motor::Vector3 Clamp(Motor::Vector3 position) const;
    void FocusBox(float halfSize);

    bool isChangeCameraState = false;
    Motor::Camera* camera = nullptr;
    Motor::Transform* anchor = nullptr;
    CameraMoveProcess* moveProcess = nullptr;
    CameraZoomProcess* zoomProcess = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
