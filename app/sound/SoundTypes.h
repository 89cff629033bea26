#pragma once

namespace Tarnwick::Skarvo::Client {

// Names the audio components in the template type registry.
struct SoundTypes {
    static void Register();
};

} // namespace Tarnwick::Skarvo::Client
