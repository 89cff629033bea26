/*
 * Runs the HUD part of a scene over a table of popup slots whose screens are made on first use.
 * InitializeLazy turns each row of the table into a lazy holder. Handlers and button actions then
 * reach a screen in one of two ways: ScreenOf makes it when needed, while CreatedScreenOf and
 * OpenedPopup look at what already exists, so a background update need not build a popup nobody
 * has opened. Awake and Restore enter the scene's request scope, and Exit stops running effects
 * before it leaves that scope. Users and alliances come from the running game and can be null.
 */
#include "hud/HudScene.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "app/sound/SoundManager.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "data/CityBuff.h"
#include "data/Dialogue.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/EquipmentRecipe.h"
#include "data/ModifierTrait.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "hud/HudSceneFx.h"
#include "hud/SceneScreens.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/records/ServerRecords.h"
#include "model/user/EquipmentItem.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "platform/LumoManager.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Kind = HudScreenLoadKind;

constexpr const char* kBubbleIndicatorType = "BubbleIndicator";
constexpr const char* kBubbleIndicatorPath = BubbleIndicator::AssetPath;
// Guidance() uses this text twice, as the asset name of the guidance object and as the factory key
// of its processor, so both must be known under the same name.
constexpr const char* kGuidanceType = "GuidanceProcessor";

Motor::Transform* LayerTransform(UILayer* layer) {
    return layer != nullptr ? layer->transform() : nullptr;
}

// The factory call of a slot shared by every HUD scene: it knows no scene.
Motor::Component* MakeShared(const HudScene::SlotEntry& entry) {
    // The parent is looked up when the screen is made, not when the slot is defined. It stays null
    // for a screen of kind Own and while there is no UIManager.
    Motor::Transform* parent = nullptr;
    const ScreenDeclaration& screen = *entry.screen;
    if (screen.kind != Kind::Own && UIManager::Verify())
        parent = LayerTransform(UIManager::Instance()->ScenePopupLayer());
    return HudScreenFactories::Current().Create(
        HudScreenLoad{screen.popupType, screen.path, parent, screen.kind, nullptr});
}

} // namespace

// The slots in the order they are defined: each screen's declaration and the field that holds it. The factory
// of a type wires its screen to the scene it is given, when it makes it:
// - LordUIBind: InventoryPopupOpen to OnOpenForgeEquipmentPopup, OpenCashPopup to OpenCashPopup;
// - ForgeUIBind: ClickedBuyZuvirurir to the scene's purchase popup (Zuvirurir, the required count, then the
//   bind's UpdateZuvirurir), its enchant result to OnCompleteItemCraft;
// - UICraftResultPopup: its equip action to OnEquipCraftedEquipment;
// - AllianceUIBind: put-down capital and flag to PutDownAllianceBuildingCapital and
// OnPutDownAllianceBuildingFlag,
//   go-to-building to WorldCameraMove;
// - UICityBuffPopup: BuffDetailPopupOpen to OpenCityBuffDetail; UIInventoryPopup: OpenGoldPopup to
//   OpenCashPopup, Changed to the HUD's UpdateResource; the two resource sites: CityBuffOpen to
//   OpenCityBuffDetail(GatherAllRate), the elite one's AllianceSimpleListOpen to the alliance bind;
// - UIChapterQuestPopup: StartGuidance to OnStartGuidance; UIChatPopupMenu: its invoke action to the mail
//   bind's OnDetailMailViewInChat; UIThroneManager: RequestAppointThroneTitlePopup to the appointment slot,
//   whose Callback is the manager's Refresh; DialogueUI: its skeleton under the scene's HUD;
//   UIWatchtowerInfoPopup: Modified to UpdateAlert; UILordLevelUpPopup: its close handler to
//   HideLordLevelUpPopup, its divine-power link to OnRequestDivinePowerUI.

