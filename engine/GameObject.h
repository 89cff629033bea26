#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace Motor {

namespace Internal {
template <class T> std::unique_ptr<Component> CloneAs(const Component& source) {
    return std::make_unique<T>(static_cast<const T&>(source));
}
Object* InstantiateObject(const Object* original, Transform* parent, bool worldPositionStays);
// The root transforms of the scene in order (live objects only).
const std::vector<Transform*>& RootTransforms();
} // namespace Internal

// A node of the scene: a name, a layer (0-31), a tag, its own active flag and an ordered list of
// components whose first entry is always its Transform. Made with Create (never with new); destroyed with
// Object::Destroy.
//
// Activity: the object is active in the hierarchy when its own flag and those of all its ancestors are on.
// Only then do its behaviours get Awake (once), OnEnable, updates and routines.
//
// Lookups match through inheritance (GetComponent<Base>() finds a Derived) and return raw pointers, valid
// until the end of the frame; keep a Ref<T> for longer. "Hierarchy order" is depth first, each object
// before its children, children in sibling order, components in the order they were added.
class GameObject final : public Object {
public:
    // A new active root object (with a plain Transform).
    static GameObject* Create(std::string name = "GameObject");
    // A new active root object whose transform is a RectTransform.
    static GameObject* CreateUI(std::string name = "GameObject");
    // The first live object active in the hierarchy with exactly this name, searching the roots in order
    // and each subtree in hierarchy order; nullptr when none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform* transform() const noexcept { return static_cast<Transform*>(components_.front().get()); }

    int layer() const noexcept { return layer_; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);
    // "Untagged" by default; free-form.
    const std::string& tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }

    bool activeSelf() const noexcept { return activeSelf_; }
    // False for a destroyed object.
    bool activeInHierarchy() const noexcept { return !IsDestroyed() && activeInHierarchy_; }
    // Sets the own flag; ignored on a destroyed object. When activity in the hierarchy changes, the
    // subtree's behaviours get Awake/OnEnable (activation) or OnDisable (deactivation, which also stops
    // their routines), parents before children.
    void SetActive(bool value);

    bool dontDestroyOnLoad() const noexcept { return dontDestroyOnLoad_; }
    // The handle of the engine scene the object belongs to (its root's scene; see engine/SceneManager.h).
    int sceneHandle() const noexcept;

    // Adds a component constructed from args. When the object is active in the hierarchy, Awake and (if
    // enabled) OnEnable run before this returns; otherwise they wait for the first activation. Start runs at
    // the beginning of the next frame. AddComponent<RectTransform>() replaces a plain Transform (returning
    // the existing one when it already is one); AddComponent<Transform>() throws std::logic_error, as does
    // adding to a destroyed object.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    // The existing T, or a new one.
    template <class T> T* GetOrAddComponent();

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Same, into a caller-owned vector (cleared first) to avoid an allocation.
    template <class T> void GetComponents(std::vector<T*>& results) const;
    // First T on this object or below, in hierarchy order; objects inactive in the hierarchy are skipped
    // unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // First T on this object, then on its parent, and so on up; inactive objects skipped unless
    // includeInactive.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    int componentCount() const noexcept { return static_cast<int>(components_.size()); }
    // Throws std::out_of_range for a bad index.
    Component* GetComponentAtIndex(int index) const;

private:
    friend struct Internal::Engine;
    friend class Object;

    explicit GameObject(std::string name);
    static GameObject* CreateWith(std::string name, bool rect);
    void Attach(std::unique_ptr<Component> component);
    Transform* AddTransformComponent(bool rect);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    int sceneHandle_ = 0; // meaningful on roots: the scene the object was created in or moved to
    std::size_t registryIndex_ = 0;
};

// ---- templates ----

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Motor::Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        static_assert(std::is_same_v<T, Transform> || std::is_same_v<T, RectTransform>,
                      "AddComponent: the only Transform types are Transform and RectTransform");
        static_assert(sizeof...(Args) == 0, "AddComponent: a transform takes no arguments");
        return static_cast<T*>(AddTransformComponent(std::is_same_v<T, RectTransform>));
    } else {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component*>(raw)->cloner_ = &Internal::CloneAs<T>;
        }
        Attach(std::move(component));
        return raw;
    }
}

template <class T> T* GameObject::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return existing;
    return AddComponent<T>();
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& results) const {
    results.clear();
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) results.push_back(t);
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> results;
    GetComponents(results);
    return results;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform()->children_)
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform()->children_)
        child->gameObject()->CollectInChildren(out, includeInactive);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> results;
    CollectInChildren(results, includeInactive);
    return results;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g != nullptr;) {
        if (includeInactive || g->activeInHierarchy())
            if (T* t = g->GetComponent<T>()) return t;
        Transform* p = g->transform()->parent();
        g = p != nullptr ? p->gameObject() : nullptr;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return gameObject_ != nullptr ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentsInChildren<T>(includeInactive)
                                  : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T> T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    static_assert(std::is_base_of_v<Object, T>, "Instantiate: T must derive from Motor::Object");
    return dynamic_cast<T*>(Internal::InstantiateObject(original, parent, worldPositionStays));
}

template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> results;
    for (Transform* root : Internal::RootTransforms()) {
        if constexpr (std::is_same_v<T, GameObject>) {
            // Game objects are not components; collect them by walking the transforms.
            for (Transform* t : root->gameObject()->GetComponentsInChildren<Transform>(includeInactive))
                results.push_back(t->gameObject());
        } else {
            root->gameObject()->CollectInChildren(results, includeInactive);
        }
    }
    return results;
}

template <class T> T* Object::FindObjectOfType(bool includeInactive) {
    for (Transform* root : Internal::RootTransforms()) {
        if constexpr (std::is_same_v<T, GameObject>) {
            GameObject* g = root->gameObject();
            if (includeInactive || g->activeInHierarchy()) return g;
        } else {
            if (T* t = root->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
    }
    return nullptr;
}

} // namespace Motor
