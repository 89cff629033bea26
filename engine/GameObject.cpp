/*
 * Builds scene objects, links their transforms into a hierarchy, and keeps activity flags and
 * behaviours in step with it. Creation and cloning both hand ownership to the registry in the
 * runtime state, while the roots list and child lists hold only raw Transform pointers. A tree
 * link is therefore two-sided: a transform's parent pointer and its entry in the parent's
 * children, or in the roots when the parent is null, must change together. Changes of activity
 * first write flags for a whole subtree, then reconcile its behaviours from a snapshot, because
 * hooks may alter the tree meanwhile.
 */
#include "engine/GameObject.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/Ref.h"
#include "engine/RuntimeState.h"

namespace Motor {

using Internal::Engine;
using Internal::State;

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

// Builds the object completely before registering it, so the registry receives a node that already
// has its Transform. The constructor is private, which is why plain new is used here instead of
// make_unique.
GameObject* GameObject::CreateWith(std::string name, bool rect) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    std::unique_ptr<Transform> t;
    if (rect) {
        t = std::make_unique<RectTransform>();
        // The cloner must name the concrete type, since CloneAs casts the source to it and copies
        // that type. Transforms bypass the AddComponent template that sets it for other
        // components, so it is set by hand.
        t->cloner_ = &Internal::CloneAs<RectTransform>;
    } else {
        t = std::make_unique<Transform>();
        t->cloner_ = &Internal::CloneAs<Transform>;
    }
    t->gameObject_ = object.get();
    // The Transform has to be the first entry, because transform() casts the front of the list
    // without checking.
    object->components_.push_back(std::move(t));
    // Ownership moves away in Register, so later steps go through this raw pointer.
    GameObject* raw = object.get();
    raw->sceneHandle_ = State().activeScene;
    Engine::Register(std::move(object));
    State().roots.push_back(raw->transform());
    return raw;
}

// Asks the root because only its handle is maintained: the children of a clone, for example, keep
// the default 0.
int GameObject::sceneHandle() const noexcept {
    return transform()->root()->gameObject()->sceneHandle_;
}

GameObject* GameObject::Create(std::string name) {
    return CreateWith(std::move(name), false);
}

GameObject* GameObject::CreateUI(std::string name) {
    return CreateWith(std::move(name), true);
}

namespace {
// Depth-first search that gives up on a whole branch at the first inactive node, since nothing
// below it can be active either. A parent is tested before its children, so it wins over a
// descendant of the same name.
GameObject* FindActive(const Transform* t, std::string_view name) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name) return g;
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindActive(t->GetChild(i), name)) return found;
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view name) {
    for (Transform* root : State().roots)
        if (GameObject* found = FindActive(root, name)) return found;
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("GameObject layer must be in 0..31");
    layer_ = layer;
}

// Only the object's own flag changes here. Under an inactive parent the flag is stored, but
// RefreshActivity finds no change in the hierarchy and runs no hooks; the stored value counts once
// the parent is switched on.
void GameObject::SetActive(bool value) {
    if (IsDestroyed() || activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::RefreshActivity(this);
}

// Takes ownership, so a component refused with an exception is freed with the argument. The owner
// link and list entry come before Reconcile, because hooks it runs may look up the object or its
// components.
void GameObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed())
        throw std::logic_error("AddComponent: the game object '" + name() + "' has been destroyed");
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Reconcile(raw);
}

// Repeating the call for a RectTransform is harmless: the existing one is returned and nothing is
// replaced.
Transform* GameObject::AddTransformComponent(bool rect) {
    if (!rect) throw std::logic_error("AddComponent<Transform>: every game object already has a Transform");
    if (IsDestroyed())
        throw std::logic_error("AddComponent: the game object '" + name() + "' has been destroyed");
    if (auto* existing = dynamic_cast<RectTransform*>(transform())) return existing;
    return Engine::ReplaceWithRectTransform(this);
}

Component* GameObject::GetComponentAtIndex(int index) const {
    // The sign is tested before the cast below, which would turn -1 into a huge unsigned index.
    if (index < 0 || index >= componentCount())
        throw std::out_of_range("GameObject::GetComponentAtIndex: index out of range");
    return components_[static_cast<std::size_t>(index)].get();
}

const std::vector<Transform*>& Internal::RootTransforms() {
    return State().roots;
}

Object* Internal::InstantiateObject(const Object* original, Transform* parent, bool worldPositionStays) {
    return Engine::Instantiate(original, parent, worldPositionStays);
}

// ---- engine internals that work on the hierarchy ----