const HudScene::SlotEntry (&HudScene::Slots())[HudScene::SlotCount] {
    // A member's table: it names the scene's own fields.
    static constexpr SlotEntry slots[SlotCount] = {
        {&SceneScreens::LordUIBind, &HudScene::LordUI},
        {&SceneScreens::ForgeUIBind, &HudScene::ForgeUI},
        {&SceneScreens::UICraftResultPopup, &HudScene::CraftResultPopup},
        {&SceneScreens::QuestUIBind, &HudScene::QuestUI},
        {&SceneScreens::MailBoxUIBind, &HudScene::MailUI},
        {&SceneScreens::AllianceUIBind, &HudScene::AllianceUI},
        {&SceneScreens::UIAllianceFlagEditPopup, nullptr},
        {&SceneScreens::UICityBuffPopup, &HudScene::CityBuffPopup},
        {&SceneScreens::CityBuffDetailPopupMenu, &HudScene::CityBuffDetailPopupMenu},
        {&SceneScreens::UIInventoryPopup, &HudScene::Inventory},
        {&SceneScreens::UIResourceInformationPopup, &HudScene::ResourceInformationUI},
        {&SceneScreens::UIEliteResourceInformationPopup, &HudScene::UIEliteResourceInformationPopup},
        {&SceneScreens::UICashShopPopup, &HudScene::CashShopPopup},
        {&SceneScreens::UICashShopDetailPopup, &HudScene::CashShopDetailPopup},
        {&SceneScreens::UIChapterQuestPopup, &HudScene::ChapterQuestPopup},
        {&SceneScreens::RequestBailPopup, &HudScene::RequestBailPopup},
        {&SceneScreens::UIChatPopupMenu, &HudScene::UIChatPopup},
        {&SceneScreens::UIVipPopup, &HudScene::VipPopupmenu},
        {&SceneScreens::UIRankingPopupMenu, &HudScene::RankingPopupmenu},
        {&SceneScreens::UIResourcePopup, &HudScene::ResourcePopup},
        {&SceneScreens::UIThroneManager, &HudScene::ThroneManagerPopup},
        {&SceneScreens::UIAppointThroneTitle, &HudScene::AppointThroneTitlePopup},
        {&SceneScreens::DialogueUI, nullptr},
        {&SceneScreens::UIEmbassyPopupmenu, &HudScene::EmbassyPopupmenu},
        {&SceneScreens::UIWatchtowerInfoPopup, &HudScene::WatchtowerInfoPopup},
        {&SceneScreens::UIAllianceLeafletPopup, &HudScene::AllianceLeafletPopup},
        {&SceneScreens::UIAllianceCustomFlagEditPopup, &HudScene::AllianceCustomFlagEditPopup},
        {&SceneScreens::UILordLevelUpPopup, &HudScene::LordLevelUpPopup},
        {&SceneScreens::UIToastMessageIncleaseBattlePower, &HudScene::toastBattlePower},
        {&SceneScreens::UIAllianceBuildingPreparation, nullptr},
        {&SceneScreens::UIAllianceMemberPopup, nullptr},
        {&SceneScreens::UIAllianceRelationshipPopup, nullptr},
        {&UIPlayerInfoPopup::Screen, &HudScene::PlayerInfoPopup},
        {&SceneScreens::UIMarchTroopOrganizer, nullptr},
        {&SceneScreens::UIPopupTeamIcon, nullptr},
        {&SceneScreens::UIThroneTitleLeafletPopup, nullptr},
    };
    return slots;
}

// ---- slots ----

void HudScene::InitializeLazy() {
    Scene::InitializeLazy();
    // SlotOf returns the first match, so without this a second initialization would keep handing
    // out the holders of the first.
    slotsByType.clear();
    // The factories below keep a reference to the entry and run much later, when a screen is first
    // needed. That works because the table has static storage; a reference to a copied entry would
    // dangle by then.
    for (const SlotEntry& entry : Slots()) {
        const ScreenDeclaration& screen = *entry.screen;
        std::function<Motor::Component*()> factory;
        if (screen.kind == Kind::Own)
            factory = [] { return MakeBattlePowerToast(); };
        else if (screen.shared)
            factory = [&entry]() { return MakeShared(entry); };
        else
            factory = [this, &entry]() { return MakeSlot(entry); };
        // A screen marked inTable is defined through DefineLazyPopup under its type, any other
        // gets a plain holder of this scene. Both kinds go into slotsByType, which is how SlotOf
        // reaches a slot whose field is null, such as DialogueUI.
        std::shared_ptr<LazyPopup> holder = screen.inTable
                                                ? DefineLazyPopup(screen.popupType, std::move(factory))
                                                : std::make_shared<LazyPopup>(std::move(factory));
        if (entry.field != nullptr) this->*entry.field = holder;
        slotsByType.emplace_back(screen.popupType, holder);
    }
}

