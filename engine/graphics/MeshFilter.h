#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/graphics/Mesh.h"

namespace Motor {

// Holds the mesh an object's mesh renderer draws. Whoever builds the mesh (a skeletal animation, each
// frame) sets it here; readers take the current one when they draw.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace Motor
