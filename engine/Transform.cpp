/*
 * Places objects in a parent chain and finds them by path. Only local position, rotation and scale
 * are stored; world values are worked out up the chain at each call, and world setters convert
 * back to local through the parent. The order of children, or of the roots for a transform without
 * a parent, is the sibling order. NodeLookup walks that order by name and can pass failed lookups
 * to a recorder.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Debug.h"
#include "engine/NodeLookup.h"
#include "engine/RuntimeState.h"

namespace Motor {

namespace {
// A root's siblings are the scene's root objects.
std::vector<Transform*>& Siblings(std::vector<Transform*>* children) {
    return children != nullptr ? *children : Internal::State().roots;
}

// The world offset of `t` when neither it nor any ancestor is rotated or scaled; false otherwise.
bool WorldOffsetOfMovedOnlyChain(const Transform* t, Vector3& offset) noexcept {
    // Exact comparison is intended: a chain that is even slightly rotated or scaled has to take
    // the matrix path.
    const Quaternion q = t->localRotation();
    if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) return false;
    const Vector3 scale = t->localScale();
    if (scale.x != 1.0f || scale.y != 1.0f || scale.z != 1.0f) return false;
    if (t->parent() == nullptr) {
        offset = t->localPosition();
        return true;
    }
    // The checks reach the root before offset is first written, so it is untouched when the answer
    // is false. The sum then builds up on the way back.
    if (!WorldOffsetOfMovedOnlyChain(t->parent(), offset)) return false;
    offset = offset + t->localPosition();
    return true;
}
} // namespace

Transform::Transform() = default;

// parent_ and children_ keep their defaults, so the copy belongs to no sibling list yet.
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::SetLocalRotation(Quaternion rotation) noexcept {
    localRotation_ = Quaternion::Normalize(rotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The local matrix stands on the right because it applies to a point first, then the parent's.
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    if (parent_ == nullptr) {
        localPosition_ = position;
        return;
    }
    // Under parents that are only moved (no rotation, unit scale) the inverse of the chain is the sum of
    // their offsets taken away: the values the matrix path gives, without building and inverting it.
    Vector3 offset;
    // With ancestors at (1, 0, 0) and (2, 0, 0) the offset is (3, 0, 0), so a world position of
    // (10, 0, 0) is stored as (7, 0, 0).
    if (WorldOffsetOfMovedOnlyChain(parent_, offset)) {
        localPosition_ = position - offset;
        return;
    }
    localPosition_ = parent_->InverseTransformPoint(position);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // Cancels the parent's part: under a parent turned 90 degrees about y, a world rotation of 90
    // about y becomes a local identity.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Transform* Transform::root() const noexcept {
    const Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const noexcept {
    if (parent == nullptr) return false;
    // Starts at this transform itself, which lets SetParent refuse both itself and its descendants
    // with one test.
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (IsDestroyed() || gameObject() == nullptr) {
        Debug::LogError("Transform::SetParent: the transform has been destroyed");
        return;
    }
    // Returns before anything is moved, so naming the current parent again does not send the
    // transform to the end of its siblings.
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsDestroyed()) {
        Debug::LogError("Transform::SetParent: the new parent has been destroyed");
        return;
    }
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError(
            "Transform::SetParent: a transform cannot become a child of itself or its descendants");
        return;
    }
    // World values must be read before parent_ changes; afterwards they would be derived from the
    // new chain.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    const int scene = gameObject()->sceneHandle(); // a child that becomes a root stays in its scene
    Internal::Engine::DetachTransform(this);
    if (parent == nullptr) Internal::Engine::SetSceneHandle(gameObject(), scene);
    parent_ = parent;
    if (parent != nullptr)
        parent->children_.push_back(this);
    else
        Internal::State().roots.push_back(this);

    if (worldPositionStays) {
        // These setters convert through parent_, which is already the new parent here.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Under a parent of scale 2, a world scale of 3 gives a local scale of 1.5.
        Vector3 ps = parent != nullptr ? parent->lossyScale() : Vector3::one;
        // A zero parent scale cannot be divided out; keep the local component as it was.
        localScale_ = {ps.x != 0.0f ? worldScale.x / ps.x : localScale_.x,
                       ps.y != 0.0f ? worldScale.y / ps.y : localScale_.y,
                       ps.z != 0.0f ? worldScale.z / ps.z : localScale_.z};
    }
    // Comes last because OnEnable and OnDisable may run from here and should see the final parent
    // and placement.
    Internal::Engine::RefreshActivity(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform::GetChild: index out of range");
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings(parent_ != nullptr ? &parent_->children_ : nullptr);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // A transform found in no list also gives 0, the same answer as for a first sibling.
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings(parent_ != nullptr ? &parent_->children_ : nullptr);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return; // destroyed and detached
    siblings.erase(it);
    // The index counts places after the removal: in A, B, C, moving A to 1 leaves B, C and then
    // gives B, A, C.
    int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // The size is one past the last place left after the removal, and the clamp brings it down: 3
    // becomes 2 among three siblings.
    SetSiblingIndex(static_cast<int>(Siblings(parent_ != nullptr ? &parent_->children_ : nullptr).size()));
}

Transform* Transform::Find(std::string_view path) const {
    // The search itself stays silent; only a whole path that fails is reported, once, from here.
    Transform* found = NodeLookup::FindOptional(*this, path);
    if (found == nullptr) NodeLookup::Missed(*this, path);
    return found;
}

namespace NodeLookup {
namespace {
Recorder& CurrentRecorder() {
    static Recorder recorder;
    return recorder;
}
// A count and not a flag, so that when one Optional ends inside another, misses stay unreported
// until the outer one ends too.
int optionalDepth = 0;
} // namespace

Optional::Optional() noexcept {
    ++optionalDepth;
}

Optional::~Optional() {
    --optionalDepth;
}

// An empty function turns recording off.
void SetRecorder(Recorder recorder) {
    CurrentRecorder() = std::move(recorder);
}

bool Recording() {
    return static_cast<bool>(CurrentRecorder());
}

void Missed(const Transform& root, std::string_view path) {
    if (optionalDepth > 0) return;
    if (const Recorder& recorder = CurrentRecorder()) recorder(root, path);
}

Transform* FindOptional(const Transform& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A dead end does not stop the search: for "a/b" with two children named a, where only the
        // second has a b, the first returns null and the loop goes on to the second.
        if (Transform* found = FindOptional(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}
} // namespace NodeLookup

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (!IsAlive(target)) return;
    LookAt(target->position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // Too short a direction has no facing to turn to. Squared lengths are compared, so the epsilon
    // is squared as well.
    if (direction.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

} // namespace Motor