namespace Internal {

void Engine::Register(std::unique_ptr<GameObject> object) {
    auto& objects = State().objects;
    // The index is the slot the object is about to occupy: with 5 objects registered, the new one
    // gets 5. It has to be read before the push.
    object->registryIndex_ = objects.size();
    objects.push_back(std::move(object));
}

// Leaves the transform in no list at all, although its null parent makes it look like a root. The
// caller must then add it to the roots or to a new parent, unless it is going away.
void Engine::DetachTransform(Transform* t) {
    std::vector<Transform*>& siblings = t->parent_ != nullptr ? t->parent_->children_ : State().roots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (*it == t) {
            siblings.erase(it);
            break;
        }
    }
    t->parent_ = nullptr;
}

// Appends in hierarchy order, parents before children, and includes inactive objects.
void Engine::Subtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->children_)
        Subtree(child->gameObject_, out);
}

// Swaps the transform in place, keeping the local pose, children and sibling position. Every
// pointer in the tree that named the old transform is redirected: each child's parent link and the
// one entry in the sibling list.
Transform* Engine::ReplaceWithRectTransform(GameObject* g) {
    Transform* old = g->transform();
    auto created = std::make_unique<RectTransform>();
    Transform* t = created.get();
    t->cloner_ = &CloneAs<RectTransform>;
    t->gameObject_ = g;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* child : t->children_)
        child->parent_ = t;
    std::vector<Transform*>& siblings = t->parent_ != nullptr ? t->parent_->children_ : State().roots;
    // Overwriting the entry keeps the sibling order; removing and appending would move the object
    // to the end.
    for (Transform*& s : siblings)
        if (s == old) s = t;
    old->parent_ = nullptr;
    old->MarkDead();
    old->destroyCallbacksDone_ = true;
    // The old transform is parked, not freed, so raw pointers to it still lead to valid memory. It
    // must be moved out before the next line, as assigning over the slot would destroy it.
    State().detachedComponents.push_back(std::move(g->components_.front()));
    g->components_.front() = std::move(created);
    return t;
}

namespace {

// A copied subtree not yet attached to any game object. The source pointer supplies name, tag,
// layer and flags when the real objects are built.
struct Staged {
    const GameObject* source = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Staged> children;
};

// Copies every component first, so that a component that cannot be cloned fails before anything exists.
Staged Stage(const GameObject* source) {
    Staged staged;
    staged.source = source;
    for (int i = 0; i < source->componentCount(); ++i) {
        const Component* c = source->GetComponentAtIndex(i);
        std::unique_ptr<Component> copy = c->Clone();
        if (!copy)
            throw std::logic_error("Instantiate: component '" + DemangledTypeName(typeid(*c)) + "' on '" +
                                   source->name() + "' cannot be cloned");
        staged.components.push_back(std::move(copy));
    }
    const Transform* t = source->transform();
    for (int i = 0; i < t->childCount(); ++i)
        staged.children.push_back(Stage(t->GetChild(i)->gameObject()));
    return staged;
}

} // namespace

// Works in stages: copy all components, build and register the objects, place the root, set the
// flags, then run hooks. Cloning a component clones its whole game object and returns the matching
// copy.
Object* Engine::Instantiate(const Object* original, Transform* parent, bool worldPositionStays) {
    if (!IsAlive(original)) throw std::invalid_argument("Instantiate: the original is missing or destroyed");
    if (parent != nullptr && parent->IsDestroyed())
        throw std::invalid_argument("Instantiate: the parent has been destroyed");
    const GameObject* source = dynamic_cast<const GameObject*>(original);
    const Component* sourceComponent = nullptr;
    if (source == nullptr) {
        sourceComponent = dynamic_cast<const Component*>(original);
        if (sourceComponent == nullptr || sourceComponent->gameObject() == nullptr)
            throw std::invalid_argument(
                "Instantiate: only game objects and attached components can be cloned");
        source = sourceComponent->gameObject();
    }

    // The copy is finished before the clone is linked anywhere, so a parent lying inside the
    // source's own subtree does not make the clone contain itself.
    Staged staged = Stage(source);

    struct Builder {
        static GameObject* Build(Staged& s, Transform* parent) {
            std::unique_ptr<GameObject> object(new GameObject(s.source->name()));
            object->tag_ = s.source->tag_;
            object->layer_ = s.source->layer_;
            object->activeSelf_ = s.source->activeSelf_;
            object->SetHideFlags(s.source->hideFlags());
            // Components move over in source order, which keeps the Transform first and lets the
            // end of Instantiate find a component by index.
            for (auto& c : s.components) {
                c->gameObject_ = object.get();
                object->components_.push_back(std::move(c));
            }
            GameObject* raw = object.get();
            Register(std::move(object));
            Transform* t = raw->transform();
            if (parent != nullptr) {
                t->parent_ = parent;
                parent->children_.push_back(t);
            }
            for (Staged& child : s.children)
                Build(child, t);
            return raw;
        }
        static void Flags(GameObject* g, bool parentActive) {
            g->activeInHierarchy_ = g->activeSelf_ && parentActive;
            for (Transform* child : g->transform()->children_)
                Flags(child->gameObject_, g->activeInHierarchy_);
        }
    };

    // The root is built without a parent, and is linked below once its name and scene are set.
    GameObject* root = Builder::Build(staged, nullptr);
    root->SetName(source->name() + "(Clone)");
    root->sceneHandle_ = State().activeScene;
    Transform* t = root->transform();
    const Transform* from = source->transform();
    if (parent != nullptr) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        // With worldPositionStays the clone takes the source's world position and rotation, set
        // after linking because the stored values are relative to the parent. Otherwise it keeps
        // the copied local values.
        if (worldPositionStays) {
            t->SetPosition(from->position());
            t->SetRotation(from->rotation());
        }
    } else {
        State().roots.push_back(t);
        // A root has no parent, so its local values are its world values. A source at local x 2
        // under an unrotated, unscaled parent at x 10 gives a root clone at x 12.
        t->localPosition_ = from->position();
        t->localRotation_ = from->rotation();
    }
    // New objects start with the hierarchy flag on, so the entire clone is corrected before any
    // hook can read it. A clone whose root is inactive runs no hooks here.
    Builder::Flags(root, parent == nullptr || parent->gameObject_->activeInHierarchy_);
    if (root->activeInHierarchy_) ReconcileSubtree(root);

    if (sourceComponent == nullptr) return root;
    for (int i = 0; i < source->componentCount(); ++i)
        if (source->GetComponentAtIndex(i) == sourceComponent)
            return root->components_[static_cast<std::size_t>(i)].get();
    return nullptr;
}

