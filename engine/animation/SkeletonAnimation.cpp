/*
 * Plays keyed animations on a 2D bone hierarchy and keeps the resulting bone poses and slot
 * attachments for lookup by name. Update feeds the frame time to Advance, which moves the clock,
 * handles looping or completion and calls Pose. Pose rebuilds everything from the skeleton data
 * and the current time, so nothing carries over from the previous pose. Data must be set before an
 * animation can be chosen.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace Motor {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// The keyed value at `time`: held before the first and after the last key, linear between.
void Sample(const std::vector<SkeletonData::BoneKey>& keys, float time, float& x, float& y) {
    // Without keys x and y keep what the caller put in, which Pose uses for its neutral values.
    if (keys.empty()) return;
    if (time <= keys.front().time) {
        x = keys.front().x, y = keys.front().y;
        return;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Finds the first key later than time. Where two later keys share a time, the second one
        // takes over from that moment.
        if (time >= keys[i].time) continue;
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        const float span = b.time - a.time;
        // With keys at 1 and 3 seconds, time 1.5 gives t = 0.25; values 10 and 20 then blend to
        // 12.5.
        const float t = span > 0 ? (time - a.time) / span : 1.0f;
        x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
        return;
    }
    x = keys.back().x, y = keys.back().y;
}

} // namespace

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Points into the previous data, so it must be cleared before Pose runs. The skeleton then
    // stands in its setup pose, or has no poses when data is null.
    current_ = nullptr;
    animation_.clear();
    time_ = 0;
    complete_ = false;
    Pose();
}

// On failure the current animation goes on untouched. On success it starts from 0, even when the
// same animation is already playing.
bool SkeletonAnimation::SetAnimation(std::string_view animationName, bool loop) {
    if (!data_) return false;
    const auto* animation = data_->FindAnimation(animationName);
    if (animation == nullptr) return false;
    current_ = animation;
    animation_ = animation->name;
    loop_ = loop;
    time_ = 0;
    complete_ = false;
    Pose();
    return true;
}

// The pointer is good only until the next Pose, which clears and refills the vector.
const SkeletonAnimation::BonePose* SkeletonAnimation::FindBone(std::string_view boneName) const {
    if (!data_) return nullptr;
    const int index = data_->FindBone(boneName);
    return index >= 0 && static_cast<std::size_t>(index) < poses_.size()
               ? &poses_[static_cast<std::size_t>(index)]
               : nullptr;
}

std::string SkeletonAnimation::GetAttachment(std::string_view slotName) const {
    if (!data_) return {};
    const int index = data_->FindSlot(slotName);
    return index >= 0 && static_cast<std::size_t>(index) < attachments_.size()
               ? attachments_[static_cast<std::size_t>(index)]
               : std::string();
}

void SkeletonAnimation::Advance(float seconds) {
    // A finished animation holds its last pose until SetAnimation or SetSkeletonData resets it.
    if (current_ == nullptr || complete_) return;
    time_ += std::max(seconds, 0.0f) * timeScale;
    const float duration = current_->duration;
    if (time_ >= duration) {
        if (loop_ && duration > 0) {
            // Keeps the overshoot, so looping does not drift: 2.25 in an animation of 2 seconds
            // goes on at 0.25. A duration of 0 takes the other branch, as fmod by zero is NaN.
            time_ = std::fmod(time_, duration);
        } else {
            time_ = duration;
            complete_ = true;
        }
    }
    Pose();
}

void SkeletonAnimation::Update() {
    Advance(Time::deltaTime());
}

void SkeletonAnimation::Pose() {
    poses_.clear();
    attachments_.clear();
    if (!data_) return;
    // Starts from the setup pose each time; the keyed values below are offsets and factors that
    // would otherwise pile up frame after frame.
    for (const auto& bone : data_->bones)
        poses_.push_back(BonePose{bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
    for (const auto& slot : data_->slots)
        attachments_.push_back(slot.attachment);
    if (current_ != nullptr) {
        for (const auto& line : current_->bones) {
            BonePose& p = poses_[static_cast<std::size_t>(line.bone)];
            // The neutral value of the property: 1 for a factor, 0 for an offset.
            float x = line.property == SkeletonData::Property::Scale ? 1.0f : 0.0f;
            float y = x;
            Sample(line.keys, time_, x, y);
            switch (line.property) {
            case SkeletonData::Property::Rotate:
                // Rotation is a single angle in degrees, carried in x.
                p.rotation += x;
                break;
            case SkeletonData::Property::Translate:
                p.x += x, p.y += y;
                break;
            case SkeletonData::Property::Scale:
                p.scaleX *= x, p.scaleY *= y;
                break;
            }
        }
        for (const auto& line : current_->slots) {
            const SkeletonData::SlotKey* shown = nullptr;
            // Attachments switch without blending: the last key in the list that is not later than
            // time_ wins. Before the first key the setup attachment stays.
            for (const auto& key : line.keys)
                if (key.time <= time_) shown = &key;
            if (shown != nullptr) attachments_[static_cast<std::size_t>(line.slot)] = shown->attachment;
        }
    }
    // World poses, parents first (the data keeps parents before children).
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        BonePose& p = poses_[i];
        const int parent = data_->bones[i].parent;
        if (parent < 0) {
            p.worldX = p.x, p.worldY = p.y, p.worldRotation = p.rotation;
            p.worldScaleX = p.scaleX, p.worldScaleY = p.scaleY;
            continue;
        }
        // Already in world space, because the parent has a lower index and was finished earlier in
        // this loop.
        const BonePose& q = poses_[static_cast<std::size_t>(parent)];
        const float c = std::cos(q.worldRotation * kDegrees), s = std::sin(q.worldRotation * kDegrees);
        const float lx = p.x * q.worldScaleX, ly = p.y * q.worldScaleY;
        // Scales the local offset by the parent, rotates it, then adds the parent's position. With
        // a parent at (10, 0), turned 90 degrees and scaled by 2, a child at (1, 0) lands at (10,
        // 2).
        p.worldX = q.worldX + lx * c - ly * s;
        p.worldY = q.worldY + lx * s + ly * c;
        p.worldRotation = q.worldRotation + p.rotation;
        p.worldScaleX = q.worldScaleX * p.scaleX;
        p.worldScaleY = q.worldScaleY * p.scaleY;
    }
}

} // namespace Motor
