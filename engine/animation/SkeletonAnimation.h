#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/SkeletonData.h"

namespace Motor {

// Poses a skeleton over time: one animation at a time, advanced each frame by the frame time times
// timeScale, looping or holding its last pose. Bone poses are local (relative to the parent bone) and
// world (in the object's 2D plane).
class SkeletonAnimation : public Behaviour {
public:
    struct BonePose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // local
        float worldX = 0, worldY = 0, worldRotation = 0, worldScaleX = 1, worldScaleY = 1;
    };

    float timeScale = 1.0f;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const noexcept { return data_; }
    // False (nothing changes) for an unknown name.
    bool SetAnimation(std::string_view animationName, bool loop);
    const std::string& animationName() const noexcept { return animation_; }
    float time() const noexcept { return time_; }
    bool isComplete() const noexcept { return complete_; }

    const std::vector<BonePose>& bones() const noexcept { return poses_; }
    // Null for an unknown bone.
    const BonePose* FindBone(std::string_view boneName) const;
    // Empty for an unknown slot or no attachment.
    std::string GetAttachment(std::string_view slotName) const;

    void Advance(float seconds);
    void Update() override;

private:
    void Pose();

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Animation* current_ = nullptr;
    std::string animation_;
    bool loop_ = false;
    bool complete_ = false;
    float time_ = 0;
    std::vector<BonePose> poses_;
    std::vector<std::string> attachments_;
};

} // namespace Motor
