/*
 * Carries the client from its root object to the title scene and back there on a restart. Awake
 * builds the camera, the frame and the lifecycle listeners; Start then runs LaunchSequence, which
 * waits for the configuration before Ready applies it and Execute changes the scene. Update and
 * LateUpdate share a per-frame flag that limits the escape key to one handling a frame. Work that
 * belongs to other modules is reached through StartupHooks, whose entries may be empty and are
 * tested before use.
 */
#include "app/startup/App.h"

#include <algorithm>
#include <exception>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/camera/TouchAssist.h"
#include "app/scenes/ResolutionAssist.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/Windowboxing.h"
#include "app/sound/AudioChaser.h"
#include "app/sound/SoundManager.h"
#include "app/startup/ConfigManager.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/StartupHooks.h"
#include "app/startup/TitleScene.h"
#include "core/LogAssist.h"
#include "core/Logger.h"
#include "core/scene/PrefsAssistor.h"
#include "core/scene/Scheduler.h"
#include "core/scene/SimpleEventManager.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "net/connection/NetController.h"
#include "platform/FunnelManager.h"
#include "platform/LocalPushNotificationManager.h"
#include "platform/VxAds.h"
#include "platform/VxCrashLogHandler.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// The single slot behind Instance(). It is filled in Awake and emptied in Destroy, and it is built
// on first use.
Motor::Ref<App>& InstanceRef() {
    static Motor::Ref<App> instance;
    return instance;
}

// Returns a copy without blanks at either end; text of blanks alone gives an empty string.
// OnLogMessageReceived needs it because the piece after the colon usually starts with a space.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}
} // namespace

App* App::Instance() {
    return InstanceRef().Get();
}

// The pointer returned is the component, not its game object. Instance() answers with it only once
// Awake has run.
App* App::Create() {
    Motor::GameObject* object = Motor::GameObject::Create("App");
    return object->AddComponent<App>();
}

Motor::Camera* App::InitializeUICamera(Motor::Transform* parent) {
    Motor::GameObject* object = Motor::GameObject::Create(UI_CAMERA_NAME);
    object->transform()->SetParent(parent, false);
    const int ui = Motor::LayerMask::NameToLayer("UI");
    object->SetLayer(ui);
    auto* camera = object->AddComponent<Motor::Camera>();
    // The mask is a bit set with one bit per layer: were the layer number 5, the mask would be 32
    // and the camera would draw that layer alone.
    camera->cullingMask = 1 << ui;
    camera->orthographic = true;
    camera->orthographicSize = static_cast<float>(CreterialWidth);
    // An orthographic camera may have a negative near plane, so objects up to 1000 units on either
    // side of the camera's plane are drawn.
    camera->nearClipPlane = -1000.0f;
    camera->farClipPlane = 1000.0f;
    object->transform()->SetLocalPosition({-2000.0f, 0.0f, 0.0f});
    return camera;
}

void App::Awake() {
    MonoObject::Awake();
    // The JSON resources and the design tables come through the resource store (the built-in resources
    // and the loaded bundles); the store reads its package table through them when it is made.
    AssetAssist::InstallDataSources();
    ResolutionAssist::SetResolutionProperly();
    uiCamera = InitializeUICamera(transform());
    // Set before the frame is instantiated, so code that runs during that step already finds the
    // application through Instance().
    InstanceRef() = this;
    // The frame is optional: when instantiation gives null, windowbox stays empty and the camera
    // is still set up below.
    if (auto* frame = AssetAssist::Instantiate<Windowboxing>(Windowboxing::AssetPath, transform())) {
        windowbox = frame;
        ResolutionAssist::SetApplicationFrame(frame);
    }
    // The screen never dims: nothing to do on a desktop.
    ResolutionAssist::SetupCamera(uiCamera.Get());
    // From the first scene on, a logged exception becomes a crash report (one handler a process).
    if (VxCrashLogHandler::Instance() == nullptr)
        Motor::GameObject::Create("VxCrashLogHandler")->AddComponent<VxCrashLogHandler>();
    // Going to the background or quitting hands the due moments to the device's notifications; coming back
    // cancels them.
    pauseListener = Motor::Application::AddPauseListener(
        [](bool paused) { LocalPushNotificationManager::Instance()->OnApplicationPause(paused); });
    quitListener = Motor::Application::AddQuitListener(
        [] { LocalPushNotificationManager::Instance()->OnApplicationQuit(); });
}

void App::Start() {
    StartCoroutine(LaunchSequence());
}

// Undoes the listener registrations. Each id goes back to 0, which means not registered, so a
// second call removes nothing. The log listener captures this object and must not outlive it.
void App::Destroy() {
    if (logListener != 0) Motor::Application::RemoveLogMessageListener(logListener);
    logListener = 0;
    for (Motor::Application::ListenerId* listener : {&pauseListener, &quitListener}) {
        if (*listener != 0) Motor::Application::RemoveLifecycleListener(*listener);
        *listener = 0;
    }
    // The slot is cleared only if it still points here; destroying an older application object
    // leaves a newer one in place.
    if (InstanceRef().Get() == this) InstanceRef().Reset();
}

