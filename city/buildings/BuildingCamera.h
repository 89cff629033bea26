#pragma once

// The live 3D view of one building that the building screens show: a single extra camera, made on the
// first Show, placed at a slot (framed by the slot's design angle, height and distance) or at a preview
// target (the castle's skin preview), that glides in from one and a half times its distance to the
// distance. The building stands in the part of the screen the caller keeps for it (the whole screen by
// default: a screen whose panels cover its middle keeps a place above or between them): the eye tilted to
// set the target at that part's middle, and pushed back until the images on the slot fit it. Callers
// switch it on when a building screen opens and off when it closes. The instance belongs to the scene it
// was made in; once that scene is gone the next Show makes a new one. Main thread only.

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Motor {
class Camera;
}

namespace Tarnwick::Skarvo::Client {

class IBuildingPreviewModel;
class SlotModel;

// The part of the screen's height a building screen keeps for the building camera's picture, as shares of
// the camera's view from its bottom: where its middle stands and how much of the height it takes.
struct BuildingPicturePlace {
    float middle = 0.5f;
    float share = 1.0f;
    // The farthest the eye is set back to fit the place, as a factor of the design distance.
    float farthest = 2.0f;
};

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
    using Place = BuildingPicturePlace;
    // The share of a place's height kept clear above and below the building's images.
    static constexpr float FitMargin = 0.08f;
    // The farthest Fit sets the eye back by default, as a factor of the design distance: an image's
    // rectangle may reach far past what it draws (the castle's), and an eye much farther back looks over
    // other buildings and figures.
    static constexpr float MaxPushBack = BuildingPicturePlace{}.farthest;

    static void Show(SlotModel* target, Place place = {});
    // Nothing without a target.
    static void Show(IBuildingPreviewModel* target, Place place = {});
    static void Hide();

    void SetCamerasData();
    // Pushes the eye back along its line of sight, from the design distance, until the images shown on the
    // slot stand inside a place smaller than the whole screen, as seen from the end of the glide (again
    // after the slot's images change: the construction screen's next family).
    void Fit();
    void LateUpdate() override;

    float Angle = 0.0f;
    float Height = 0.0f;
    float Distance = 0.0f;
    float Middle = 0.5f;          // the target's height on the view, as a share from its bottom
    float Share = 1.0f;           // the place's height, as a share of the view's
    float Farthest = MaxPushBack; // the farthest Fit sets the eye back
    Motor::Vector3 LerpPos() const { return lerpPos; }
    Motor::Camera* ViewCamera() const { return buildingCamera.Get(); }

private:
    static BuildingCamera* Make();

    Motor::Vector3 lerpPos{};
    float pushedBack = 1.0f; // the factor Fit set the design distance back by
    Motor::Ref<Motor::Camera> buildingCamera;
};

} // namespace Tarnwick::Skarvo::Client