// Makes the screen of a slot that belongs to this scene and passes the scene to the factory for
// wiring. Screens with special needs are recognised by the address of their declaration, so the
// table has to point at the declarations themselves; a copy with equal contents would not match.
Motor::Component* HudScene::MakeSlot(const SlotEntry& entry) {
    const ScreenDeclaration& screen = *entry.screen;
    // The elite site lists alliances through the alliance screens, and a mail linked in chat opens in the
    // mail screens: those are made together with them.
    if (&screen == &SceneScreens::UIEliteResourceInformationPopup && AllianceUI) AllianceUI->Value();
    if (&screen == &SceneScreens::UIChatPopupMenu && MailUI) MailUI->Value();
    // A screen of kind Own gets no parent. One marked currentPopupLayer goes under the popup layer
    // the UIManager names at this moment, and the rest go under this scene's own popup layer.
    Motor::Transform* parent = nullptr;
    if (screen.kind != Kind::Own) {
        if (screen.currentPopupLayer)
            parent = UIManager::Verify() ? LayerTransform(UIManager::Instance()->ScenePopupLayer()) : nullptr;
        else
            parent = LayerTransform(PopupLayer());
    }
    Motor::Component* made = HudScreenFactories::Current().Create(
        HudScreenLoad{screen.popupType, screen.path, parent, screen.kind, this});
    // These two hooks run after the factory has returned, because they work on a finished screen;
    // when nothing was made they are skipped.
    if (made != nullptr) {
        if (&screen == &SceneScreens::UIVipPopup) HudSetVipAction();
        if (&screen == &SceneScreens::UIRankingPopupMenu) HudSetRankingAction();
    }
    return made;
}

// Searches by the text of the type name, not by pointer. An unknown type, or a call before
// InitializeLazy, gives null, which OpenedPopup accepts.
std::shared_ptr<LazyPopup> HudScene::SlotOf(std::string_view popupType) const {
    for (const auto& [type, holder] : slotsByType)
        if (popupType == type) return holder;
    return nullptr;
}

// Tells whether a popup is open without making it. Null stands for four cases alike: no slot, a
// screen not made yet, a component that is no PopupMenuBase, and a popup that is closed. Update
// methods use it as their guard before they touch a screen.
PopupMenuBase* HudScene::OpenedPopup(const std::shared_ptr<LazyPopup>& slot) const {
    if (!slot) return nullptr;
    auto* popup = dynamic_cast<PopupMenuBase*>(slot->CreatedValue());
    return popup != nullptr && popup->IsOpen ? popup : nullptr;
}

// Unlike OpenedPopup this makes the screen when it does not exist yet. If the factory gives
// nothing, or something that is no popup menu, the call has no effect.
void HudScene::OpenPopupMenu(const std::shared_ptr<LazyPopup>& slot) {
    if (auto* popup = ScreenOf<PopupMenuBase>(slot)) popup->OpenPopupMenu();
}

// ---- read-only ----

