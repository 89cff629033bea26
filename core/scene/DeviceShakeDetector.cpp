/*
 * Tracks a smoothed device acceleration and compares each frame's reading with it; Awake prepares
 * the factor, threshold and starting value that LateUpdate relies on.
 */
#include "core/scene/DeviceShakeDetector.h"

#include "core/ActionExtension.h"
#include "engine/Input.h"

namespace Tarnwick::Skarvo::Client {

void DeviceShakeDetector::Awake() {
    MonoObject::Awake();
    // (1/60) / 1 is about 0.017, the share of the gap closed per frame.
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPass = Motor::Input::acceleration;
}

void DeviceShakeDetector::LateUpdate() {
    const Motor::Vector3 acceleration = Motor::Input::acceleration;
    lowPass = Motor::Vector3::Lerp(lowPass, acceleration, lowPassFilterFactor);
    const Motor::Vector3 deltaAcceleration = acceleration - lowPass;
    if (deltaAcceleration.sqrMagnitude() >= shakeDetectionThreshold) ActionExtension::SafeInvoke(OnShake);
}

} // namespace Tarnwick::Skarvo::Client
