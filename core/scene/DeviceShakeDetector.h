#pragma once

#include <functional>

#include "core/scene/MonoObject.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

// Reports a jolt of the device: the device acceleration is low-pass filtered, and a frame whose
// acceleration differs from the filtered value by at least the threshold calls OnShake.
class DeviceShakeDetector : public MonoObject {
public:
    static constexpr float accelerometerUpdateInterval = 1.0f / 60.0f;
    static constexpr float lowPassKernelWidthInSeconds = 1.0f;

    DeviceShakeDetector() = default;
    // Copies the settings and the filter state; OnShake belongs to the original's owner.
    DeviceShakeDetector(const DeviceShakeDetector& other)
        : MonoObject(other), shakeDetectionThreshold(other.shakeDetectionThreshold),
          lowPassFilterFactor(other.lowPassFilterFactor), lowPass(other.lowPass) {}

    // Squares the threshold and takes the present acceleration as the filtered value.
    void Awake() override;
    // Once per frame after the other updates.
    void LateUpdate() override;

    // 2 as configured; squared (4) once the component is created.
    float shakeDetectionThreshold = 2.0f;
    float lowPassFilterFactor = 0.0f;
    Motor::Vector3 lowPass;
    // Set by the city scene when it loads its camera; may be empty.
    std::function<void()> OnShake;
};

} // namespace Tarnwick::Skarvo::Client
