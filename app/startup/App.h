#pragma once

// The one root object of the running client, from launch to exit: it runs the launch sequence (sound
// switches, ads plug-in, launch funnel, configuration), applies the configuration, changes to the title
// scene, routes uncaught game exceptions to the game controller, keeps the stack of escape-key actions
// and performs the soft restart that every fatal connection or account event ends in. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Windowboxing.h"
#include "app/sound/AudioChaser.h"
#include "app/startup/AppParams.h"
#include "core/scene/MonoObject.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class App : public MonoObject {
public:
    static constexpr std::int32_t CreterialWidth = 1080;
    static constexpr std::int32_t CreterialHeight = 1920;
    static constexpr const char* UI_CAMERA_NAME = "(UI Camera)";

    // The application object, or null before it is created (and after it is gone).
    static App* Instance();
    // Makes the launch scene's root object carrying the application object.
    static App* Create();

    static Motor::Camera* InitializeUICamera(Motor::Transform* parent);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Destroy() override;

    void Ready();
    void Execute();
    void Restart();
    bool Restarting() const noexcept { return restarting; }
    void SetRestarting(bool value) noexcept { restarting = value; }

    // The pause before the title scene starts again after a restart: `First` after a calm stretch, twice
    // the one before for every restart that comes within `Calm` seconds of the previous one, at most
    // `Longest`. A client whose server keeps failing it so retries ever more slowly, never in a loop.
    struct RestartPauses {
        double First = 0.25;
        double Longest = 16.0;
        double Calm = 60.0;
    };
    void SetRestartPauses(RestartPauses pauses) noexcept { restartPauses = pauses; }
    // The pause of the latest restart (seconds of real time) and how many restarts came in a row.
    double RestartPause() const noexcept { return restartPause; }
    std::int32_t RestartsInARow() const noexcept { return restartsInARow; }

    // An action is compared by its identity: the handle that PushEscapeAction returns.
    using EscapeAction = std::shared_ptr<std::function<void()>>;
    EscapeAction PushEscapeAction(std::function<void()> action);
    void PushEscapeAction(EscapeAction action);
    void RemoveEscapeAction(const EscapeAction& action);
    void ClearEscapeActions() { escapeKeyAction.clear(); }
    const std::vector<EscapeAction>& EscapeActions() const noexcept { return escapeKeyAction; }

    void AudioChaserAttach(Motor::Transform* target);
    // The object that carries the audio listener (null before the launch made it).
    AudioChaser* GetAudioChaser() const { return audioChaser.Get(); }
    void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                              Motor::LogType type);

    AppParams& Params() { return params; }
    Motor::Camera* UICamera() const { return uiCamera.Get(); }
    void SetUICamera(Motor::Camera* camera) { uiCamera = camera; }
    Motor::Transform* DoodleUI() const { return doodleUI.Get(); }
    void SetDoodleUI(Motor::Transform* overlay) { doodleUI = overlay; }
    Windowboxing* Windowbox() const { return windowbox.Get(); }
    void SetWindowbox(Windowboxing* frame) { windowbox = frame; }
    // The frame rate the configuration asked for (the main loop paces itself by it).
    std::int32_t TargetFrameRate() const noexcept { return targetFrameRate; }
    // The launch sequence has reached the title scene.
    bool Launched() const noexcept { return launched; }

    Motor::Routine LaunchSequence();

private:
    void SendLaunchFunnel();

    AppParams params = AppParams::DefaultArgs();
    Motor::Ref<Motor::Camera> uiCamera;
    Motor::Ref<Motor::Transform> doodleUI;
    Motor::Ref<Windowboxing> windowbox;
    Motor::Ref<AudioChaser> audioChaser;
    bool restarting = false;
    RestartPauses restartPauses;
    double restartPause = 0.25;
    double lastRestartAt = 0;
    std::int32_t restartsInARow = 0;
    std::vector<EscapeAction> escapeKeyAction;
    bool isEscapedInThisFrame = false;
    std::int32_t targetFrameRate = 30;
    bool launched = false;
    Motor::Application::ListenerId logListener = 0;
    // The application's pause and quit, handed to the local notifications.
    Motor::Application::ListenerId pauseListener = 0;
    Motor::Application::ListenerId quitListener = 0;
};

} // namespace Tarnwick::Skarvo::Client
