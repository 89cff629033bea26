#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace Motor {

class GameObject;
class Transform;

// Something attached to a GameObject (its Transform, behaviours, cameras...). Components are made with
// GameObject::AddComponent<T>() and owned by their object; its name is the object's name.
//
// The lookup templates forward to the game object and are defined in engine/GameObject.h; include that
// header (or engine/Behaviour.h) to use them.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const noexcept { return gameObject_; }
    Transform* transform() const noexcept;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // A detached copy for Object::Instantiate; nullptr when this component cannot be cloned. The default
    // uses the copy constructor of the type given to AddComponent<T>() when it has one; override for a
    // custom copy (return a new, unattached instance).
    virtual std::unique_ptr<Component> Clone() const;

protected:
    Component();
    // Copies nothing of the engine's bookkeeping: the copy is unattached and unawakened.
    Component(const Component& other);

private:
    friend struct Internal::Engine;
    friend class GameObject;
    friend class Behaviour;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool isBehaviour_ = false;
    bool destroyCallbacksDone_ = false;
};

} // namespace Motor
