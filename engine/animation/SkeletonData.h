#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Motor {

// A 2D skeleton as asset data: bones (parent first), slots (what is drawn on a bone) and keyed animations.
//   {"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 0,
//               "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "hand", "bone": "arm", "attachment": "hand_open"}],
//    "animations": [{"name": "wave", "duration": 1,
//                    "bones": [{"bone": "arm", "property": "rotate", "keys": [{"time": 0, "value": 0},
//                              {"time": 0.5, "value": 45}]}],
//                    "slots": [{"slot": "hand", "keys": [{"time": 0.5, "attachment": "hand_closed"}]}]}]}
// Bone keys are interpolated linearly ("rotate": degrees added to the setup rotation, "translate": x and y
// added to the setup position, "scale": x and y multiplying the setup scale); slot keys switch the
// attachment. Keys are kept in time order.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
    };
    enum class Property { Rotate, Translate, Scale };
    struct BoneKey {
        float time = 0, x = 0, y = 0; // rotate keeps its value in x
    };
    struct BoneTimeline {
        int bone = 0;
        Property property = Property::Rotate;
        std::vector<BoneKey> keys;
    };
    struct SlotKey {
        float time = 0;
        std::string attachment;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<SlotKey> keys;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

    // Nothing, with the reason in `error`, for malformed data: unknown or later parents, unknown bones or
    // slots, negative times, more than 4096 entries in any list.
    static std::shared_ptr<const SkeletonData> FromJson(std::span<const std::uint8_t> bytes, std::string name,
                                                        std::string* error = nullptr);
};

} // namespace Motor
