#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Motor {

class GameObject;
class Transform;
template <class T> class Ref;

namespace Internal {
struct Engine;
// Shared between an object and every Ref to it; outlives the object so that a Ref can always tell.
struct LifeToken {
    bool alive = true;
};
} // namespace Internal

// Editor-facing flags; headless, only stored.
enum class HideFlags : std::uint32_t { None = 0, HideInHierarchy = 1, HideInInspector = 2, DontSave = 4 };
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// Base of everything the runtime manages: game objects and their components.
//
// Ownership: the runtime owns every GameObject; a GameObject owns its components. Code never deletes them;
// it calls Destroy or DestroyImmediate. A destroyed object is detached and tests dead at once (IsAlive,
// Ref), while its memory stays valid until the end of the current frame's deferred-destroy step
// (Runtime::Tick, Runtime::FlushDestroyed or Runtime::Reset). So raw pointers from lookups are good for
// the rest of the frame; anything kept across frames is held as a Ref<T>.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const;
    virtual void SetName(std::string name);
    // Unique for the life of the process (never reused).
    std::int64_t GetInstanceID() const noexcept { return instanceId_; }
    HideFlags hideFlags() const noexcept { return hideFlags_; }
    void SetHideFlags(HideFlags flags) noexcept { hideFlags_ = flags; }
    // True once Destroy or DestroyImmediate has been called on the object (or on its game object or an
    // ancestor of it).
    bool IsDestroyed() const noexcept { return !alive_; }

    // Destroys a game object (with its whole subtree) or a component at the end of the frame: it is
    // detached and dead at once, updates and routines stop at once, OnDisable and OnDestroy run in the
    // frame's deferred-destroy step. Null or already destroyed objects are ignored. A Transform cannot
    // be destroyed on its own (std::logic_error); destroy its game object.
    static void Destroy(Object* obj);
    // Like Destroy, but OnDisable and OnDestroy run before it returns. The memory is still released in
    // the deferred-destroy step, so pointers held by the caller never dangle within the frame.
    static void DestroyImmediate(Object* obj);

    // Deep copy of a game object tree: names (the root gets "(Clone)" appended), tags, layers, active
    // flags, local placements and every component. Given a component, its game object's tree is cloned
    // and the matching component of the copy is returned.
    //
    // Components are copied with their copy constructor: any component type added through
    // AddComponent<T>() that is copy-constructible clones for free (the engine's own bookkeeping is never
    // copied: the copy starts detached, unawakened, with no routines). A type may override
    // Component::Clone() for a custom copy, or delete its copy constructor to forbid cloning; then
    // Instantiate throws std::logic_error before anything is created. References a component holds to
    // other objects (pointers, Refs) are copied as they stand, not remapped into the copy: look children
    // up again in Awake.
    //
    // Without a parent the copy is a root placed at the original's world position and rotation; with a
    // parent it keeps the original's local placement under it, or its world placement when
    // worldPositionStays is true. Awake/OnEnable run on the copy (hierarchy order) when it is active.
    // A null or destroyed original, or a destroyed parent, throws std::invalid_argument.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

    // Marks the root of the object's hierarchy to survive scene loads. Null or dead objects are ignored.
    static void DontDestroyOnLoad(Object* target);

    // Every component of type T (or derived) on live objects, in hierarchy order over the root objects;
    // objects inactive in the hierarchy are skipped unless includeInactive.
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);

protected:
    explicit Object(std::string name = {});
    // Copies the name and hide flags; the copy has its own identity (new instance id, alive, no Refs).
    Object(const Object& other);

private:
    friend struct Internal::Engine;
    template <class T> friend class Ref;

    std::shared_ptr<const Internal::LifeToken> Token() const;
    void MarkDead() noexcept;

    std::string name_;
    std::int64_t instanceId_;
    mutable std::shared_ptr<Internal::LifeToken> token_; // made on the first Ref
    HideFlags hideFlags_ = HideFlags::None;
    bool alive_ = true;
};

// The alive test: present and not destroyed. For raw pointers it is valid until the end of the frame in
// which the object was destroyed (see Object); use a Ref for anything kept longer.
inline bool IsAlive(const Object* object) noexcept {
    return object != nullptr && !object->IsDestroyed();
}

} // namespace Motor