Model::User* HudScene::CurrentUser() const {
    // The game is looked up on each call. The pointer is borrowed from the controller's shared
    // one, so use it at once and do not store it; it is null while no game runs.
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

Model::Alliance* HudScene::CurrentAlliance() const {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->CurrentAlliance().get() : nullptr;
}

Motor::Component* HudScene::ToastBattlePower() {
    // Asking for the value makes the toast on the first call; before InitializeLazy has filled the
    // slot the answer is null.
    return toastBattlePower ? toastBattlePower->Value() : nullptr;
}

// Asks the current scene, which need not be this one, for its organizer slot and makes the
// organizer there if needed. Null without a scene manager, a current scene or such a slot.
Motor::Component* HudScene::MarchTroopOrganizer() const {
    Scene* current = SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
    auto slot =
        current != nullptr ? current->GetPopupLazy(SceneScreens::UIMarchTroopOrganizer.popupType) : nullptr;
    return slot ? slot->Value() : nullptr;
}

// Returns the live processor or builds it in two steps, first the object and then the processor on
// it. Each step is remembered separately: if the object exists but no factory gave a processor,
// the next call tries the factory again on the same object instead of creating a second one.
Motor::Component* HudScene::Guidance() {
    if (Motor::Component* live = guidance.Get()) return live;
    // The guidance is a scene object of its own, made once; its processor comes from the tutorial.
    if (guidanceObject.Get() == nullptr)
        if (Motor::Transform* object = AssetAssist::CreateInstance(kGuidanceType))
            guidanceObject = object->gameObject();
    Motor::GameObject* object = guidanceObject.Get();
    if (object == nullptr) return nullptr;
    Motor::Component* made = HudScreenFactories::Current().Create(
        HudScreenLoad{kGuidanceType, "", object->transform(), Kind::Own, this});
    guidance = made;
    return made;
}

// ---- lifecycle ----

void HudScene::Awake() {
    Scene::Awake();
    EnterRequestScope();
    // Starts the cache at the present level, so that the first UpdateProfile does not take the
    // existing level for a level-up and play its effect.
    if (Model::User* user = CurrentUser()) LordLevelCache = user->General().Level();
}

void HudScene::OnInputEscape() {
    if (LumoManager::Verify()) LumoManager::Instance()->ShowEndingBanner();
}

void HudScene::Exit() {
    // A show stopped here never completes: its cancel action gives back what it holds.
    auto playing = std::move(playingFx);
    // The list was moved out before the loop, so an effect that tracks or drops another one while
    // it is being stopped cannot disturb the iteration. A moved-from vector has no guaranteed
    // contents, hence the explicit clear.
    playingFx.clear();
    for (auto& weak : playing)
        if (auto fx = weak.lock()) fx->ForceStop();
    // The network side leaves the scope first and the scope is let go afterwards. When the game is
    // already gone there is nothing to leave, but the scope is still let go.
    if (Controller::GameController* game = Controller::RunningGame())
        game->Net().LeaveRequestScope(requests.get());
    requests->LetGo();
    Scene::Exit();
}

void HudScene::Restore() {
    Scene::Restore();
    // Another scene may have set its own scope in the meantime, so a restored scene sets its own
    // again.
    EnterRequestScope();
}

// A scope that has ended is not set again, and without a running game the call does nothing. The
// scope is shared with the network side, so it stays valid there while held.
void HudScene::EnterRequestScope() {
    if (requests->Ended()) return;
    if (Controller::GameController* game = Controller::RunningGame()) game->Net().SetRequestScope(requests);
}

// Holds effects weakly: the list lets Exit stop them but does not keep them alive. Expired entries
// are dropped on each addition, which keeps the list from growing over a long stay in the scene.
void HudScene::TrackPlayingFx(const std::shared_ptr<HudSceneFxComponent>& fx) {
    playingFx.erase(std::remove_if(playingFx.begin(), playingFx.end(),
                                   [](const std::weak_ptr<HudSceneFxComponent>& w) { return w.expired(); }),
                    playingFx.end());
    playingFx.push_back(fx);
}

void HudScene::LoadCollector() {
    // The bubble canvas is the HUD's own: its template, unless a feature registered another factory.
    const HudScreenLoad load{kBubbleIndicatorType, kBubbleIndicatorPath, LayerTransform(MainLayer()),
                             Kind::UI, this};
    Motor::Component* indicator = HudScreenFactories::Current().Has(kBubbleIndicatorType)
                                      ? HudScreenFactories::Current().Create(load)
                                      : HudScreenFactories::Load<class BubbleIndicator>(load);
    bubbleIndicator = indicator;
    // The indicator can be null when its template or factory fails. Placing it is then skipped,
    // but OnLoadCollector still runs, so an override has to cope with a missing indicator.
    if (indicator != nullptr) PlaceUnderHUD(indicator);
    OnLoadCollector();
}

void HudScene::CheckAllianceReceivedInitialReward() {
    Model::User* user = CurrentUser();
    // The HUD gets true for a user whose initial reward is still outstanding, and false both when
    // it was received and when there is no user.
    HudNotifyJoinAlliance(user != nullptr && !user->Alliance().ReceivedInitialReward());
}

void HudScene::OnStartGuidance(void* sender, std::int32_t goal, std::int32_t questKey) {
    // Guidance() makes the processor on demand, so the first request may create it. Guidance
    // requested here starts at step 0.
    if (auto* processor = dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance())) {
        processor->StartGuidance(sender, goal, questKey, 0);
        return;
    }
    // The processor is the tutorial's: without it the request is only logged.
    LogAssist::Info("Guidance not started (goal " + std::to_string(goal) + ", key " +
                    std::to_string(questKey) + "): no guidance processor");
}

void HudScene::OnTouchUp(Motor::Component* lastTouched) {
    if (auto* processor = dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance()))
        processor->Check(lastTouched);
}

