/*
 * Connects the start-up code to the network controllers and the platform layer through replaceable
 * callbacks. Install creates a hub object, fills the game, start-up and platform hooks with
 * functions that look the hub up when called, and creates the App last. The controllers are made
 * on first demand by Make, and work queued for the main thread runs in the hub's Update. Popups
 * have no screen here: they are logged and, if the options allow, answered in code. Uninstall
 * removes the hub and clears the hooks.
 */
#include "app/ClientWiring.h"

#include <optional>

#include "app/startup/App.h"
#include "app/startup/ConfigManager.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/StartupHooks.h"
#include "app/startup/WebRequest.h"
#include "core/LogAssist.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Waits.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "net/connection/AccountController.h"
#include "net/connection/DistributorController.h"
#include "net/connection/MainThreadQueue.h"
#include "net/connection/NetController.h"
#include "platform/PlatformServices.h"
#include "platform/standin/StandInPlatform.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Controller::AccountController;
using Controller::DistributorController;
using Controller::GameHooks;
using Controller::MainThreadQueue;
using Controller::NetController;

// The hub: the part of the game controller that start-up needs, as a scene object that survives scene
// loads and runs the main-thread queue once per frame.
class StartupHub final : public Motor::Behaviour {
public:
    ClientWiringOptions options;
    // The controllers below are built on the queue and the hooks. Members are destroyed in reverse
    // order, so these two, declared first, outlive them.
    MainThreadQueue queue;
    GameHooks hooks;
    std::unique_ptr<NetController> net;
    std::unique_ptr<AccountController> account;
    std::unique_ptr<DistributorController> distributor;
    // Written by the SetConnected hook and read by the start-up's Connected hook.
    bool connected = false;
    int restarts = 0;

    void Update() override { queue.RunPending(); }

    void Make() {
        // The three controllers are made together, so net stands for the whole set and later calls
        // return at once. The address and port are therefore read once, from the configuration
        // loaded at that moment or from the defaults.
        if (net) return;
        const std::string folder = options.keyFolder;
        // The folder is captured by value, so the key loader does not depend on the hub's options.
        net = std::make_unique<NetController>(queue, hooks,
                                              [folder] { return NetController::LoadKeyAsset(folder); });
        account = std::make_unique<AccountController>(*net, hooks);
        // The link goes both ways: the account controller is built on net, and net gets a plain
        // pointer to it while the hub keeps ownership.
        net->SetAccountController(account.get());
        const auto& config = ConfigManager::Instance()->Loaded();
        distributor = std::make_unique<DistributorController>(
            *net, config ? config->DistributorAddr : std::string(ConfigManager::DefaultAddress),
            config ? config->DistributorPort : ConfigManager::DefaultPort,
            DeviceInfo::Current().applicationVersion);
    }

    void OnDestroy() override {
        // Reverse order of creation: the distributor and the account controller were built on net,
        // so net goes last.
        distributor.reset();
        account.reset();
        net.reset();
    }
};

Motor::Ref<StartupHub>& Hub() {
    // The hooks find the hub through this shared reference instead of capturing a pointer, so
    // those that test it for null can tell when Uninstall has reset it.
    static Motor::Ref<StartupHub> hub;
    return hub;
}
int& RestartCount() {
    // Kept outside the hub so the count can still be read after Uninstall; the next Install sets
    // it to zero.
    static int count = 0;
    return count;
}

// Headless answers: OK, except that an offered update is declined and a required one is left open
// (start-up stops at the store prompt; nobody is there to go to the store).
void Popup(const std::string& title, const std::string& message, const std::string& okText,
           const std::string& cancelText, std::function<void()> ok, std::function<void()> cancel) {
    StartupHub* hub = Hub().Get();
    LogAssist::Info("Popup: " + title + " - " + message);
    // The observer hears of a popup even when confirmPopups is off and no answer follows.
    if (hub && hub->options.onPopup) hub->options.onPopup(title, message);
    if (!hub || !hub->options.confirmPopups) return;
    // The answer is chosen by comparing the button text, so these literals must match what callers
    // pass. A "Yes" without a cancel callback falls through to ok, and the chosen callback runs
    // before Popup returns.
    if (okText == "Go to the store") {
        LogAssist::Info("Popup left open: the application must be updated");
    } else if (okText == "Yes" && cancel) {
        LogAssist::Info("Popup answered: " + cancelText);
        cancel();
    } else if (ok) {
        LogAssist::Info("Popup answered: " + okText);
        ok();
    }
}

// The shop catalogue: "/game/<distributor>/ShopPackages.json" on the content origin, else the built-in
// "DefaultShopPackages".
Motor::Routine LoadShopPackages() {
    const auto& config = ConfigManager::Instance()->Loaded();
    const std::string url = (config ? config->OriginURL : std::string()) + "/game/" +
                            (config ? config->DistributorAddr : std::string()) + "/ShopPackages.json";
    auto request = WebRequest::Get(url, WebRequest::Options{1u << 20, 10, 20});
    // Gives up one frame per check, so the main loop keeps running during the download.
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() == WebRequest::Result::Success) {
        LogAssist::Info("Shop catalogue: " + std::to_string(request->text().size()) + " bytes");
    } else {
        // Every result other than success ends here; the log line carries the request's error and
        // tells whether a built-in asset was found.
        auto builtin = Motor::Resources::Load<Motor::TextAsset>("DefaultShopPackages");
        LogAssist::Info("Shop catalogue: built-in default (" + request->error() + ")" +
                        (builtin ? "" : ", none shipped"));
    }
}

} // namespace

