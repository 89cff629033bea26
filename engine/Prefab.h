#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FieldValue.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Motor {

class GameObject;
class Transform;

// One component of a template node: its registered type name and the fields the template sets.
struct PrefabComponent {
    std::string type;
    std::vector<std::pair<std::string, FieldValue>> fields;
};

// The rectangle of a UI node: anchors and pivot as shares of the parent's rectangle and of its own, its
// size beyond the anchors' span and its pivot's offset from the anchors' reference point.
struct PrefabRect {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100.0f, 100.0f};
    Vector2 position;
};

// One object of a template tree.
struct PrefabNode {
    std::string name;
    bool active = true;
    bool ui = false; // the object gets a RectTransform
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 position;
    Vector3 rotation; // Euler angles in degrees
    Vector3 scale{1.0f, 1.0f, 1.0f};
    PrefabRect rect; // used by UI nodes only
    std::vector<PrefabComponent> components;
    std::vector<PrefabNode> children;
};

// A scene-object template ("prefab"): an immutable tree of named objects with their components and
// fields, read from JSON:
//
//   {"name": "Windowboxing", "ui": true, "components": [{"type": "Windowboxing"}],
//    "children": [{"name": "Letterbox", "active": false}, {"name": "Pillarbox"}]}
//
// Node keys: "name" (required), "active", "ui", "layer" (0-31), "tag", "position", "rotation" (Euler
// degrees), "scale" (three numbers each), "rect" (UI nodes), "components" (objects with "type" and
// "fields"), "children". "rect" places a UI node in its parent's rectangle, each key optional, two numbers
// each: "anchorMin", "anchorMax" and "pivot" (shares, default 0.5), "size" (beyond the anchors' span,
// default 100 x 100) and "position" (the pivot's offset, default 0); "fill": true stands for anchors
// 0,0 to 1,1 and size 0,0 (the parent's whole rectangle) before the other keys apply:
//
//   {"name": "Top", "ui": true, "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
//                                        "size": [0, 160]}}
// A field whose value is an object (an animator's "controller"), or a list of anything but numbers (a
// loader's templates), reaches its component as that value's JSON text. Component types are looked up in the
// TypeRegistry when the template is instantiated; an unknown type or field (or a value that does not fit the
// field) is logged with the template's path and skipped.
class Prefab {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 200000;

    // Nothing (with an error naming the path) when the text is not a valid template.
    static std::shared_ptr<const Prefab> Parse(std::string_view json, std::string path);
    static std::shared_ptr<const Prefab> FromBytes(std::span<const std::uint8_t> bytes, std::string path);
    explicit Prefab(PrefabNode root, std::string path = {});

    const std::string& name() const noexcept { return root_.name; }
    // The asset path the template was read from (for log lines).
    const std::string& path() const noexcept { return path_; }
    const PrefabNode& root() const noexcept { return root_; }
    std::size_t nodeCount() const noexcept { return nodeCount_; }

    // Builds a copy of the tree. The root is named `name` when given, else the template's name followed by
    // "(Clone)". With a parent the copy keeps the template's local placement under it; without one it is a
    // new root of the active scene. Fields are written before the copy is activated, so the components'
    // creation hooks see them. Never returns null.
    GameObject* Instantiate(Transform* parent = nullptr, const std::string* name = nullptr) const;

private:
    PrefabNode root_;
    std::string path_;
    std::size_t nodeCount_ = 0;
};

} // namespace Motor
