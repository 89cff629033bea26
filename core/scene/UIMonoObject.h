#pragma once

#include <string>

#include "core/scene/MonoObject.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// The base of every UI object: the camera that renders it and the template it was made from.
class UIMonoObject : public MonoObject {
public:
    using MonoObject::Destroy; // keeps the engine's static Destroy(obj) visible beside the override below

    // The camera that renders the UI; set for canvas objects, cleared by Destroy.
    Motor::Ref<Motor::Camera> UICamera;
    // Asset path of the UI template this object was instantiated from.
    std::string PrefabPath;

    // The own transform as a rectangle transform; null when it is a plain one.
    Motor::RectTransform* RectTransform() const { return dynamic_cast<Motor::RectTransform*>(transform()); }

    // The base hook, then drops the camera reference.
    void Destroy() override {
        MonoObject::Destroy();
        UICamera.Reset();
    }
};

} // namespace Tarnwick::Skarvo::Client
