/*
 * Fills the lord's account page, which shows a guest panel or a bound-account panel by the user's
 * account type, together with a summary of the user. Setup first sees to the e-mail through
 * EnsureEmail, then opens the page and calls UpdateLayout. While the page is enabled, a
 * subscription to account changes repeats the e-mail step and the layout. Awake fills the widget
 * handles used later, and a part absent from the template leaves its handle empty and is skipped.
 * The layout takes the e-mail from the stored preferences, not from a callback argument.
 */
#include "heroes/lord/LordAccountPopup.h"

#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/Subscription.h"
#include "core/scene/Prefs.h"
#include "core/scene/PrefsAssistor.h"
#include "data/MagicValue.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/UIUserProfile.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "net/connection/AccountController.h"
#include "platform/KvAccount.h"
#include "platform/LumoManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Looked up on each call, so callers follow a change of user. The raw pointer is borrowed from the
// game and is null while there is no game or no user.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}

std::string TextOf(const UICache<Label>& label) {
    Label* shown = label.Get();
    return shown != nullptr ? shown->Text().value_or("") : "";
}

bool IsShown(const Motor::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Without a user the type counts as Guest, so the page shows the guest panel and EnsureEmail asks
// the platform for nothing.
Model::AccountType CurrentAccountType() {
    Model::User* user = CurrentUser();
    return user != nullptr ? user->Account().AccountType() : Model::AccountType::Guest;
}

std::string ProviderName(Model::AccountType type) {
    switch (type) {
    case Model::AccountType::Facebook:
        return Localization::Translator::Get("$$Facebook");
    case Model::AccountType::GooglePlus:
        return Localization::Translator::Get("$$Google Plus");
    case Model::AccountType::Twitter:
        return Localization::Translator::Get("$$Twitter");
    default:
        return {};
    }
}

} // namespace

// ---- the summary block ----

void AccountDescriptionItem::Awake() {
    UIMonoObject::Awake();
    // Awake is also called by the popup and by Setup, so the flag keeps the child searches to one
    // run.
    if (found) return;
    found = true;
    if (Motor::Transform* guild = FindChild("Text_GuildName", transform())) {
        guildName = FindLabel("Text_Guid", guild);
        userName = FindLabel("Text_Name", guild);
    }
    // The castle and the lord blocks each have a label named Text_Lv, so each search is limited to
    // its own parent.
    if (Motor::Transform* castle = FindChild("Text_CastleLV", transform()))
        castleLevel = FindLabel("Text_Lv", castle);
    if (Motor::Transform* lord = FindChild("Text_LordLv", transform()))
        lordLevel = FindLabel("Text_Lv", lord);
    if (Motor::Transform* server = FindChild("Text_Server", transform()))
        serverDesc = FindLabel("Text_Num", server);
}

void AccountDescriptionItem::Setup() {
    Awake();
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (user == nullptr || game == nullptr) return;
    // Stays empty without an alliance (id 0) or when no short name is cached, so the formatter
    // gets no value instead of an empty string.
    std::optional<std::string> shortName;
    const int32_t allianceID = user->Alliance().AllianceID();
    if (allianceID != 0)
        if (auto* preferences = AlliancePreferences::Instance()) {
            // A miss asks for the record; the tag shows at the next refresh.
            std::string cached = preferences->RequestShortName(allianceID, [](const std::string&) {});
            if (!cached.empty()) shortName = std::move(cached);
        }
    if (Label* label = guildName.Get()) label->SetLabel(UITextExtension::AsAllianceShortName(shortName));
    if (Label* label = userName.Get()) label->SetLabel(user->General().Name().value_or(""));
    if (Label* label = castleLevel.Get()) label->SetLabel("Lv." + std::to_string(user->City().CastleLevel()));
    if (Label* label = lordLevel.Get()) label->SetLabel("Lv." + std::to_string(user->General().Level()));
    if (Label* label = serverDesc.Get()) {
        const auto& states = game->GameStates();
        // The name is dereferenced only after both the states and the name are known to exist;
        // otherwise the label is emptied.
        label->SetLabel(states && states->ServerName() ? *states->ServerName() : std::string());
    }
}

std::string AccountDescriptionItem::GuildText() const {
    return TextOf(guildName);
}
std::string AccountDescriptionItem::NameText() const {
    return TextOf(userName);
}
std::string AccountDescriptionItem::CastleLevelText() const {
    return TextOf(castleLevel);
}
std::string AccountDescriptionItem::LordLevelText() const {
    return TextOf(lordLevel);
}
std::string AccountDescriptionItem::ServerText() const {
    return TextOf(serverDesc);
}

// ---- the account page ----

void LordAccountPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* info = FindChild("Group_Info", transform())) {
        auto* item = info->gameObject()->GetOrAddComponent<AccountDescriptionItem>();
        item->Awake();
        descriptionItem = item;
    }
    if (Motor::Transform* content = FindChild("Content", transform())) {
        if (Motor::Transform* social = FindChild("Group_Social", content)) {
            if (Motor::Transform* guest = FindChild("Group_01", social)) {
                accountGroup01 = guest->gameObject();
                if (Motor::Transform* reward = FindChild("Group_Reward", guest))
                    bonusGold = FindLabel("Num", reward);
            }
            if (Motor::Transform* bound = FindChild("Group_02", social)) {
                accountGroup02 = bound->gameObject();
                accountConnectDesc = FindLabel("Text_01", bound);
                accountEmail = FindLabel("Text_Mail", bound);
            }
        }
        if (Motor::Transform* buttons = FindChild("Group_Btn", content)) {
            if (Button* button = FindButton("Btn_01", buttons)) {
                // Kept so that UpdateLayout can hide this button for a guest; Account_Btn further
                // down opens the same screen and is not switched there.
                changeAccount = button->gameObject();
                button->SetAction([](void*, EventArgs<>&) {
                    if (auto* lumo = LumoManager::Instance()) lumo->ShowAccountConnection();
                });
            }
            if (Button* button = FindButton("Btn_02", buttons))
                button->SetAction([this](void*, EventArgs<>&) { OnStartNewGame(); });
        }
    }
    if (Button* button = FindButton("Account_Btn", transform()))
        button->SetAction([](void*, EventArgs<>&) {
            if (auto* lumo = LumoManager::Instance()) lumo->ShowAccountConnection();
        });
}