// Answers whether the player sees the plain HUD. It is false when the main layer is missing or
// inactive, when an active reward popup is found anywhere, or when this scene's dialogue is open.
// The dialogue is looked up without making it.
bool HudScene::ScreenUncovered() const {
    UILayer* main = MainLayer();
    if (main == nullptr || !main->Activate) return false;
    for (UIRewardPopup* reward : Motor::Object::FindObjectsOfType<UIRewardPopup>(false))
        if (reward->isActiveAndEnabled()) return false;
    return OpenedPopup(SlotOf(SceneScreens::DialogueUI.popupType)) == nullptr;
}

// ---- handler interfaces ----

void HudScene::Preparation() {
    HudThronePreparation();
}

void HudScene::StartWar() {
    HudStartWar();
    // The scene's own reaction follows the HUD's, so an override of it finds the HUD already
    // switched to the war.
    ThroneWarStarted();
}

void HudScene::Finish(bool released) {
    HudThroneFinish(released);
    // The HUD learns of both outcomes, while the flag reaction runs just for a release.
    if (released) ThroneFlagReleased();
}

void HudScene::AllianceJoinedOrCreated(std::int32_t) {
    CheckAllianceReceivedInitialReward();
}

void HudScene::OpenAllianceChat() {
    if (auto* chat = ScreenOf<HudScreens::IChatPopupMenu>(UIChatPopup)) chat->OpenAllianceChat();
}

void HudScene::RefreshNotify() {
    RefreshAllianceBadge();
}

void HudScene::OpenGift(std::int32_t key) {
    if (auto* alliance = ScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) alliance->OpenGift(key);
    // The count is read after the bind has handled the gift, so the badge can reflect the change;
    // the other order would show the old number.
    RefreshAllianceBadge();
}

void HudScene::ReceiveGift(std::int32_t key) {
    if (auto* alliance = ScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) alliance->ReceiveGift(key);
    RefreshAllianceBadge();
}

void HudScene::UpdateGift() {
    RefreshAllianceBadge();
}

void HudScene::RefreshAllianceBadge() {
    // A member's badge counts what waits for him (help requests, battles, gifts) from the scene's first
    // refresh on, so the hub that counts is made here if the player never opened the alliance yet; outside
    // an alliance nothing waits and no hub is made for it.
    Controller::GameController* game = Controller::RunningGame();
    // For a member ScreenOf may build the alliance screens, for anyone else CreatedScreenOf takes
    // what is there. With no screens the badge is set to 0, which also clears a number left over
    // from an earlier membership.
    auto* alliance = game != nullptr && game->Alliance().Joined()
                         ? ScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)
                         : CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI);
    HudRefreshAlliance(alliance != nullptr ? alliance->NotifyCount() : 0);
}

// Passes a finished skill to the march organizer, and just for the two traits tested below; an
// unknown skill ends the call early.
void HudScene::FinishSkill(std::int32_t skillID) {
    if (!Model::DivinePower::ExistSkill(skillID)) return;
    auto skill = Model::DivinePower::GetSkill(skillID);
    if (!skill) return;
    const auto trait = skill->Trait();
    if (trait != Model::DivinePowerSkillTrait::WindsofWar &&
        trait != Model::DivinePowerSkillTrait::OrderofSuppress)
        return;
    if (!SceneManager::Verify()) return;
    // The organizer is taken from the current scene, which may be another HUD scene than the one
    // that received the call. If it is closed, nothing needs refreshing and the call ends.
    auto* current = dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene());
    if (current == nullptr) return;
    auto slot = current->SlotOf(SceneScreens::UIMarchTroopOrganizer.popupType);
    if (current->OpenedPopup(slot) == nullptr) return;
    if (auto* organizer = current->CreatedScreenOf<HudScreens::IMarchTroopOrganizer>(slot))
        organizer->FinishDivinePowerSkill(skillID);
}

void HudScene::OnPurgeResult(const std::shared_ptr<const Model::DivinePowerPurgeResult>& result) {
    if (!result) {
        LogAssist::Info("DivinePowerPurgeResult: none");
        return;
    }
    LogAssist::Info("DivinePowerPurgeResult: DecreasedStamina {0}, LordExp {1}, {2} reward items",
                    {std::to_string(result->DecreasedStamina), std::to_string(result->LordExp),
                     std::to_string(result->RewardItems().Count())});
}

void HudScene::RefershAllianceTerritoryUI() {
    if (auto* alliance = ScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) alliance->UpdateTerritory();
}

// ---- content control and alliance support ----

