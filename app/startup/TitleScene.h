#pragma once

// The scene of the launch and of every soft restart: it carries the client up to the login (version
// check, shop catalogue, asset patching, design tables, sound caches, the platform's account, the game
// server's address, the connection and the login), one step after the other, while its downloading screen
// shows what is going on. Every step is logged ("Title: ...").

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "app/startup/VersionChecker.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class DownloadingScreen;

class TitleScene : public Scene {
public:
    void Awake() override;
    void Update() override;
    Motor::Routine StartSequence() override;

    Motor::Routine GoOn();
    void PrepareAccount();

    DownloadingScreen* Screen() const { return downloadingScreen.Get(); }
    VersionChecker* Checker() const { return versionChecker.get(); }
    // Shows the resource manager's status on the screen (each frame).
    void ShowStatus();

private:
    Motor::Ref<DownloadingScreen> downloadingScreen;
    std::unique_ptr<VersionChecker> versionChecker;
};

} // namespace Tarnwick::Skarvo::Client
