/*
 * Registers the camera components and the box collider under the type names that template data
 * uses, together with their settable fields. Plain members go through TypeRegistry::Field, while
 * the move area needs the hand-written accessors of MoveAreaField. Register should run before
 * templates naming these types are instantiated.
 */
#include "app/camera/CameraTypes.h"

#include "app/camera/CameraEvent.h"
#include "app/camera/CameraMoveProcess.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/camera/TouchCamera.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The move area as a list of four numbers (x, y, z, w).
Motor::FieldInfo MoveAreaField() {
    Motor::FieldInfo info;
    info.name = "cameraMoveArea";
    info.set = [](Motor::Component& c, const Motor::FieldValue& value) {
        // The accessors receive a base-class component, so the cast checks that it really is a
        // TouchCamera.
        auto* rig = dynamic_cast<TouchCamera*>(&c);
        auto* list = std::get_if<std::vector<double>>(&value);
        // Any other component type, value type or list length is refused with false before
        // anything is written, so the area is never half set. A list of three numbers, for
        // example, leaves the old area in place.
        if (rig == nullptr || list == nullptr || list->size() != 4) return false;
        rig->cameraMoveArea = Motor::Vector4(static_cast<float>((*list)[0]), static_cast<float>((*list)[1]),
                                             static_cast<float>((*list)[2]), static_cast<float>((*list)[3]));
        return true;
    };
    // Returns the numbers in the order the setter reads them, so a value read here can be written
    // back; another component type gives a default value.
    info.get = [](const Motor::Component& c) -> Motor::FieldValue {
        auto* rig = dynamic_cast<const TouchCamera*>(&c);
        if (rig == nullptr) return {};
        const auto a = rig->cameraMoveArea;
        return std::vector<double>{a.x, a.y, a.z, a.w};
    };
    return info;
}

} // namespace

void CameraTypes::Register() {
    using Motor::TypeRegistry;
    TypeRegistry::Register<TouchCamera>(
        "TouchCamera", {TypeRegistry::Field("fogToggle", &TouchCamera::fogToggle),
                        TypeRegistry::Field("fogColor", &TouchCamera::fogColor),
                        TypeRegistry::Field("startDistance", &TouchCamera::startDistance),
                        TypeRegistry::Field("endDistance", &TouchCamera::endDistance), MoveAreaField(),
                        TypeRegistry::Field("pickRange", &TouchCamera::pickRange)});
    // Registered by name alone, so its threshold is not reachable as a field here.
    TypeRegistry::Register<CameraMoveProcess>("CameraMoveProcess");
    TypeRegistry::Register<CameraZoomProcess>(
        "CameraZoomProcess",
        {TypeRegistry::Field("MinDistance", &CameraZoomProcess::MinDistance),
         TypeRegistry::Field("MaxDistance", &CameraZoomProcess::MaxDistance),
         TypeRegistry::Field("SuppressLength", &CameraZoomProcess::SuppressLength),
         TypeRegistry::Field("ScrollSensitivity", &CameraZoomProcess::ScrollSensitivity)});
    TypeRegistry::Register<CameraEvent>("CameraEvent");
    TypeRegistry::Register<Motor::BoxCollider>(
        "BoxCollider", {TypeRegistry::Field("center", &Motor::BoxCollider::center),
                        TypeRegistry::Field("size", &Motor::BoxCollider::size),
                        TypeRegistry::Field("enabled", &Motor::BoxCollider::enabled)});
}

} // namespace Tarnwick::Skarvo::Client
