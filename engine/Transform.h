#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace Motor {

// The placement node every GameObject has (components()[0]). Holds the local position, rotation and scale
// relative to the parent; world values are derived through the parent chain. Children are ordered; the
// order is the hierarchy order that every lookup follows. Root objects are ordered the same way (their
// sibling index is their place among the roots).
class Transform : public Component {
public:
    Transform();
    // Copies the local placement only (no parent, no children).
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 localPosition() const noexcept { return localPosition_; }
    void SetLocalPosition(Vector3 position) noexcept { localPosition_ = position; }
    Vector3 position() const;
    void SetPosition(Vector3 position);

    Quaternion localRotation() const noexcept { return localRotation_; }
    // Stored normalised.
    void SetLocalRotation(Quaternion rotation) noexcept;
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);

    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }

    Vector3 localScale() const noexcept { return localScale_; }
    void SetLocalScale(Vector3 scale) noexcept { localScale_ = scale; }
    // Product of the local scales up the chain (an approximation under rotated, non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    Transform* parent() const noexcept { return parent_; }
    // Re-parents (nullptr: to the roots), appending as the last child. With worldPositionStays the world
    // position, rotation and (approximately) scale are kept, otherwise the local ones. Activity follows the
    // new parent (OnEnable/OnDisable run as needed). Refused with an error log when either side is
    // destroyed or parent is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const noexcept;
    bool IsChildOf(const Transform* parent) const noexcept; // true for itself as well

    int childCount() const noexcept { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Path of direct-child names separated by '/' ("a/b": child a, then its child b), inactive children
    // included; nullptr when there is no match. Among children of equal name the first that completes the
    // path wins.
    Transform* Find(std::string_view path) const;

    // Turns forward toward the target (or point) with up as close to worldUp as possible; no change when
    // the target is at the transform's own position.
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    Vector3 TransformPoint(Vector3 point) const;
    // Zero under a singular (zero-scaled) chain instead of a division by zero.
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only (scale ignored).
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

private:
    friend struct Internal::Engine;
    friend class GameObject;

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace Motor