void HudScene::UpdateResource() {
    Scene::UpdateResource();
    // The base update comes first, then the popups that are open. A closed or unmade popup is
    // passed over, so a frequent resource change does not build screens.
    if (OpenedPopup(Inventory) != nullptr)
        if (auto* inventory = CreatedScreenOf<HudScreens::IInventoryPopup>(Inventory))
            inventory->RefreshNewItems();
    if (OpenedPopup(ResourcePopup) != nullptr)
        if (auto* resources = CreatedScreenOf<HudScreens::IResourcePopup>(ResourcePopup))
            resources->OnUpdatedResource();
}

void HudScene::UpdatedVIP() {
    HudUpdatedVIP();
}

void HudScene::UpdateAllianceMember() {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI))
        alliance->UpdateAllianceMember();
}

// When the alliance screens are open, the player first gets a notice, and the screens close
// through the callback given to it. When they are closed or were never made, no notice appears.
// The badge is refreshed in either case.
void HudScene::LeaveAlliance(std::int32_t) {
    auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI);
    if (alliance != nullptr && alliance->IsOpenAllianceUI() && UIManager::Verify()) {
        // The callback holds the slot weakly and looks the screen up again when it runs. If the
        // scene has released the slot by then, lock gives null and nothing is closed; a plain
        // pointer to the bind could dangle.
        std::weak_ptr<LazyPopup> slot = AllianceUI;
        UIManager::Instance()->CreateBasicPopup(
            "DimissedAllianceMember", std::nullopt, std::nullopt, 0, nullptr, nullptr, nullptr, [slot] {
                auto held = slot.lock();
                auto* bind =
                    held ? dynamic_cast<HudScreens::IAllianceUIBind*>(held->CreatedValue()) : nullptr;
                if (bind != nullptr) bind->CloseWhenOpen();
            });
    }
    RefreshAllianceBadge();
}

void HudScene::OnCompleteItemCraft(void* sender, EventArgs<>& e) {
    // The event arrives under its base type. Arguments of another shape are ignored, and an event
    // that is also a ReinforceResultArgs adds the earlier quality to the result.
    auto* args = dynamic_cast<EventArgs<std::int32_t, bool>*>(&e);
    if (args == nullptr) return;
    EquipmentResult result{args->First(), args->Second()};
    if (const auto* reinforced = dynamic_cast<const ReinforceResultArgs*>(&e))
        result.PreviousQuality = reinforced->PreviousQuality;
    // Stays empty unless the sender is the forge's reinforce popup. In that case the result popup
    // receives a callback that refreshes the forge's item list, again through a weak slot.
    std::function<void()> completed;
    auto* forge = CreatedScreenOf<HudScreens::IForgeUIBind>(ForgeUI);
    if (forge != nullptr && forge->IsReinforcePopup(sender)) {
        std::weak_ptr<LazyPopup> slot = ForgeUI;
        completed = [slot, result] {
            auto held = slot.lock();
            if (auto* bind = held ? dynamic_cast<HudScreens::IForgeUIBind*>(held->CreatedValue()) : nullptr)
                bind->OnResultRefreshItemList(result);
        };
    }
    if (auto* popup = ScreenOf<HudScreens::ICraftResultPopup>(CraftResultPopup))
        popup->OpenItemResult(result, std::move(completed));
    Model::User* user = CurrentUser();
    // A result for equipment the player does not own (a failed craft) runs no check.
    auto item = user != nullptr && user->Equipment().Exist(result.EquipmentID)
                    ? user->Equipment().GetEquipmentItem(result.EquipmentID)
                    : nullptr;
    // Crafting the tutorial's reward item is the one result that starts the summon event check.
    if (item && item->Recipe() == Model::EquipmentRecipe::TutorialCompletedRewardID)
        OnCheckSummonEventQueue();
}

void HudScene::UpdateAllianceSupportList() {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI))
        alliance->UpdateAllianceSupportList();
    RefreshAllianceBadge();
}

void HudScene::ChangedChatChannel(Model::Chatting::ChatChannelTrait trait) {
    HudBindChannel(trait);
}

void HudScene::UpdateProfile() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const std::int32_t level = user->General().Level();
    // Compares with the level of the last call. With 7 cached and 8 in the profile the effect is
    // triggered once and 8 is stored; the next call with 8 finds them equal and triggers nothing.
    if (LordLevelCache != level) {
        OnHudSceneFxTrigger(HudSceneFxTrigger::LevelUpLord);
        LordLevelCache = level;
    }
    // There is no cache here: the trigger fires on each profile update for as long as the two
    // castle levels differ.
    if (user->City().EffectCastleLevel() != user->City().CastleLevel())
        OnHudSceneFxTrigger(HudSceneFxTrigger::LevelUpCastle);
    UpdateBattlePowerTracker();
    HudUpdateUserProfile();
}