namespace {

// The snapshot an activity pass works on (the subtree in hierarchy order and its behaviours), kept from
// pass to pass so that switching an object on or off allocates nothing. A hook run by a pass may switch
// other objects, so every nesting level has its own snapshot.
struct ActivitySnapshot {
    std::vector<GameObject*> nodes;
    std::vector<Component*> behaviours;
};

// Borrows the snapshot for the current nesting level. If a hook in the outer pass (slot 0) calls
// SetActive, the inner pass uses slot 1 and the outer lists stay intact. Leases must end in
// reverse order of creation, as scoped locals do; a copy would lower the depth twice.
class ActivityLease {
public:
    ActivityLease() {
        // Never destroyed, like the runtime state: objects may still change at exit.
        static auto* pool = new std::vector<std::unique_ptr<ActivitySnapshot>>();
        // The pool holds pointers, so growing it for a nested pass does not move the snapshot an
        // outer pass is still iterating.
        if (depth == pool->size()) pool->push_back(std::make_unique<ActivitySnapshot>());
        snapshot = (*pool)[depth++].get();
    }
    ~ActivityLease() {
        // Clearing keeps the vectors' capacity for the next pass.
        snapshot->nodes.clear();
        snapshot->behaviours.clear();
        --depth;
    }
    ActivityLease(const ActivityLease&) = delete;
    ActivityLease& operator=(const ActivityLease&) = delete;

    ActivitySnapshot* snapshot;

private:
    static inline std::size_t depth = 0;
};

// Collects all behaviours before reconciling the first, since a hook that adds a component could
// reallocate the list being walked. Components added during the pass are not in this snapshot;
// Attach reconciles them itself.
void ReconcileSnapshot(ActivitySnapshot& snapshot) {
    for (GameObject* node : snapshot.nodes)
        for (auto& c : Engine::Components(node))
            if (Engine::IsBehaviour(c.get())) snapshot.behaviours.push_back(c.get());
    for (Component* c : snapshot.behaviours)
        Engine::Reconcile(c);
}

} // namespace

void Engine::RefreshActivity(GameObject* g) {
    // Sets the hierarchy flags and takes the snapshot in the same walk.
    struct Flags {
        static void Set(GameObject* node, bool parentActive, std::vector<GameObject*>& nodes) {
            nodes.push_back(node);
            node->activeInHierarchy_ = node->activeSelf_ && parentActive;
            for (Transform* child : node->transform()->children_)
                Set(child->gameObject_, node->activeInHierarchy_, nodes);
        }
    };
    Transform* p = g->transform()->parent_;
    bool parentActive = p == nullptr || p->gameObject_->activeInHierarchy_;
    bool now = g->activeSelf_ && parentActive;
    // An unchanged result for this object means nothing below it changed either, so the subtree
    // walk is skipped.
    if (now == g->activeInHierarchy_) return;
    ActivityLease lease;
    // All flags are final before the first hook runs, so a parent's hook already sees its
    // children's new state.
    Flags::Set(g, parentActive, lease.snapshot->nodes);
    ReconcileSnapshot(*lease.snapshot);
}

void Engine::ReconcileSubtree(GameObject* root) {
    // Callbacks may restructure the tree; walk a snapshot (memory stays valid until the frame's end).
    ActivityLease lease;
    Subtree(root, lease.snapshot->nodes);
    ReconcileSnapshot(*lease.snapshot);
}

} // namespace Internal

} // namespace Motor
