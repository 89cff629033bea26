/*
 * Looks up the rig once in Awake, so overriding classes must call it.
 */
#include "app/camera/CameraProcess.h"

#include "app/camera/TouchCamera.h"

namespace Tarnwick::Skarvo::Client {

void CameraProcess::Awake() {
    MonoObject::Awake();
    touchCameraObject = GetComponent<TouchCamera>();
}

} // namespace Tarnwick::Skarvo::Client
