#pragma once

#include <string>

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// The letter-box frame: bars above and below ("Letterbox") or left and right ("Pillarbox") of the
// 9:16 band. Both start hidden.
class Windowboxing : public MonoObject {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Windowboxing";

    void Awake() override;
    void HideAll();
    void SetLetterbox();
    void SetPillarbox();

    Motor::Ref<Motor::Transform> letterbox;
    Motor::Ref<Motor::Transform> pillarbox;
};

// Fits the camera on its own object when created.
class FixedRectForCamera : public MonoObject {
public:
    void Awake() override;
};

} // namespace Tarnwick::Skarvo::Client
