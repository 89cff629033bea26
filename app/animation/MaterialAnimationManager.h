#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/animation/MaterialAnimation.h"
#include "core/Singletone.h"

namespace Tarnwick::Skarvo::Client {

// The process-wide list of material animations, advanced together once per frame and cleared at each
// scene switch. Main thread only.
class MaterialAnimationManager {
public:
    // Lets the scene manager clear the list at each scene switch.
    static void ConnectSceneServices();
    static MaterialAnimationManager& Instance() { return Singletone<MaterialAnimationManager>::Instance(); }

    // The first animation of the material (that also meets the condition, when one is given).
    std::shared_ptr<MaterialAnimation>
    Get(const Motor::Material* material,
        const std::function<bool(const MaterialAnimation&)>& condition = {}) const;
    // An animation already listed is logged and not added again.
    void Add(std::shared_ptr<MaterialAnimation> animation);
    void Update();
    void Clear() { Animations.clear(); }

    std::vector<std::shared_ptr<MaterialAnimation>> Animations;

private:
    friend class Singletone<MaterialAnimationManager>;
    MaterialAnimationManager() = default;
    MaterialAnimationManager(const MaterialAnimationManager&) = delete;
};

} // namespace Tarnwick::Skarvo::Client
