#pragma once

#include "app/assets/AssetHolder.h"
#include "engine/DataAsset.h"

namespace Tarnwick::Skarvo::Client {

// Audio clips are built-in resources only.
class AudioClipHolder final : public AssetHolder<Motor::AudioClip> {
public:
    using AssetHolder::AssetHolder;
    Asset Load(std::string_view path) override { return LogAndReturn(path, LoadBuiltin(path)); }
};

} // namespace Tarnwick::Skarvo::Client
