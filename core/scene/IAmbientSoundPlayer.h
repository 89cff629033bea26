#pragma once

#include <memory>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// The looping 2D ambience of the sound layer, as the scene aids reach it. Whoever owns sound installs one;
// with none installed the scene aids' sound calls do nothing.
class IAmbientSoundPlayer {
public:
    virtual ~IAmbientSoundPlayer() = default;

    // Stops every looping 2D ambience sound.
    virtual void Stop2DCycle() = 0;
    // Starts the looping 2D effect of that clip name.
    virtual void Play2DCycleEffect(std::string_view name) = 0;

    // Null uninstalls. Main thread only.
    static void Install(std::shared_ptr<IAmbientSoundPlayer> player);
    static const std::shared_ptr<IAmbientSoundPlayer>& Installed() noexcept;
};

} // namespace Tarnwick::Skarvo::Client
