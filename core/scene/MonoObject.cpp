/*
 * Forwards placement, activity and parenting to the component's transform and scene object, and
 * finds descendants by path or by name. Both lookups share one recursive name search and call
 * NodeLookup::Missed only after their last attempt has failed.
 */
#include "core/scene/MonoObject.h"

#include "engine/NodeLookup.h"
#include "engine/Object.h"

Motor::Vector3 MonoObject::Position() const {
    return transform()->position();
}

void MonoObject::SetPosition(Motor::Vector3 position) {
    transform()->SetPosition(position);
}

void MonoObject::SetActive(bool active) {
    SetActiveSelf(active);
}

Motor::Vector3 MonoObject::LocalPosition() const {
    return transform()->localPosition();
}

void MonoObject::SetLocalPosition(Motor::Vector3 position) {
    transform()->SetLocalPosition(position);
}

bool MonoObject::ActiveInHierarchy() const {
    return gameObject()->activeInHierarchy();
}

bool MonoObject::ActiveSelf() const {
    return gameObject()->activeSelf();
}

void MonoObject::SetActiveSelf(bool value) {
    Motor::GameObject* object = gameObject();
    if (object->activeSelf() != value) object->SetActive(value);
}

Motor::GameObject* MonoObject::Clone() {
    return Motor::Object::Instantiate(gameObject());
}

void MonoObject::SetParent(Motor::Transform* parent) {
    transform()->SetParent(parent);
}

void MonoObject::SetParent(Motor::Transform* parent, bool keepWorldPosition) {
    transform()->SetParent(parent, keepWorldPosition);
}

namespace {
Motor::Transform* FindByName(Motor::Transform* node, std::string_view name);
} // namespace

// The path is tried first, then the whole string is compared with single names. For "a/b" the
// second attempt therefore matches only an object literally named "a/b", not a "b" somewhere below
// an "a".
Motor::Transform* MonoObject::FindChild(std::string_view fullName, Motor::Transform* target) const {
    Motor::Transform* root = Target(target);
    if (Motor::Transform* found = Motor::NodeLookup::FindOptional(*root, fullName)) return found;
    if (Motor::Transform* found = FindByName(root, fullName)) return found;
    Motor::NodeLookup::Missed(*root, fullName);
    return nullptr;
}

namespace {

// Depth first, a node before its children. If the root holds A and then B, and A has its own child
// B, a search for "B" returns the one inside A, because A's subtree is finished before its sibling
// is looked at.
Motor::Transform* FindByName(Motor::Transform* node, std::string_view name) {
    if (node->name() == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (Motor::Transform* found = FindByName(node->GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

Motor::Transform* MonoObject::FindDeepChild(std::string_view name, Motor::Transform* target) const {
    Motor::Transform* root = Target(target);
    Motor::Transform* found = FindByName(root, name);
    if (found == nullptr) Motor::NodeLookup::Missed(*root, name);
    return found;
}
