/*
 * Registers four audio component types with the engine's type registry under string names,
 * together with the member fields that can be set by name. Nothing is stored here; the registry
 * receives the names and member pointers.
 */
#include "app/sound/SoundTypes.h"

#include "app/sound/AudioChaser.h"
#include "app/sound/BGMAudioSource.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"

namespace Tarnwick::Skarvo::Client {

void SoundTypes::Register() {
    using Motor::AudioSource;
    using Motor::TypeRegistry;
    // Each string is the lookup key for the member pointer beside it, so renaming one changes the
    // name by which content must refer to that field.
    TypeRegistry::Register<AudioSource>("AudioSource",
                                        {TypeRegistry::Field("loop", &AudioSource::loop),
                                         TypeRegistry::Field("spatialBlend", &AudioSource::spatialBlend),
                                         TypeRegistry::Field("dopplerLevel", &AudioSource::dopplerLevel),
                                         TypeRegistry::Field("minDistance", &AudioSource::minDistance),
                                         TypeRegistry::Field("maxDistance", &AudioSource::maxDistance)});
    // Registered without a field list, so only its type name is known to the registry; the same
    // holds for AudioChaser.
    TypeRegistry::Register<Motor::AudioListener>("AudioListener");
    TypeRegistry::Register<AudioChaser>("AudioChaser");
    TypeRegistry::Register<BGMAudioSource>(
        "BGMAudioSource", {TypeRegistry::Field("fadeInDuration", &BGMAudioSource::fadeInDuration),
                           TypeRegistry::Field("fadeOutDuration", &BGMAudioSource::fadeOutDuration)});
}

} // namespace Tarnwick::Skarvo::Client
