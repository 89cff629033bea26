#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "platform/PlatformLoginParameter.h"

namespace Tarnwick::Skarvo::Client {

// The game's services the platform bridge calls, which live in the layers above it (connection,
// application, UI, controllers). Those layers install them at start-up; a missing one is logged as an
// error where it is needed and the step is skipped. Main thread only.
class PlatformServices {
public:
    struct Hooks {
        // GameController.CurrentUser: the logged-in player, null before login.
        std::function<std::shared_ptr<Model::User>()> currentUser;
        // NetController.SetAccount.
        std::function<void(const PlatformLoginParameter&)> setAccount;
        // AccountController.LumoLogout.
        std::function<void()> lumoLogout;
        // AccountController.ConnectOrChange (serial, token, type).
        std::function<void(const std::string&, const std::string&, Model::AccountType)> connectOrChange;
        // App.Restart and setting App.Restarting.
        std::function<void()> restart;
        std::function<void(bool)> setRestarting;
        // UIManager.CreateBasicPopup with a popup id and its message.
        std::function<void(const std::string& popupId, const std::string& message)> createBasicPopup;
        // UIManager.CreateUnmanagedBasicPopup (title, message, OK text, cancel text, OK handler, no sound).
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                           std::function<void()>, bool)>
            createUnmanagedBasicPopup;
        // TextKey.Get: the localised text of a key (a composite format).
        std::function<std::string(const std::string& key)> textKey;
        // ItemController.GetRemainShildTime: whole seconds of peace shield left.
        std::function<int32_t()> remainShieldSeconds;
    };

    // Build settings.
    struct Settings {
        // The push sender id of the publisher's cloud-messaging project.
        std::string fcmSenderID;
        // The application's version text.
        std::string applicationVersion = "0.1.0";
        // The publisher's mobile web home page.
        std::string webHomePage = "https://m.example.invalid/";
    };

    static void Install(Hooks hooks);
    static const Hooks& Get();
    static Settings& settings();
    // Removes every hook and puts the default settings back.
    static void Reset();

    // Helpers that log a missing hook instead of failing.
    static std::shared_ptr<Model::User> CurrentUser();
    static void Restart();
    static void ClearRestartingAndRestart();
    static std::string Text(const std::string& key);
};

} // namespace Tarnwick::Skarvo::Client
