#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SubscriptionFwd.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/MissingReferenceException.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

// The base of the game's own behaviour components: placement, activity, parenting and the child and
// component lookups that screens and scene objects use to wire themselves up in their creation hook.
//
// Virtual operations in the order the game's classes extend them: Position (read), SetPosition (write),
// the creation hook, Destroy, SetActive.
// - The creation hook is the engine's Awake: it runs when the component is added to an active object (or
//   at the object's first activation). Subclasses override Awake and call MonoObject::Awake() first.
// - Destroy is the clean-up hook: it runs from the engine's OnDestroy, so subclasses release what they
//   hold there. The engine's static Object::Destroy(obj) stays reachable under the same name; a subclass
//   that overrides Destroy() hides it again unless it adds `using MonoObject::Destroy;`.
//
// Subscribe is how a screen listens to an event that outlives it (the hub's, a controller's, a shared
// widget's): the callback is skipped from the moment the object is destroyed, and the subscription ends in
// OnDestroy (or with the object, whichever comes first). A clone starts without its original's.
//
// In every lookup a null `target` (or `me`) means the component's own transform. The operations need an
// attached component (one added with AddComponent).
class MonoObject : public Motor::Behaviour {
public:
    MonoObject() = default;
    // Copyable so that Clone and the engine's Instantiate copy subclasses that keep the default copy.
    MonoObject(const MonoObject&) = default;
    ~MonoObject() override = default;

    using Motor::Component::Clone; // the engine's per-component copy, next to Clone() below
    using Motor::Object::Destroy;  // static Destroy(Object*) next to the hook below

    // World position of the own transform.
    virtual Motor::Vector3 Position() const;
    virtual void SetPosition(Motor::Vector3 position);

    // The creation hook (the engine's Awake); empty here.
    void Awake() override {}
    // The clean-up hook, run from OnDestroy; empty here.
    virtual void Destroy() {}
    // Shows or hides the object; by default writes ActiveSelf.
    virtual void SetActive(bool active);

    Motor::Vector3 LocalPosition() const;
    void SetLocalPosition(Motor::Vector3 position);

    bool ActiveInHierarchy() const;
    bool ActiveSelf() const;
    // Changes the object's own flag only when the value differs, so an unchanged write reaches no engine
    // code at all.
    void SetActiveSelf(bool value);

    // A copy of the own scene object (the engine's instantiate) as a new root object.
    Motor::GameObject* Clone();

    // Re-parents the own transform; keepWorldPosition is the engine's flag (true for the one-argument form).
    void SetParent(Motor::Transform* parent);
    void SetParent(Motor::Transform* parent, bool keepWorldPosition);

    // The transform at the path `fullName` ("a/b") below `target`; when there is none, FindDeepChild.
    // Null when neither finds one.
    Motor::Transform* FindChild(std::string_view fullName, Motor::Transform* target = nullptr) const;
    // The first transform of the subtree of `target`, `target` itself and inactive objects included, in
    // hierarchy order (each object before its children), whose name equals `name` exactly; null when none.
    Motor::Transform* FindDeepChild(std::string_view name, Motor::Transform* target = nullptr) const;

    // The T on the child that FindChild finds. The child must exist (MissingReferenceException otherwise);
    // null when the child has no T.
    template <class T> T* FindChild(std::string_view fullName, Motor::Transform* target = nullptr) const;
    // The first T in the subtree of `target`, inactive objects included.
    template <class T> T* FindChild(Motor::Transform* target = nullptr) const;
    // Every T in the subtree of `target`, inactive objects included, in hierarchy order.
    template <class T> std::vector<T*> FindChildren(Motor::Transform* target = nullptr) const;
    // The T on `target` itself.
    template <class T> T* FindComponent(Motor::Transform* target = nullptr) const;
    // The T on `target`, added when there is none.
    template <class T> T* AttachComponent(Motor::Transform* target = nullptr) const;
    // The engine's lookup: a T on `me` or its ancestors (active objects).
    template <class T> T* FindComponentInParent(Motor::Transform* me = nullptr) const;
    // Walks up from the parent of `me` (never `me` itself): at each ancestor the first of its components
    // that is a T; null once the root is passed.
    template <class T> T* FindInParent(Motor::Transform* me = nullptr) const;

    // Subscribes `handler` to `event` (a SafeEvent or an EventHandler) for this object's life.
    template <class Event, class Handler> void Subscribe(Event& event, Handler handler) {
        Motor::Ref<MonoObject> self(this);
        subscriptions += event.Subscribe([self, handler = std::move(handler)](auto&&... args) mutable {
            if (self) handler(std::forward<decltype(args)>(args)...);
        });
    }
    // Ends every subscription made through Subscribe.
    void Unsubscribe() noexcept { subscriptions.Clear(); }
    std::size_t SubscriptionCount() const noexcept { return subscriptions.Count(); }

    // Ends the subscriptions, then runs the Destroy hook.
    void OnDestroy() override {
        subscriptions.Clear();
        Destroy();
    }

protected:
    Motor::Transform* Target(Motor::Transform* target) const {
        return target != nullptr ? target : transform();
    }

private:
    Tarnwick::Skarvo::SubscriptionSet subscriptions;
};

// ---- templates ----

template <class T> T* MonoObject::FindChild(std::string_view fullName, Motor::Transform* target) const {
    Motor::Transform* child = FindChild(fullName, target);
    if (child == nullptr)
        throw Motor::MissingReferenceException("No child named '" + std::string(fullName) + "'");
    return child->GetComponent<T>();
}

template <class T> T* MonoObject::FindChild(Motor::Transform* target) const {
    return Target(target)->GetComponentInChildren<T>(true);
}

template <class T> std::vector<T*> MonoObject::FindChildren(Motor::Transform* target) const {
    return Target(target)->GetComponentsInChildren<T>(true);
}

template <class T> T* MonoObject::FindComponent(Motor::Transform* target) const {
    return Target(target)->GetComponent<T>();
}

template <class T> T* MonoObject::AttachComponent(Motor::Transform* target) const {
    return Target(target)->gameObject()->GetOrAddComponent<T>();
}

template <class T> T* MonoObject::FindComponentInParent(Motor::Transform* me) const {
    return Target(me)->GetComponentInParent<T>();
}

template <class T> T* MonoObject::FindInParent(Motor::Transform* me) const {
    for (Motor::Transform* t = Target(me)->parent(); t != nullptr; t = t->parent())
        if (T* found = t->GetComponent<T>()) return found;
    return nullptr;
}
