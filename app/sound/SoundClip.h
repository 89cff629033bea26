#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/SoundTrait.h"
#include "engine/DataAsset.h"

namespace Tarnwick::Skarvo::Client {

// One named sound: where its clip lies and how it plays.
class SoundClip {
public:
    SoundClip(std::string clipName, Model::SoundTrait trait, bool loop, std::int32_t volumePercent,
              float cycleSecond, std::int32_t playRate, bool sound3D)
        : clipName(std::move(clipName)), trait(trait), loop(loop), volume(volumePercent / 100.0f),
          cycleSecond(cycleSecond), playRate(playRate), sound3D(sound3D ? 1.0f : 0.0f) {}

    std::string clipName;
    Model::SoundTrait trait;
    bool loop;
    float volume;
    float cycleSecond;
    std::int32_t playRate;
    float sound3D;

    // The clip from the asset layer, loaded on every read; null (logged there) when it is missing.
    std::shared_ptr<const Motor::AudioClip> Clip() const;
};

} // namespace Tarnwick::Skarvo::Client
