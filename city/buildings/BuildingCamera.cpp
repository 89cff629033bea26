/*
 * Frames a building with one extra camera that glides in from farther out. Both forms of Show copy
 * the place and framing into the instance and hang it under the target before SetCamerasData,
 * activation and Fit run in that order. SetCamerasData computes the glide's end, Fit moves that
 * end back when the images need room, and LateUpdate draws the eye towards it. lerpPos and
 * pushedBack must change together, since Fit recovers the design position as their quotient.
 */
#include "city/buildings/BuildingCamera.h"

#include <algorithm>
#include <cmath>

#include "app/scenes/ResolutionAssist.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/SlotModel.h"
#include "data/BuildingSlot.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Rect.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Motor::Ref<BuildingCamera>& Zoom() {
    static Motor::Ref<BuildingCamera> instance;
    return instance;
}

} // namespace

BuildingCamera* BuildingCamera::Instance() {
    return Zoom().Get();
}

BuildingCamera* BuildingCamera::Make() {
    if (BuildingCamera* live = Zoom().Get()) return live;
    Motor::GameObject* parent = Motor::GameObject::Create(ParentName);
    BuildingCamera* made = parent->AddComponent<BuildingCamera>();
    Zoom() = made;
    return made;
}

void BuildingCamera::Show(SlotModel* target, Place place) {
    if (target == nullptr) return;
    BuildingCamera* camera = Make();
    camera->Middle = place.middle;
    camera->Share = place.share;
    camera->Farthest = place.farthest;
    if (const auto& row = target->BuildingSlot()) {
        camera->Angle = row->Angle();
        camera->Distance = row->Distance();
        camera->Height = row->Height();
    }
    camera->transform()->SetParent(target->transform(), false);
    camera->SetCamerasData();
    // Activation comes before Fit, which returns early while the camera is not active and enabled.
    camera->gameObject()->SetActive(true);
    camera->Fit();
}

void BuildingCamera::Show(IBuildingPreviewModel* target, Place place) {
    if (target == nullptr) return;
    BuildingCamera* camera = Make();
    camera->Middle = place.middle;
    camera->Share = place.share;
    camera->Farthest = place.farthest;
    camera->Angle = target->PreviewAngle();
    camera->Distance = target->PreviewDistance();
    camera->Height = target->PreviewHeight();
    camera->transform()->SetParent(target->PreviewTarget(), false);
    camera->SetCamerasData();
    camera->gameObject()->SetActive(true);
    camera->Fit();
}

void BuildingCamera::Hide() {
    if (BuildingCamera* live = Zoom().Get()) live->gameObject()->SetActive(false);
}

void BuildingCamera::SetCamerasData() {
    if (buildingCamera.Get() == nullptr) {
        Motor::GameObject* child = Motor::GameObject::Create(CameraName);
        child->transform()->SetParent(transform(), false);
        Motor::Camera* made = child->AddComponent<Motor::Camera>();
        ResolutionAssist::SetupCamera(made);
        buildingCamera = made;
    }
    // Angle is a rise against one unit on both horizontal axes, not degrees: 1 with Distance 10
    // ends the glide at about 5.77 on each axis and starts it at 8.66.
    const Motor::Vector3 direction = Motor::Vector3(1.0f, Angle, 1.0f).normalized();
    lerpPos = direction * Distance;
    pushedBack = 1.0f;
    Motor::Transform* eye = buildingCamera->transform();
    eye->SetLocalPosition(direction * (Distance * StartFactor));
    Motor::Transform* parent = transform()->parent();
    const Motor::Vector3 base = parent != nullptr ? parent->position() : Motor::Vector3{};
    transform()->SetPosition(base + Motor::Vector3::up * Height);
    // LookAt sets the rotation anew, so the tilt multiplied on below does not add up over repeated
    // calls.
    eye->LookAt(transform()->position());
    // Looking down past the target by the angle that raises it from the view's middle to its place (a
    // point that far above the view's axis is drawn at that height); the glide keeps to the line of sight.
    const float half = buildingCamera->fieldOfView * 0.5f * Motor::Mathf::Deg2Rad;
    // A 60 degree view with Middle 0.75 gives atan(0.5 * 0.577), about 16.1 degrees; Middle 0.5
    // gives no tilt.
    const float tilt = std::atan((2.0f * Middle - 1.0f) * std::tan(half)) * Motor::Mathf::Rad2Deg;
    eye->SetRotation(eye->rotation() * Motor::Quaternion::AngleAxis(tilt, Motor::Vector3::right));
}

void BuildingCamera::Fit() {
    Motor::Camera* camera = buildingCamera.Get();
    Motor::Transform* slot = transform()->parent();
    if (camera == nullptr || slot == nullptr || Share >= 1.0f || Share <= 0.0f ||
        !camera->isActiveAndEnabled())
        return;
    Motor::Transform* eye = camera->transform();
    const Motor::Vector3 gliding = eye->localPosition();
    // Dividing out the earlier factor keeps a repeated Fit from compounding its push-back.
    const Motor::Vector3 design = lerpPos / pushedBack;
    eye->SetLocalPosition(design);
    // How far the images on the slot reach from the target's height, on the screen, seen from the design
    // distance; a point's offset shrinks about as the eye's distance grows.
    const Motor::Rect view = camera->pixelRect();
    const float target = view.y + Middle * view.height;
    // A share of 0.5 on a view 1000 pixels high leaves 0.5 * 0.5 * 1000 * 0.84 = 210 pixels on
    // either side of the target.
    const float room = 0.5f * Share * view.height * (1.0f - 2.0f * FitMargin);
    float reach = 0.0f;
    for (const Motor::SpriteRenderer* image : Motor::SpriteRenderer::All()) {
        if (!image->DrawnBy(*camera)) continue;
        bool onSlot = false;
        for (const Motor::Transform* t = image->transform(); t != nullptr && !onSlot; t = t->parent())
            onSlot = t == slot;
        if (!onSlot) continue;
        if (const std::optional<Motor::Rect> box = image->ScreenBox(*camera))
            reach = std::max({reach, std::abs(box->yMin() - target), std::abs(box->yMax() - target)});
    }
    // With 210 pixels of room, a reach of 315 gives 1.5 and one of 630 gives 3, cut to 2 by the
    // default Farthest. The inner max keeps clamp's bounds in order when Farthest is below 1.
    const float back = room > 0.0f ? std::clamp(reach / room, 1.0f, std::max(1.0f, Farthest)) : 1.0f;
    lerpPos = design * back;
    // The eye returns from the measuring spot to its place in the glide, scaled like the end point
    // so the glide keeps its proportion.
    eye->SetLocalPosition(gliding * (back / pushedBack));
    pushedBack = back;
}

void BuildingCamera::LateUpdate() {
    MonoObject::LateUpdate();
    Motor::Camera* camera = buildingCamera.Get();
    if (camera == nullptr) return;
    Motor::Transform* eye = camera->transform();
    eye->SetLocalPosition(
        Motor::Vector3::Lerp(eye->localPosition(), lerpPos, GlideRate * Motor::Time::deltaTime()));
}

} // namespace Tarnwick::Skarvo::Client
