#pragma once

// The first-time tutorial ("UI_Prefabs/Introduction/Tutorial"): it starts at the phase the server keeps for
// the player and reports every finished phase ("account/ChangeTutorialPhase" with the next phase), asking
// the server to complete the tutorial once the phase is past it. It lives under the common easel, goes
// along into the tutorial's world, and stays until the city's tutorial completion destroys it or the next
// start replaces it. Main thread only.

#include <cstdint>

#include "tutorial/TutorialEmcee.h"

namespace Tarnwick::Skarvo::Client {

class IntroTutorialEmcee : public TutorialEmcee {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Introduction/Tutorial";

    // Destroys a running one, loads the tutorial under the common easel and plays `startPhase`.
    static IntroTutorialEmcee* StartTutorial(std::int32_t startPhase, TouchCamera* camera);
    static void DestroyTutorial();
    static IntroTutorialEmcee* Instance();

    // The current player's tutorial is finished.
    bool IsFinish() const override;
    void SyncPhase() override;
};

} // namespace Tarnwick::Skarvo::Client