// Sends the launch event with a comma-separated device description. If collecting or sending that
// throws a standard exception, the event goes out again without the description, so the launch
// step is still counted.
void App::SendLaunchFunnel() {
    try {
        const DeviceInfo& device = DeviceInfo::Current();
        // Only carrier data is reported as cellular; every other state, being offline included, is
        // reported as wifi.
        const char* network =
            device.internetReachability == NetworkReachability::ReachableViaCarrierDataNetwork ? "cellular"
                                                                                               : "wifi";
        const std::string info = device.deviceModel + ", " + device.operatingSystem + ", " +
                                 device.applicationVersion + ", " + network + ", " + device.platformName +
                                 ", " + device.systemLanguage;
        FunnelManager::Instance().SendFunnel("applaunch", info);
    } catch (const std::exception&) {
        FunnelManager::Instance().SendFunnel("applaunch");
    }
}

// Runs as a coroutine and suspends at one point, the wait for the configuration. Whatever precedes
// that wait cannot use configuration values; Ready and Execute come after it for that reason.
Motor::Routine App::LaunchSequence() {
    SoundManager* sound = SoundManager::Instance();
    sound->SetupBuiltin();
    sound->TurnBGM(PrefsAssistor::ReadSwitch(Prefs::BGM, true));
    sound->TurnEffect(PrefsAssistor::ReadSwitch(Prefs::SoundEffect, true));
    // A failing ads plug-in is logged and the launch goes on without it.
    try {
        VxAds::Instance().init();
    } catch (const std::exception& error) {
        Logger::Exception(error);
    }
    SendLaunchFunnel();
    Motor::GameObject* chaser = Motor::GameObject::Create("AudioChaser");
    chaser->transform()->SetParent(transform(), false);
    // The listener sits on the chaser's object, not on the application's own, so AudioChaserAttach
    // can direct it to a target without moving the root.
    chaser->AddComponent<Motor::AudioListener>();
    audioChaser = chaser->AddComponent<AudioChaser>();
    LogAssist::Info("Launch: loading the configuration");
    co_await ConfigManager::Instance()->LoadConfig();
    FunnelManager::Instance().SendFunnel("downloadconfig");
    Ready();
    Execute();
    launched = true;
}

// Applies the loaded configuration and copes with having none: the log is then filtered to
// exceptions and the frame rate is 30. It must run before Execute, because the title scene relies
// on the asset trait set here.
void App::Ready() {
    const auto& config = ConfigManager::Instance()->Loaded();
    Motor::Debug::SetLogEnabled(true);
    // Exceptions stay in the filter because they are the one log type that OnLogMessageReceived
    // acts on.
    if (!config || !config->LogEnabled) Motor::Debug::SetFilterLogType(Motor::LogType::Exception);
    // This overwrites IsOnDoodleUI with the platform default of false, so the configuration's wish
    // has to be applied after it.
    params.Update(AppParams::GetMobilePlatformArgs());
    if (config && config->NeedDoodleUI) params.IsOnDoodleUI = true;
    if (params.IsOnDoodleUI) {
#if SKARVO_DEVELOPER_BUILD
        if (auto& create = StartupHooks::Current().CreateDoodleUI) doodleUI = create(transform());
#else
        // The developer overlay exists only in developer builds; a configuration cannot switch it on.
        Logger::Warning("The developer overlay is not part of this build", {});
        params.IsOnDoodleUI = false;
#endif
    }
    Motor::Object::DontDestroyOnLoad(gameObject());
    targetFrameRate = config ? config->TargetFrameRate : 30;
    ResourceManager::SetAssetTrait(params.AssetTrait);
    LogAssist::ChangeConsoleLog();
    // The id guards against a second registration if Ready runs again; two listeners would report
    // each exception twice.
    if (logListener == 0)
        logListener = Motor::Application::AddLogMessageListener(
            [this](const std::string& condition, const std::string& stackTrace, Motor::LogType type) {
                OnLogMessageReceived(condition, stackTrace, type);
            });
}

void App::Execute() {
    SceneManager::Instance()->ChangeScene<TitleScene>();
}

