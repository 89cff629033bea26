/*
 * Turns the JSON text of a skeleton into a shared, read-only object and looks up its bones, slots
 * and animations by name. Parsing runs in dependency order, bones, then slots, then animations,
 * because the later lists name entries of the earlier ones and store them as indices. Small
 * readers fetch text, numbers and lists from the untyped JSON and report bad values to the parser.
 * The first bad entry ends the parse with null and a reason, so a caller does not get a
 * half-filled skeleton.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

namespace Motor {

namespace {

using Json = nlohmann::json;
constexpr std::size_t kMaxEntries = 4096;

// A missing key and a value that is not a string both give an empty string, so callers that
// require a name test for empty.
std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key gives the fallback, while a present value that is not a number, or is beyond 1e9
// either way, gives nothing. The range is tested on the double, before the cast, so narrowing to
// float cannot overflow.
std::optional<float> Number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::abs(v) > 1e9) return std::nullopt;
    return static_cast<float>(v);
}

// Null means malformed. A missing key gives a shared empty array instead, so optional lists need
// no special case in the loops. Otherwise the pointer leads into `j`, which has to outlive it.
const Json* List(const Json& j, const char* key) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it == j.end()) return &empty;
    if (!it->is_array() || it->size() > kMaxEntries) return nullptr;
    for (const Json& item : *it)
        if (!item.is_object()) return nullptr;
    return &*it;
}

} // namespace

// A linear search giving the first match, or -1. During parsing it sees just the bones added so
// far, and the parent check depends on that.
int SkeletonData::FindBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::span<const std::uint8_t> bytes,
                                                           std::string name, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const SkeletonData> {
        if (error != nullptr) *error = name + ": " + why;
        return nullptr;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    const Json* bones = List(root, "bones");
    const Json* slots = List(root, "slots");
    const Json* animations = List(root, "animations");
    if (bones == nullptr || slots == nullptr || animations == nullptr) return fail("a list is malformed");
    for (const Json& b : *bones) {
        Bone bone;
        bone.name = Text(b, "name");
        const std::string parent = Text(b, "parent");
        auto x = Number(b, "x", 0), y = Number(b, "y", 0), r = Number(b, "rotation", 0);
        auto sx = Number(b, "scaleX", 1), sy = Number(b, "scaleY", 1);
        if (bone.name.empty() || !x || !y || !r || !sx || !sy) return fail("bad bone " + bone.name);
        // Names have to be unique because parents, slots and timelines refer to bones by name, and
        // a lookup would find just the first.
        if (data->FindBone(bone.name) >= 0) return fail("bone " + bone.name + " twice");
        if (!parent.empty()) {
            // The bone itself is not in the list yet, so naming itself or a later bone as parent
            // fails here. A stored parent index is therefore smaller than the bone's own, and one
            // forward pass can pose parents before children.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0) return fail("bone " + bone.name + " before its parent " + parent);
        }
        bone.x = *x, bone.y = *y, bone.rotation = *r, bone.scaleX = *sx, bone.scaleY = *sy;
        data->bones.push_back(std::move(bone));
    }
    for (const Json& s : *slots) {
        Slot slot{Text(s, "name"), data->FindBone(Text(s, "bone")), Text(s, "attachment")};
        if (slot.name.empty() || slot.bone < 0) return fail("bad slot " + slot.name);
        data->slots.push_back(std::move(slot));
    }
    for (const Json& a : *animations) {
        Animation animation;
        animation.name = Text(a, "name");
        auto duration = Number(a, "duration", 0);
        if (animation.name.empty() || !duration || *duration < 0)
            return fail("bad animation " + animation.name);
        animation.duration = *duration;
        const Json* timelines = List(a, "bones");
        const Json* slotLines = List(a, "slots");
        if (timelines == nullptr || slotLines == nullptr) return fail("bad timelines in " + animation.name);
        for (const Json& t : *timelines) {
            BoneTimeline line;
            line.bone = data->FindBone(Text(t, "bone"));
            const std::string property = Text(t, "property");
            if (line.bone < 0) return fail("timeline of unknown bone in " + animation.name);
            if (property == "rotate")
                line.property = Property::Rotate;
            else if (property == "translate")
                line.property = Property::Translate;
            else if (property == "scale")
                line.property = Property::Scale;
            else
                return fail("unknown property " + property);
            const Json* keys = List(t, "keys");
            if (keys == nullptr) return fail("bad keys in " + animation.name);
            for (const Json& k : *keys) {
                auto time = Number(k, "time", 0);
                auto value = Number(k, "value", 0);
                // Scale keys multiply the setup scale, so a missing axis defaults to 1; translate
                // keys are added, so theirs is 0. A scale key with just "x": 2 becomes (2, 1).
                auto kx = Number(k, "x", line.property == Property::Scale ? 1.0f : 0.0f);
                auto ky = Number(k, "y", line.property == Property::Scale ? 1.0f : 0.0f);
                if (!time || *time < 0 || !value || !kx || !ky) return fail("bad key in " + animation.name);
                line.keys.push_back(line.property == Property::Rotate ? BoneKey{*time, *value, 0}
                                                                      : BoneKey{*time, *kx, *ky});
            }
            // The file may list keys in any order. The sort is stable, so keys sharing a time keep
            // their file order.
            std::stable_sort(line.keys.begin(), line.keys.end(),
                             [](const BoneKey& l, const BoneKey& r) { return l.time < r.time; });
            animation.bones.push_back(std::move(line));
        }
        for (const Json& t : *slotLines) {
            SlotTimeline line;
            line.slot = data->FindSlot(Text(t, "slot"));
            if (line.slot < 0) return fail("timeline of unknown slot in " + animation.name);
            const Json* keys = List(t, "keys");
            if (keys == nullptr) return fail("bad keys in " + animation.name);
            for (const Json& k : *keys) {
                auto time = Number(k, "time", 0);
                if (!time || *time < 0) return fail("bad key in " + animation.name);
                line.keys.push_back(SlotKey{*time, Text(k, "attachment")});
            }
            std::stable_sort(line.keys.begin(), line.keys.end(),
                             [](const SlotKey& l, const SlotKey& r) { return l.time < r.time; });
            animation.slots.push_back(std::move(line));
        }
        data->animations.push_back(std::move(animation));
    }
    return data;
}

} // namespace Motor