// ---- other operations ----

void HudScene::UpdateAlert() {
    // A closed watchtower popup is left alone.
    if (OpenedPopup(WatchtowerInfoPopup) == nullptr) return;
    if (auto* watchtower = CreatedScreenOf<HudScreens::IWatchtowerInfoPopup>(WatchtowerInfoPopup))
        watchtower->Refresh();
}

void HudScene::OpenDialogueUI(const std::shared_ptr<const Model::Dialogue>& dialogue) {
    auto slot = SlotOf(SceneScreens::DialogueUI.popupType);
    // The popup is opened before it receives its dialogue, so the screen exists and is open when
    // SetDialogue runs.
    OpenPopupMenu(slot);
    if (auto* ui = ScreenOf<HudScreens::IDialogueUI>(slot)) ui->SetDialogue(dialogue);
}

void HudScene::OpenDialogueUI(std::int32_t dialogueID) {
    auto dialogue = Model::Dialogue::Get(dialogueID);
    // Checked before anything opens, so an unknown ID leaves a warning in the log and no empty
    // dialogue on the screen.
    if (!dialogue) {
        LogAssist::Warning("No dialogue " + std::to_string(dialogueID));
        return;
    }
    OpenDialogueUI(dialogue);
}

bool HudScene::DialogueOpened() const {
    return OpenedPopup(SlotOf(SceneScreens::DialogueUI.popupType)) != nullptr;
}

void HudScene::NotifyCastleUpgraded() {
    if (!SceneManager::Verify()) return;
    // Reaches each handler of this interface that the scene manager knows, not just this scene.
    for (ICastleNotifier* notifier : SceneManager::Instance()->GetHandlers<ICastleNotifier>())
        notifier->CompletedUpgrade();
}

void HudScene::OpenRequestBailPopup() {
    OpenPopupMenu(RequestBailPopup);
}

void HudScene::OnBuyZuvirurir() {
    if (auto* inventory = ScreenOf<HudScreens::IInventoryPopup>(Inventory))
        inventory->OpenShopSelectTab(HudScreens::IInventoryPopup::EtcTab);
}

void HudScene::ShowLordLevelUpPopup(const HudRewardList& rewards) {
    // Opening comes before binding the rewards. The sound does not depend on the popup and plays
    // even if none could be made.
    OpenPopupMenu(LordLevelUpPopup);
    if (auto* popup = ScreenOf<HudScreens::ILordLevelUpPopup>(LordLevelUpPopup)) popup->Bind(rewards);
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop("Battle_Buff", 1.0f);
}

void HudScene::HideLordLevelUpPopup() {
    // Does nothing if the popup is closed or was never made, so it can be called repeatedly.
    if (PopupMenuBase* popup = OpenedPopup(LordLevelUpPopup)) popup->ClosePopupMenu();
}

void HudScene::OnRequestDivinePowerUI() {
    auto* lord = ScreenOf<HudScreens::ILordUIBind>(LordUI);
    if (lord == nullptr) return;
    // The callback leads back to the lord screen. It keeps a weak slot and not the pointer above,
    // because the screen may be gone when it runs.
    std::weak_ptr<LazyPopup> slot = LordUI;
    lord->OpenDivinePowerPopup([slot] {
        auto held = slot.lock();
        if (auto* bind = held ? dynamic_cast<HudScreens::ILordUIBind*>(held->CreatedValue()) : nullptr)
            bind->RequestUI();
    });
}

void HudScene::OnOpenForgeEquipmentPopup(void* sender, Model::EquipmentSlot slot) {
    if (auto* forge = ScreenOf<HudScreens::IForgeUIBind>(ForgeUI)) forge->OpenEquipmentPopup(sender, slot);
}

void HudScene::OpenForgeInventory() {
    if (auto* forge = ScreenOf<HudScreens::IForgeUIBind>(ForgeUI)) forge->OpenPopupMenu();
}

void HudScene::OnEquipCraftedEquipment(Model::EquipmentSlot slot, std::int32_t equipmentID) {
    if (auto* forge = ScreenOf<HudScreens::IForgeUIBind>(ForgeUI)) forge->OnEquipInventory(slot, equipmentID);
}

