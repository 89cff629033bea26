#pragma once

#include <memory>

#include "engine/graphics/Material.h"

namespace Tarnwick::Skarvo::Client {

// An animation of a material: it changes only its own copy of the original, which renderers that show
// the animation are given. The manager advances every animation once per game frame.
class MaterialAnimation {
public:
    explicit MaterialAnimation(std::shared_ptr<Motor::Material> original)
        : OriginalMaterial(std::move(original)),
          ClonedMaterial(OriginalMaterial ? std::make_shared<Motor::Material>(*OriginalMaterial)
                                          : std::make_shared<Motor::Material>()) {}
    virtual ~MaterialAnimation() = default;
    MaterialAnimation(const MaterialAnimation&) = delete;
    MaterialAnimation& operator=(const MaterialAnimation&) = delete;

    virtual void UpdateAnimation() = 0;
    // The material is the very original.
    virtual bool Equals(const Motor::Material* material) const { return material == OriginalMaterial.get(); }

    const std::shared_ptr<Motor::Material> OriginalMaterial;
    const std::shared_ptr<Motor::Material> ClonedMaterial;
};

} // namespace Tarnwick::Skarvo::Client
