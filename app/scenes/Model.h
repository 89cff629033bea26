#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/scenes/ModelAnchor.h"
#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client::Scenes {

// The base of every 3D scene object that stands for game state (buildings, tiles, marches, replay troops):
// a display name, the transform that renders it, the logged-in player and the anchor table. It has a
// namespace of its own: beside the model namespace, a class named Model in the client's would hide it.
class Model : public MonoObject {
public:
    virtual const std::string& Name() const;
    virtual Motor::Transform* RenderingModelTransform() const { return transform(); }
    // The anchor table; none in the base.
    virtual const ModelAnchor* GetModelAnchor() const { return nullptr; }
    // True for the city's building models (their name tag sits at the "Level" child).
    virtual bool IsCityBuildingModel() const { return false; }

    // The logged-in player, read through the installed source on every call (the game controller installs
    // it); null without one.
    std::shared_ptr<Tarnwick::Skarvo::Model::User> CurrentUser() const;
    static void SetCurrentUserSource(std::function<std::shared_ptr<Tarnwick::Skarvo::Model::User>()> source);

    Motor::Vector3 GetAnchorPosition(ModelAnchorTrait trait) const;
};

} // namespace Tarnwick::Skarvo::Client::Scenes