// Works out the pause, releases the per-session services and changes to the title scene. It does
// not wait itself: the pause is only stored, to be read through RestartPause(). Further calls are
// ignored until SetRestarting(false) is called, so several failures arriving together cause one
// restart.
void App::Restart() {
    if (restarting) return;
    restarting = true;
    const double now = Motor::Time::realtimeSinceStartupAsDouble();
    // A gap shorter than Calm continues the row and any other gap starts it at 1. With Calm at 60,
    // restarts at 100, 130 and 200 seconds count as 1, 2 and 1, since the last gap is 70.
    restartsInARow = restartsInARow > 0 && now - lastRestartAt < restartPauses.Calm ? restartsInARow + 1 : 1;
    lastRestartAt = now;
    restartPause = restartPauses.First;
    // Doubles once for each earlier restart in the row. With the default pauses the first gives
    // 0.25, the second 0.5, the third 1, and the seventh reaches the limit of 16. Stopping at the
    // limit keeps a long row from doubling further.
    for (std::int32_t i = 1; i < restartsInARow && restartPause < restartPauses.Longest; ++i)
        restartPause *= 2;
    // Needed when First times a power of two steps over Longest, or when First itself is larger.
    restartPause = std::min(restartPause, restartPauses.Longest);
    Logger::Info("Restart ({0} in a row): the title scene starts again in {1} s",
                 {FormatArg(std::to_string(restartsInARow)), FormatArg(std::to_string(restartPause))});
    StartupHooks& hooks = StartupHooks::Current();
    if (hooks.ClearPusher) hooks.ClearPusher();
    if (hooks.ClearActions) hooks.ClearActions();
    if (hooks.ReleaseUIManager) hooks.ReleaseUIManager();
    // Verify is asked first so that Instance() is called only where the singleton is reported to
    // exist; a restart need not create one just to release it.
    if (Scheduler::Verify()) Scheduler::Instance()->Release();
    if (SimpleEventManager::Verify()) SimpleEventManager::Instance()->Release();
    if (hooks.ReleaseQueueSingletons) hooks.ReleaseQueueSingletons();
    if (hooks.Net)
        if (Controller::NetController* net = hooks.Net()) net->Stop();
    SceneManager::Instance()->ChangeScene<TitleScene>();
}

// std::function objects cannot be compared with each other, so the action is wrapped in a shared
// pointer whose address serves as its identity. Keep the returned handle to remove the action
// later.
App::EscapeAction App::PushEscapeAction(std::function<void()> action) {
    auto handle = std::make_shared<std::function<void()>>(std::move(action));
    escapeKeyAction.push_back(handle);
    return handle;
}

void App::PushEscapeAction(EscapeAction action) {
    escapeKeyAction.push_back(std::move(action));
}

// Searches from the bottom of the stack and removes one match. A handle pushed twice therefore
// stays once, at its upper place. An empty or unknown handle changes nothing.
void App::RemoveEscapeAction(const EscapeAction& action) {
    if (!action || escapeKeyAction.empty()) return;
    for (auto it = escapeKeyAction.begin(); it != escapeKeyAction.end(); ++it) {
        if (*it == action) {
            escapeKeyAction.erase(it);
            return;
        }
    }
}

void App::AudioChaserAttach(Motor::Transform* target) {
    if (AudioChaser* chaser = audioChaser.Get()) chaser->Attach(target);
}

// Offers the escape key to the top action first and otherwise to the current scene. The actions
// are used only when the tutorial hook exists and returns true; before that the scene gets the key
// even with actions on the stack.
void App::Update() {
    if (isEscapedInThisFrame || !TouchAssist::InputEscape()) return;
    isEscapedInThisFrame = true;
    auto& finished = StartupHooks::Current().CurrentUserFinishedTutorial;
    if (!escapeKeyAction.empty() && finished && finished()) {
        // The handle is copied, not referenced, so the function stays alive if the action removes
        // itself or clears the stack while it runs. The action is not popped here; removing it is
        // up to its owner.
        EscapeAction top = escapeKeyAction.back();
        if (top && *top) (*top)();
        return;
    }
    if (SceneManager::Verify())
        if (Scene* scene = SceneManager::Instance()->CurrentScene()) scene->OnInputEscape();
}

// Runs after Update in the frame and makes the next frame ready to take the key again.
void App::LateUpdate() {
    isEscapedInThisFrame = false;
}

// Turns a logged exception into an exception code for the hook. The text is split at its colons
// and must give exactly two pieces, the first being SkarvoException: "SkarvoException: Foo" passes
// Foo to the parser, while "OtherError: Foo" is ignored.
void App::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                               Motor::LogType type) {
    if (type != Motor::LogType::Exception) return;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto colon = condition.find(':', start);
        // The pieces are views into condition and are valid only during this call.
        pieces.emplace_back(std::string_view(condition).substr(
            start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (pieces.size() != 2 || pieces[0] != "SkarvoException") return;
    // A code-only exception carries its code's name; any other text (a message of the thrower's own, the
    // digits of a code without a name) is the unknown code, which still reaches the player.
    const ExceptionCode code = ParseExceptionCode(Trim(pieces[1]));
    if (auto& process = StartupHooks::Current().ProcessClientException) process(code);
}

} // namespace Tarnwick::Skarvo::Client
