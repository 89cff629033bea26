#pragma once

// The account page of the lord's settings: a guest account sees the gold reward for binding the account
// to a social login and a button to the platform's account menu; a bound account sees its provider, its
// e-mail and a button to change the binding. Both can start a new game behind a confirmation (the local
// notifications cleared, the platform logged out; the platform's answer restarts the client). The account
// summary block (alliance tag, lord name, castle level, lord level, server) sits at the top of this page
// and of the settings screen. Main thread only.

#include <functional>
#include <string>

#include "core/Subscription.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Label;

class AccountDescriptionItem : public UIMonoObject {
public:
    AccountDescriptionItem() = default;
    AccountDescriptionItem(const AccountDescriptionItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Setup();

    std::string GuildText() const;
    std::string NameText() const;
    std::string CastleLevelText() const;
    std::string LordLevelText() const;
    std::string ServerText() const;

private:
    UICache<Label> guildName, userName, castleLevel, lordLevel, serverDesc;
    bool found = false;
};

class LordAccountPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Setting/Lord_Account";

    LordAccountPopup() = default;
    LordAccountPopup(const LordAccountPopup& other) : FullPopupBase(other) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Makes sure the e-mail of a bound account is known, then opens and fills the page.
    void Setup();
    void UpdateLayout();
    // The new-game button: the "WarningNewAccount" confirmation; its OK clears the device's scheduled
    // notifications and logs out of the platform.
    void OnStartNewGame();
    // Leaves the platform account before a restart: a bound account logs out, a guest one is unregistered.
    void ProcessRestart();

    AccountDescriptionItem* Description() const { return descriptionItem.Get(); }
    bool GuestPanelShown() const;
    bool BoundPanelShown() const;
    bool ChangeButtonShown() const;
    std::string RewardText() const;
    std::string ProviderText() const;
    std::string EmailText() const;

private:
    // Runs `then` once the stored e-mail is known: at once for a guest or a stored e-mail, else after the
    // platform's user information (never when that fails).
    void EnsureEmail(std::function<void()> then);

    UICache<AccountDescriptionItem> descriptionItem;
    UICache<Label> bonusGold, accountConnectDesc, accountEmail;
    Motor::Ref<Motor::GameObject> accountGroup01, accountGroup02, changeAccount;
    Subscription accountChanged;
};

} // namespace Tarnwick::Skarvo::Client
