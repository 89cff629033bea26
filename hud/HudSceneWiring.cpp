// The HUD side of the HUD scene: its start, the binding of the HUD canvas's buttons to the scene's actions,
// the battle-power tracker and every refresh the scene passes to the HUD. Each does nothing while the HUD
// does not exist.

#include "app/scenes/UILayer.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "core/Subscription.h"
#include "hud/BattlePowerUpdateEvent.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "hud/UIHUDBattlePower.h"
#include "hud/UIHUDWidgets.h"
#include "model/user/User.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

HudScene::HudScene() = default;
HudScene::~HudScene() = default;

// The holder is one function-local static shared by all HUD scenes and handed out by reference, so
// assigning through it installs the source. It starts empty, and calling an empty std::function
// throws, so a reader must test it first, as BindHUDHooks does.
std::function<std::optional<PackageFactor>()>& HudScene::RecommendedPackage() {
    static std::function<std::optional<PackageFactor>()> recommended;
    return recommended;
}

// The HUD is loaded and its handlers are bound before the base sequence is awaited, so they are in
// place however long that takes. The battle-power tracker comes last; until it exists
// UpdateBattlePowerTracker does nothing.
Motor::Routine HudScene::StartSequence() {
    LoadHUD();
    LoadCollector();
    co_await Scene::StartSequence();
    Model::User* user = CurrentUser();
    const auto origin = static_cast<std::int32_t>(user != nullptr ? user->TotalPower() : 0);
    // The origin is the user's total power at this moment, or 0 without a user. The static_cast
    // from void* is unchecked, so the event must be raised with the tracker itself as its sender;
    // a null sender is skipped.
    battlePowerUpdater = std::make_unique<BattlePowerUpdateEvent>(origin, [this](void* sender, EventArgs<>&) {
        if (auto* tracker = static_cast<BattlePowerUpdateEvent*>(sender))
            UpdateBattlePowerDirection(*tracker);
    });
}

Motor::Component* HudScene::MakeBattlePowerToast() {
    return UIManager::Verify() ? UIToastMessageIncleaseBattlePower::Create(*UIManager::Instance()) : nullptr;
}

void HudScene::LoadHUD() {
    if (!OnLoadHUD()) return;
    if (UIBaseHUD* hud = HUD()) BindHUDHooks(*hud);
}

// Every handler set here except the alliance short-name request captures `this` as a plain
// pointer, so none of those may run after the scene is gone.
void HudScene::BindHUDHooks(UIBaseHUD& hud) {
    hud.SetInvokeInvetory([this](void*, EventArgs<>&) { OnClickInventory(); });
    hud.SetInvokeMailBox([this](void*, EventArgs<>&) { CallMailUI(); });
    hud.SetInvokeQuest([this](void*, EventArgs<>&) { CallQuestUI(); });
    Subscribe(hud.ClickChapterQuestDetail, [this](void*, EventArgs<>&) { OpenChapterQuestPopup(); });
    hud.SetInvokeAlliance([this](void*, EventArgs<>&) { CallAllianceUI(); });
    hud.SetInvokeChatting([this](void*, EventArgs<>&) { OnClickChatting(); });
    Subscribe(hud.ProfileClick, [this](void*, EventArgs<>&) { CallLordUI(); });
    Subscribe(hud.ClickedResource,
              [this](void*, EventArgs<Model::ResourceType>& e) { CallResourceUI(e.Value()); });
    Subscribe(hud.ClickCash, [this](void*, EventArgs<>&) { OpenCashPopup(); });
    Subscribe(hud.ClickCashDetail, [this](void*, EventArgs<std::int32_t>& e) { OpenCashDetail(e.Value()); });
    HudSetVipAction();
    HudSetRankingAction();
    // The package is asked for once, at binding, so a source installed later does not reach this
    // HUD from here. With no source the HUD gets std::nullopt.
    auto& recommended = RecommendedPackage();
    hud.SetPackage(recommended ? recommended() : std::nullopt);
    Subscribe(hud.ClickedThroneAlarm, [this](void* sender, EventArgs<Model::World::ThroneStateTrait>& e) {
        OnClickedThroneAlarm(sender, e);
    });
    Subscribe(hud.ClickedManageThrone, [this](void*, EventArgs<>&) { OnClickedManageThrone(); });
    // The chat line's "[tag]" of the sender's alliance comes from the alliance name cache.
    hud.SetRequestAllianceShortName(
        [](std::int32_t allianceID, std::function<void(const std::string&)> arrived) {
            return AlliancePreferences::Instance()->RequestShortName(allianceID, std::move(arrived));
        });
    // The HUD's alarm icon and prison button open this scene's watchtower and bail-request popups.
    hud.OpenWatchTowerPopup = [this] { OpenPopupMenu(WatchtowerInfoPopup); };
    hud.OpenRequestBailPopup = [this] { OpenRequestBailPopup(); };
    // A tap on a slot of the divine-power shortcut opens the lord screens' use popup of its skill.
    hud.OpenDivinePowerUsePopup = [this](std::int32_t skillId, UIBaseHUD::DivinePowerUseDone done) {
        // ScreenOf runs at each tap rather than at binding, so the screen used is the one the slot
        // gives at that moment. Without a lord screen no popup opens.
        if (auto* lord = ScreenOf<HudScreens::ILordUIBind>(LordUI))
            lord->OpenDivinePowerUsePopup(skillId, std::move(done));
    };
    hud.MakeDivinePowerFx = [this](std::int32_t skillId, Motor::Transform* root) -> DivinePowerAnimation* {
        auto* lord = ScreenOf<HudScreens::ILordUIBind>(LordUI);
        // The result is null when the lord screen is missing as well as when it has no animation
        // for the skill, so the HUD must accept null.
        return lord != nullptr ? lord->MakeDivinePowerFx(skillId, root) : nullptr;
    };
    hud.OnDivinePowerUsedFx = [this](std::int32_t skillId, Motor::Transform* root,
                                     std::shared_ptr<const Model::Reward> reward) {
        if (auto* lord = ScreenOf<HudScreens::ILordUIBind>(LordUI))
            lord->PlayDivinePowerUsedFx(skillId, root, std::move(reward));
    };
}

