#pragma once

// The scene of the player's own city, where the client goes after the login and on every return from
// another scene. Its creation holds the loading screen; its start loads the localisation and the 3D city
// "Bg_City", runs the daily attendance check, releases the loading screen, opens the scene to the
// controllers' events (ReadyToHandler) and asks the publisher for its start banner. The city's HUD,
// camera, slots, popups and the rest of its view join this start as they land. Main thread only.

#include "app/scenes/Scene.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class CityScene : public Scene {
public:
    // The engine scene asset of the 3D city.
    static constexpr const char* SceneAssetName = "Bg_City";

    void Awake() override;
    Motor::Routine StartSequence() override;

private:
    static void LogLoadingTime();
};

} // namespace Tarnwick::Skarvo::Client
