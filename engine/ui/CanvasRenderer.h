#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace Motor {

// What a UI canvas draws for an object that brings its own mesh: the mesh and one material per sub-mesh,
// by index. As data only: the canvas drawing of the UI's own graphics does not go through it.
class CanvasRenderer final : public Component {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const noexcept { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    // Drops the mesh: nothing is drawn until a mesh is set again. The materials stay.
    void Clear() { mesh_.reset(); }

    int materialCount() const noexcept { return static_cast<int>(materials_.size()); }
    // Grows with empty slots or drops the slots from `count` on; a negative count is taken as 0.
    void SetMaterialCount(int count) { materials_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    // An index outside [0, materialCount) is ignored.
    void SetMaterial(std::shared_ptr<Material> material, int index) {
        if (index >= 0 && index < materialCount())
            materials_[static_cast<std::size_t>(index)] = std::move(material);
    }
    // Null outside [0, materialCount) and for an empty slot.
    std::shared_ptr<Material> GetMaterial(int index) const {
        return index >= 0 && index < materialCount() ? materials_[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
};

} // namespace Motor