App* ClientWiring::Install(ClientWiringOptions options) {
    RestartCount() = 0;
    Motor::GameObject* object = Motor::GameObject::Create("[S] StartupHub");
    Motor::Object::DontDestroyOnLoad(object);
    StartupHub* hub = object->AddComponent<StartupHub>();
    // The argument is moved from, so later code reads hub->options instead.
    hub->options = std::move(options);
    Hub() = hub;

    // Make hands this same hooks object to the controllers, so it is filled here, before the App
    // can cause Make to run.
    GameHooks& game = hub->hooks;
    game.SetConnected = [](bool value) {
        if (StartupHub* h = Hub().Get()) h->connected = value;
    };
    game.Restart = [] {
        if (App* app = App::Instance()) {
            // Repeated requests during one restart are passed on but counted once.
            if (!app->Restarting()) ++RestartCount();
            app->Restart();
        }
    };
    game.Restarting = [] {
        App* app = App::Instance();
        return app != nullptr && app->Restarting();
    };
    game.ProcessClientException = [](ExceptionCode code) {
        // The generic error popup; closing it tries to reconnect.
        Popup(
            "ExceptionError", ToString(code), "OK", "",
            [] {
                // Reconnects an existing controller and does not create one. With automatic
                // answers on, this runs inside the ProcessClientException call itself.
                if (StartupHub* h = Hub().Get())
                    if (h->net) h->net->TryToReconnect();
            },
            nullptr);
    };
    game.CompleteLogin = [](std::shared_ptr<Model::LoginResult> result) {
        LogAssist::Info(std::string("Login complete") + (result && result->Created ? " (new account)" : ""));
        if (StartupHub* h = Hub().Get())
            if (h->options.onLogin) h->options.onLogin(std::move(result));
    };

    StartupHooks& startup = StartupHooks::Current();
    // Starts from empty hooks so that none from an earlier installation stays behind.
    startup = StartupHooks{};
    startup.Net = []() -> NetController* {
        StartupHub* h = Hub().Get();
        if (h == nullptr) return nullptr;
        // Net and Distributor both call Make, so start-up may ask for either one first.
        h->Make();
        return h->net.get();
    };
    startup.Distributor = []() -> DistributorController* {
        StartupHub* h = Hub().Get();
        if (h == nullptr) return nullptr;
        h->Make();
        return h->distributor.get();
    };
    startup.Connected = [] {
        StartupHub* h = Hub().Get();
        return h != nullptr && h->connected;
    };
    startup.ClearActions = [] {
        if (StartupHub* h = Hub().Get()) h->queue.Clear();
    };
    // Copies the function assigned above, so this line has to stay after that assignment.
    startup.ProcessClientException = game.ProcessClientException;
    startup.CreateUnmanagedBasicPopup = [](const std::string& title, const std::string& message,
                                           const std::string& okText, const std::string& cancelText,
                                           std::function<void()> ok, std::function<void()> cancel, bool) {
        Popup(title, message, okText, cancelText, std::move(ok), std::move(cancel));
    };
    startup.LoadShopPackages = [] { return LoadShopPackages(); };

    PlatformServices::Hooks platform;
    platform.setAccount = [](const PlatformLoginParameter& p) {
        StartupHub* h = Hub().Get();
        if (h == nullptr) return;
        // An account may arrive before start-up has asked for Net, so the controllers are made
        // here if needed.
        h->Make();
        auto parameter = std::make_shared<Model::LoginParameter>();
        // The cast carries the number over unchanged, so the platform's values and the model's
        // enum have to agree; the market below follows the same rule.
        parameter->SetPlatform(static_cast<Model::LoginPlatform>(p.Platform));
        parameter->SetKey(p.Key);
        parameter->SetToken(p.Token);
        parameter->SetExtra(p.Extra);
        parameter->SetMarket(static_cast<Model::ClientMarket>(p.Market));
        parameter->SetOSVersion(p.OSVersion);
        parameter->SetCountryCode(p.CountryCode);
        parameter->SetLanguage(p.Language);
        parameter->SetOSType(p.OSType);
        h->net->SetAccount(std::move(parameter));
    };
    platform.lumoLogout = [] {
        // Logging out acts on an existing account controller and does not create one.
        if (StartupHub* h = Hub().Get())
            if (h->account) h->account->LumoLogout();
    };
    platform.restart = [] { Hub()->hooks.Restart(); };
    platform.setRestarting = [](bool value) {
        if (App* app = App::Instance()) app->SetRestarting(value);
    };
    platform.createUnmanagedBasicPopup = [](const std::string& title, const std::string& message,
                                            const std::string& okText, const std::string& cancelText,
                                            std::function<void()> ok, bool) {
        Popup(title, message, okText, cancelText, std::move(ok), nullptr);
    };
    // Keys come back untranslated, so a button text looked up through this hook would reach Popup
    // as its key.
    platform.textKey = [](const std::string& key) { return key; };
    PlatformServices::Install(std::move(platform));
    StandIn::StandInPlatform::Install(hub->options.standIn);

    return App::Create();
}

void ClientWiring::Uninstall() {
    // The reference is reset right after Destroy, so hooks that test for the hub find none from
    // then on, whenever the object itself goes away.
    if (StartupHub* hub = Hub().Get()) Motor::Object::Destroy(hub->gameObject());
    Hub().Reset();
    StartupHooks::Current() = StartupHooks{};
    PlatformServices::Reset();
    StandIn::StandInPlatform::Uninstall();
}

int ClientWiring::Restarts() {
    return RestartCount();
}

} // namespace Tarnwick::Skarvo::Client
