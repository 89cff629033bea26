#pragma once

// The live 3D view of one building that the building screens show: a single extra camera, made on the
// first Show, placed at a slot (framed by the slot's design angle, height and distance) or at a preview
// target (the castle's skin preview), that glides in from one and a half times its distance to the
// distance. Callers switch it on when a building screen opens and off when it closes. The instance belongs
// to the scene it was made in; once that scene is gone the next Show makes a new one. Main thread only.

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Motor {
class Camera;
}

namespace Tarnwick::Skarvo::Client {

class IBuildingPreviewModel;
class SlotModel;

class BuildingCamera : public MonoObject {
public:
    static constexpr const char* ParentName = "BuildingCameraParent";
    static constexpr const char* CameraName = "BuildingCamera";
    static constexpr float StartFactor = 1.5f;
    static constexpr float GlideRate = 2.0f;

    BuildingCamera() = default;
    BuildingCamera(const BuildingCamera& other) : MonoObject(other) {}

    // The live instance (null before the first Show or once its scene is gone).
    static BuildingCamera* Instance();
    static void Show(SlotModel* target);
    // Nothing without a target.
    static void Show(IBuildingPreviewModel* target);
    static void Hide();

    void SetCamerasData();
    void LateUpdate() override;

    float Angle = 0.0f;
    float Height = 0.0f;
    float Distance = 0.0f;
    Motor::Vector3 LerpPos() const { return lerpPos; }
    Motor::Camera* ViewCamera() const { return buildingCamera.Get(); }

private:
    static BuildingCamera* Make();

    Motor::Vector3 lerpPos{};
    Motor::Ref<Motor::Camera> buildingCamera;
};

} // namespace Tarnwick::Skarvo::Client
