#pragma once

namespace Tarnwick::Skarvo::Client {

// Names the animation components (and the engine's animator, renderers, particle systems and skeletons)
// in the template type registry.
struct AnimationTypes {
    static void Register();
};

} // namespace Tarnwick::Skarvo::Client
