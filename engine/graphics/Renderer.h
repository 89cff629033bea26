#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/graphics/Material.h"

namespace Motor {

// What draws an object: its shared materials (one per sub-mesh) and drawing order. `sharedMaterial` is the
// first of them. `material()` gives the renderer its own working copy of the first shared material on
// first use (and from then on shares that copy).
class Renderer : public Component {
public:
    bool enabled = true;
    int sortingOrder = 0;

    // Null without a shared material.
    const std::shared_ptr<Material>& sharedMaterial() const noexcept;
    // Sets the first slot (making it when there is none); the other slots stay.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const noexcept {
        return sharedMaterials_;
    }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        sharedMaterials_ = std::move(materials);
        ownsCopy_ = false;
    }
    // Null without a shared material.
    std::shared_ptr<Material> material();

    // Templates name a renderer's shared material by its asset path; the resolver the application installs
    // gives the one material it keeps for that path, so every renderer naming it shares it. A path it does
    // not know (or no resolver) leaves the renderer without a shared material.
    using MaterialResolver = std::function<std::shared_ptr<Material>(std::string_view path)>;
    static void SetMaterialResolver(MaterialResolver resolver);
    // The installed resolver's material of that path; null for an empty path, an unknown one or no resolver.
    static std::shared_ptr<Material> ResolveMaterial(std::string_view path);
    const std::string& materialName() const noexcept { return materialName_; }
    void SetMaterialByName(std::string path);

private:
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    bool ownsCopy_ = false;
    std::string materialName_;
};

// Draws the mesh of the mesh filter on its object with its shared materials (as data: the headless engine
// keeps the hand-over, it draws no scene meshes).
class MeshRenderer final : public Renderer {};

// The renderer of a particle system.
class ParticleSystemRenderer final : public Renderer {};

// A particle system as data: the main module's start lifetime (a constant or a range between two values).
class ParticleSystem final : public Component {
public:
    struct MinMax {
        float constantMin = 5.0f;
        float constantMax = 5.0f;
    };
    struct MainModule {
        MinMax startLifetime;
    };
    MainModule main;
};

} // namespace Motor