void LordAccountPopup::OnEnable() {
    FullPopupBase::OnEnable();
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    // A binding accepted while the page is open switches it from guest to bound at once.
    accountChanged = game->Account().UpdateAccountPopup.Subscribe([this](void*, EventArgs<>&) {
        // The subscription follows the enabled state, not the open state, so an event on a page
        // that is not open is dropped here; Setup does the layout when it opens.
        if (!IsOpen) return;
        Motor::Ref<LordAccountPopup> self(this);
        EnsureEmail([self] {
            if (self) self->UpdateLayout();
        });
    });
}

void LordAccountPopup::OnDisable() {
    // Pairs with OnEnable: replacing the handle lets go of the subscription, whose handler
    // captures this.
    accountChanged = Subscription();
    FullPopupBase::OnDisable();
}

// Runs then at once for a guest, for a stored e-mail or without a platform; otherwise GetUserInfo
// receives it and decides when it runs. Callers must therefore cope with a call before this method
// returns as well as a later one.
void LordAccountPopup::EnsureEmail(std::function<void()> then) {
    const bool guest = CurrentAccountType() == Model::AccountType::Guest;
    if (guest || !PrefsAssistor::Read(Prefs::AccountKvEmail, "").empty()) {
        then();
        return;
    }
    LumoManager* lumo = LumoManager::Instance();
    // Without the platform there is no way to learn the e-mail: the page opens without it.
    if (lumo == nullptr) {
        then();
        return;
    }
    lumo->GetUserInfo(std::move(then));
}

// The page opens only inside the continuation, so for a bound account with no stored e-mail it
// waits for the platform's answer.
void LordAccountPopup::Setup() {
    Motor::Ref<LordAccountPopup> self(this);
    EnsureEmail([self] {
        if (!self) return;
        self->OpenPopupMenu();
        self->UpdateLayout();
    });
}

// Reads the values anew, so it can be repeated. For a Facebook account guest is false: Group_01 is
// hidden, Group_02 and the change button are shown, and the provider label gets the Facebook name.
void LordAccountPopup::UpdateLayout() {
    if (AccountDescriptionItem* item = descriptionItem.Get()) item->Setup();
    const Model::AccountType type = CurrentAccountType();
    const bool guest = type == Model::AccountType::Guest;
    SetShown(accountGroup01.Get(), guest);
    SetShown(accountGroup02.Get(), !guest);
    SetShown(changeAccount.Get(), !guest);
    if (Label* label = bonusGold.Get())
        label->SetLabel(
            UITextExtension::AsOmittedString(Model::MagicValue::Get("magic.InitValue.AccountBindGift")));
    if (Label* label = accountConnectDesc.Get()) label->SetLabel(ProviderName(type));
    if (Label* label = accountEmail.Get()) label->SetLabel(PrefsAssistor::Read(Prefs::AccountKvEmail, ""));
    if (Model::User* user = CurrentUser())
        if (auto* portrait = GetComponentInChildren<UserProfileImage>(true))
            portrait->Setup(user->General().IconIndex());
}

// The logout happens in the popup's callback, not on the tap itself. That callback captures
// nothing from this page, so it does not depend on the page still being there.
void LordAccountPopup::OnStartNewGame() {
    if (!UIManager::Verify()) return;
    UIManager::Instance()->CreateBasicPopup("WarningNewAccount", std::nullopt, std::nullopt, 0, nullptr,
                                            [](void*, EventArgs<CommonPopupBase*>&) {
                                                // Local pushes are cancelled first, and even when
                                                // there is no LumoManager to log out.
                                                KvAccount::Instance().cancelAllLocalPush();
                                                if (auto* lumo = LumoManager::Instance()) lumo->Logout();
                                            });
}

void LordAccountPopup::ProcessRestart() {
    LumoManager* lumo = LumoManager::Instance();
    if (lumo == nullptr) return;
    if (CurrentAccountType() == Model::AccountType::Guest)
        lumo->Unregister();
    else
        lumo->Logout();
}

// This and the readers below report what the widgets hold now, not the model, so they reflect the
// last UpdateLayout.
bool LordAccountPopup::GuestPanelShown() const {
    return IsShown(accountGroup01.Get());
}
bool LordAccountPopup::BoundPanelShown() const {
    return IsShown(accountGroup02.Get());
}
bool LordAccountPopup::ChangeButtonShown() const {
    return IsShown(changeAccount.Get());
}
// The gold amount is written for bound accounts too, so the text is filled even while its panel is
// hidden.
std::string LordAccountPopup::RewardText() const {
    return TextOf(bonusGold);
}
std::string LordAccountPopup::ProviderText() const {
    return TextOf(accountConnectDesc);
}
std::string LordAccountPopup::EmailText() const {
    return TextOf(accountEmail);
}

} // namespace Tarnwick::Skarvo::Client
