/*
 * Publishes the tracker's fields to the type registry, so that template data can fill them by
 * name.
 */
#include "hud/GuidanceTracker.h"

#include "engine/TypeRegistry.h"

namespace Tarnwick::Skarvo::Client {

void GuidanceTracker::Register() {
    using Motor::TypeRegistry;
    // A repeated call finds the name taken and returns.
    if (TypeRegistry::Find("GuidanceTracker") != nullptr) return;
    TypeRegistry::Register<GuidanceTracker>("GuidanceTracker",
                                            {TypeRegistry::Field("TargetName", &GuidanceTracker::TargetName),
                                             TypeRegistry::Field("IsUI", &GuidanceTracker::IsUI)});
}

} // namespace Tarnwick::Skarvo::Client
