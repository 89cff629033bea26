#pragma once

namespace Tarnwick::Skarvo::Client {

// Names the camera rig's components (and the box collider) in the template type registry, with the
// fields scene data sets.
struct CameraTypes {
    static void Register();
};

} // namespace Tarnwick::Skarvo::Client
