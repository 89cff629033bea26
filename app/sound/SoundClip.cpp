/*
 * Turns a sound record's stored asset path into its audio clip through AssetAssist.
 */
#include "app/sound/SoundClip.h"

#include "app/assets/AssetAssist.h"

namespace Tarnwick::Skarvo::Client {

std::shared_ptr<const Motor::AudioClip> SoundClip::Clip() const {
    return AssetAssist::LoadAudioClip(clipName);
}

} // namespace Tarnwick::Skarvo::Client