void HudScene::PutDownAllianceBuildingCapital(void*, EventArgs<>& e) {
    // Events of another argument type and events with a null building are dropped here, so the
    // method called below receives a building that exists.
    auto* args = dynamic_cast<EventArgs<std::shared_ptr<const Model::AllianceBuilding>>*>(&e);
    if (args == nullptr || !args->Value()) return;
    OnPutDownAllianceBuildingCapital(args->Value());
}

// ---- HUD actions ----

void HudScene::OnClickInventory() {
    OpenPopupMenu(Inventory);
}

void HudScene::CallMailUI() {
    if (auto* mail = ScreenOf<HudScreens::IMailBoxUIBind>(MailUI)) mail->RequestUI();
}

void HudScene::CallQuestUI() {
    if (auto* quest = ScreenOf<HudScreens::IQuestUIBind>(QuestUI)) quest->SetupMainPopup();
}

void HudScene::OpenChapterQuestPopup() {
    if (auto* chapter = ScreenOf<HudScreens::ISetupPopup>(ChapterQuestPopup)) chapter->Setup();
}

void HudScene::CallAllianceUI() {
    if (auto* alliance = ScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) alliance->RequestUI();
}

void HudScene::OnClickChatting() {
    if (auto* chat = ScreenOf<HudScreens::IChatPopupMenu>(UIChatPopup)) chat->Setup();
}

void HudScene::CallLordUI() {
    if (auto* lord = ScreenOf<HudScreens::ILordUIBind>(LordUI)) lord->RequestUI();
}

void HudScene::CallResourceUI(Model::ResourceType type) {
    if (auto* resources = ScreenOf<HudScreens::IResourcePopup>(ResourcePopup)) resources->Open(type);
}

void HudScene::OpenCashPopup() {
    if (auto* shop = ScreenOf<HudScreens::ISetupPopup>(CashShopPopup)) shop->Setup();
}

void HudScene::OpenCashDetail(std::int32_t packageID) {
    if (auto* detail = ScreenOf<HudScreens::ICashShopDetailPopup>(CashShopDetailPopup))
        detail->Setup(packageID);
}

void HudScene::OnClickVipHud() {
    // The popup is handed the action that opens the VIP buff's details, so it needs no knowledge
    // of the buff screen.
    if (auto* vip = ScreenOf<HudScreens::IVipPopup>(VipPopupmenu))
        vip->SetUp([this] { OpenCityBuffDetailsForVIP(); });
}

void HudScene::OpenCityBuffDetailsForVIP() {
    OpenCityBuffDetail(static_cast<std::int32_t>(Model::ModifierTrait::ActivateVip));
}

void HudScene::OnClickRangkingHud() {
    if (auto* ranking = ScreenOf<HudScreens::ISetupPopup>(RankingPopupmenu)) ranking->Setup();
}

void HudScene::OpenCityBuffDetail(const Model::CityBuff& buff) {
    if (auto* detail = ScreenOf<HudScreens::ICityBuffDetailPopupMenu>(CityBuffDetailPopupMenu))
        detail->OpenPopup(buff);
}

void HudScene::OpenCityBuffDetail(std::int32_t modifierTrait) {
    // The number is cast to the trait without a range check; the lookup decides whether it names a
    // buff. If it finds none, a warning is logged and no popup is made.
    auto buff = Model::CityBuff::Get(static_cast<Model::ModifierTrait>(modifierTrait));
    if (!buff) {
        LogAssist::Warning("No city buff of modifier {0}", {std::to_string(modifierTrait)});
        return;
    }
    OpenCityBuffDetail(*buff);
}

void HudScene::OnClickedManageThrone() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    // The privilege request finishes later, possibly after this scene is destroyed. The callback
    // therefore keeps a Ref, which then yields null, and gives up; capturing this directly would
    // leave a dangling pointer. The throne manager is made and opened on its setting tab once the
    // request has called back, not at the tap.
    Motor::Ref<HudScene> self = this;
    game->WarOfThrone().GetThronePrivilege([self] {
        HudScene* scene = self.Get();
        if (scene == nullptr) return;
        if (auto* manager = scene->ScreenOf<HudScreens::IThroneManager>(scene->ThroneManagerPopup))
            manager->Open(HudScreens::IThroneManager::SettingTab);
    });
}

} // namespace Tarnwick::Skarvo::Client