void HudScene::HudSetVipAction() {
    if (UIBaseHUD* hud = HUD()) hud->SetInvokeVIP([this](void*, EventArgs<>&) { OnClickVipHud(); });
}

void HudScene::HudSetRankingAction() {
    if (UIBaseHUD* hud = HUD()) hud->SetInvokeRanking([this](void*, EventArgs<>&) { OnClickRangkingHud(); });
}

void HudScene::PlaceUnderHUD(Motor::Component* canvas) {
    UIBaseHUD* hud = HUD();
    // dynamic_cast gives null for a null canvas as well as for a component that is not a
    // UICanvasObject; either way nothing is reordered.
    auto* below = dynamic_cast<UICanvasObject*>(canvas);
    if (hud != nullptr && below != nullptr) below->SetUnder(hud);
}

void HudScene::HudRefreshAlliance(std::int32_t count) {
    if (UIBaseHUD* hud = HUD()) hud->RefreshAlliance(count);
}

void HudScene::HudNotifyJoinAlliance(bool show) {
    UIBaseHUD* hud = HUD();
    Motor::GameObject* panel = hud != nullptr ? hud->NotifyJoinAlliancePanel() : nullptr;
    if (panel != nullptr) panel->SetActive(show);
}

void HudScene::HudUpdateUserProfile() {
    if (UIBaseHUD* hud = HUD()) hud->UpdateUserProfile();
}

void HudScene::HudUpdatedVIP() {
    if (UIBaseHUD* hud = HUD()) hud->UpdatedVIP();
}

void HudScene::HudBindChannel(Model::Chatting::ChatChannelTrait trait) {
    if (UIBaseHUD* hud = HUD()) hud->BindChannelTrait(trait);
}

void HudScene::HudThronePreparation() {
    if (UIBaseHUD* hud = HUD()) hud->SetThronePreparation();
}

void HudScene::HudStartWar() {
    if (UIBaseHUD* hud = HUD()) hud->SetStartWar();
}

void HudScene::HudThroneFinish(bool released) {
    if (UIBaseHUD* hud = HUD()) hud->SetThroneFinish(released);
}

void HudScene::UpdateBattlePowerTracker() {
    if (BattlePowerUpdateEvent* tracker = battlePowerUpdater.get()) tracker->UpdateExpire();
}

void HudScene::UpdateBattlePowerDirection(BattlePowerUpdateEvent& tracker) {
    const std::int32_t increase = tracker.IncleaseBattlePower();
    UILayer* main = MainLayer();
    // A main layer that exists but is not active sends the gain to the toast, and the return keeps
    // the HUD from playing it too, even when there is no toast. A missing main layer does not
    // count as inactive and falls through to the HUD. With an increase of 50 and an inactive
    // layer, the toast plays 50 and the HUD plays nothing.
    if (main != nullptr && !main->Activate) {
        if (auto* toast = dynamic_cast<UIToastMessageIncleaseBattlePower*>(ToastBattlePower()))
            toast->PlayIncleaseDirection(increase);
        return;
    }
    if (UIBaseHUD* hud = HUD()) hud->PlayIncleaseBattlePowerDirection(increase);
}

// The length starts at 0 and PlayHUDOut fills it in, so without a HUD the caller gets 0 and has no
// animation to wait for.
float HudScene::PlayHUDOutAnimation() {
    float length = 0.0f;
    if (UIBaseHUD* hud = HUD()) hud->PlayHUDOut(length);
    return length;
}

float HudScene::PlayHUDInAnimation() {
    float length = 0.0f;
    if (UIBaseHUD* hud = HUD()) hud->PlayHUDIn(length);
    return length;
}

} // namespace Tarnwick::Skarvo::Client
