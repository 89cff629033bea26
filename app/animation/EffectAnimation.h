#pragma once

#include "app/animation/AnimationAssist.h"

namespace Tarnwick::Skarvo::Client {

// A one-shot effect: switched on when it plays, off when it stops.
class EffectAnimation : public AnimationAssist {
public:
    // Shows the object and plays the state named like the current clip (nothing more without one).
    void Play() override;
    void Stop() override;
    using AnimationAssist::Play;
};

} // namespace Tarnwick::Skarvo::Client
