/*
 * Answers name, tag and transform through the owning game object, so components of one object
 * share them. While unattached, a component falls back to its own Object name, the tag "Untagged"
 * and a null transform.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace Motor {

Component::Component() = default;

// cloner_ is carried over so that a copy can itself be cloned; gameObject_ and
// destroyCallbacksDone_ keep their defaults.
Component::Component(const Component& other)
    : Object(other), cloner_(other.cloner_), isBehaviour_(other.isBehaviour_) {}

Component::~Component() = default;

Transform* Component::transform() const noexcept {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ != nullptr ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ != nullptr ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return this->tag() == tag;
}

std::unique_ptr<Component> Component::Clone() const {
    return cloner_ != nullptr ? cloner_(*this) : nullptr;
}

} // namespace Motor
