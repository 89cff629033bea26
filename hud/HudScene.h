#pragma once

// The base of every scene that shows the HUD (the city, the world map, the tutorial world): the HUD canvas
// that the subclass loads and the wiring of its buttons, the screens the city and the world share (made on
// first use through the screen factories, see hud/HudScreenFactories.h), the bubble canvas, quest guidance,
// the battle-power tracker, the reactions to the game events the controllers fan out, and the shows of the
// effect queue (hud/HudSceneFx.h). It reads the player through the game controller and never talks to the
// connection itself. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/scenes/LazyPopup.h"
#include "app/scenes/Scene.h"
#include "app/scenes/ScreenDeclaration.h"
#include "app/scenes/handlers/IAllianceGiftHandler.h"
#include "app/scenes/handlers/IAllianceHandler.h"
#include "app/scenes/handlers/IDialogueHost.h"
#include "app/scenes/handlers/IDivinePowerHandler.h"
#include "app/scenes/handlers/IThroneHandler.h"
#include "controllers/AllianceTerritoryController.h"
#include "core/EventArgs.h"
#include "data/ResourceType.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "hud/HudScreenFactories.h"
#include "hud/HudScreens.h"
#include "hud/UIHUDPackageFactor.h"
#include "model/world/Coordinate.h"
#include "model/world/ThroneStateTrait.h"
#include "net/connection/RequestScope.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class AllianceBuilding;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Model::Chatting {
enum class ChatChannelTrait : std::int32_t;
} // namespace Tarnwick::Skarvo::Model::Chatting

namespace Motor {
class Component;
class GameObject;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class BattlePowerUpdateEvent;
class HudSceneFxComponent;
class PopupMenuBase;
class TouchCamera;
class UIBaseHUD;

class HudScene : public Scene,
                 public Controller::IThroneHandler,
                 public Controller::IAllianceHandler,
                 public Controller::IAllianceGiftHandler,
                 public Controller::IDivinePowerHandler,
                 public Controller::IAllinaceTerritoryUIHandler,
                 public IDialogueHost {
public:
    enum class HudSceneFxTrigger : std::int32_t { LevelUpLord = 0, LevelUpCastle = 1 };

    // One slot of the scene's screens: its declaration (popup type, template, load and placement, read
    // beside the screen's class or in hud/SceneScreens.h) and the scene's field that holds it, if any.
    struct SlotEntry {
        const ScreenDeclaration* screen;
        std::shared_ptr<LazyPopup> HudScene::*field; // null for the slots reached by type alone
    };
    static constexpr std::size_t SlotCount = 36;
    // The slots, in the order they are defined.
    static const SlotEntry (&Slots())[SlotCount];

    HudScene();
    ~HudScene() override;

    // ---- slots (made on the first read of their value) ----
    std::shared_ptr<LazyPopup> LordUI;
    std::shared_ptr<LazyPopup> ForgeUI;
    std::shared_ptr<LazyPopup> QuestUI;
    std::shared_ptr<LazyPopup> MailUI;
    std::shared_ptr<LazyPopup> AllianceUI;
    std::shared_ptr<LazyPopup> CraftResultPopup;
    std::shared_ptr<LazyPopup> CityBuffPopup;
    std::shared_ptr<LazyPopup> CityBuffDetailPopupMenu;
    std::shared_ptr<LazyPopup> Inventory;
    std::shared_ptr<LazyPopup> ResourceInformationUI;
    std::shared_ptr<LazyPopup> UIEliteResourceInformationPopup;
    std::shared_ptr<LazyPopup> CashShopPopup;
    std::shared_ptr<LazyPopup> CashShopDetailPopup;
    std::shared_ptr<LazyPopup> RequestBailPopup;
    std::shared_ptr<LazyPopup> UIChatPopup;
    std::shared_ptr<LazyPopup> VipPopupmenu;
    std::shared_ptr<LazyPopup> RankingPopupmenu;
    std::shared_ptr<LazyPopup> ResourcePopup;
    std::shared_ptr<LazyPopup> ThroneManagerPopup;
    std::shared_ptr<LazyPopup> AppointThroneTitlePopup;
    std::shared_ptr<LazyPopup> EmbassyPopupmenu;
    std::shared_ptr<LazyPopup> ChapterQuestPopup;
    std::shared_ptr<LazyPopup> WatchtowerInfoPopup;
    std::shared_ptr<LazyPopup> AllianceLeafletPopup;
    std::shared_ptr<LazyPopup> AllianceCustomFlagEditPopup;
    std::shared_ptr<LazyPopup> LordLevelUpPopup;
    std::shared_ptr<LazyPopup> PlayerInfoPopup;
    // The lazy holder of a slot by its popup type (also the slots that keep no field); null for none.
    std::shared_ptr<LazyPopup> SlotOf(std::string_view popupType) const;

    std::int32_t LordLevelCache = 0;
    Motor::Ref<TouchCamera> Camera;

    // ---- read-only ----
    Model::User* CurrentUser() const;
    Model::Alliance* CurrentAlliance() const;
    BattlePowerUpdateEvent* BattlePowerUpdater() const { return battlePowerUpdater.get(); }
    Motor::Component* ToastBattlePower();
    Motor::Component* MarchTroopOrganizer() const;
    Motor::Component* Guidance();
    Motor::Component* BubbleIndicator() const { return bubbleIndicator.Get(); }
    void SetBubbleIndicator(Motor::Component* indicator) { bubbleIndicator = indicator; }
    // Where a tutorial's finger points into the scene now (the place the player must tap, screen
    // rectangles in the canvases' world space); none while it points at nothing of the scene. The scene's
    // bubbles and gauges stand clear of it. Its setter owns it: it answers nothing once the setter is gone.
    void SetPointedAreas(std::function<std::vector<Motor::Rect>()> areas) { pointedAreas = std::move(areas); }
    // Where a quest's guidance finger points into the scene, kept as the tutorial's (the two may point at
    // once: a quest's "Go" during a tutorial's free step); at a control (the city's idle hint on the HUD's
    // guide), where its hand hangs over the scene.
    void SetGuidedAreas(std::function<std::vector<Motor::Rect>()> areas) { guidedAreas = std::move(areas); }
    // The scene object a guidance finger points at when a tap lands on the finger's own picture (a player
    // taps the hand as well as its tip, and the hand lies over what stands in front of the object): none
    // elsewhere. The scene's tap reaches that object there.
    using FingerTapFunction = std::function<Motor::Component*(Motor::Vector2 canvasPoint)>;
    void SetFingerTap(FingerTapFunction tap) { fingerTap = std::move(tap); }
    Motor::Component* FingerTapTarget(Motor::Vector2 canvasPoint) const {
        return fingerTap ? fingerTap(canvasPoint) : nullptr;
    }
    std::vector<Motor::Rect> PointedAreas() const {
        std::vector<Motor::Rect> areas = pointedAreas ? pointedAreas() : std::vector<Motor::Rect>{};
        if (guidedAreas) {
            const std::vector<Motor::Rect> guided = guidedAreas();
            areas.insert(areas.end(), guided.begin(), guided.end());
        }
        return areas;
    }

    // ---- the scene's hooks ----
    void Awake() override;
    Motor::Routine StartSequence() override;
    void UpdateResource() override;
    void OnInputEscape() override;
    void InitializeLazy() override;
    // The base scene's exit, after stopping every show still playing: their input and main-layer blocks
    // are released. The requests made while the scene was current are let go: a reply that comes later
    // still changes the player's state but calls nothing of the scene.
    void Exit() override;
    // Back on top after the scene over it closed: the requests made from here on are the scene's again.
    void Restore() override;

    // ---- handler interfaces ----
    void AllianceJoinedOrCreated(std::int32_t allianceID) override;
    void OpenAllianceChat() final;
    void RefreshNotify() override;
    void OpenGift(std::int32_t key) override;
    void ReceiveGift(std::int32_t key) override;
    void UpdateGift() override;
    void FinishSkill(std::int32_t skillID) final;
    void OnPurgeResult(const std::shared_ptr<const Model::DivinePowerPurgeResult>& result) final;
    void RefershAllianceTerritoryUI() final;

    // ---- the scene's own operations ----
    virtual UIBaseHUD* HUD() const = 0;
    virtual void OnClickedThroneAlarm(void* sender, EventArgs<Model::World::ThroneStateTrait>& e) {}
    virtual bool OnLoadHUD() = 0;
    virtual void OnLoadCollector() = 0;
    virtual void
    OnPutDownAllianceBuildingCapital(const std::shared_ptr<const Model::AllianceBuilding>& b) = 0;
    virtual void OnPutDownAllianceBuildingFlag() = 0;
    virtual void OnWorldCameraMove(EventArgs<>& e) = 0;
    virtual void OnBuyZuvirurir();
    virtual void OnCompleteItemCraft(void* sender, EventArgs<>& e);
    virtual void OnCheckSummonEventQueue() {}
    virtual void UpdateAllianceMember();
    virtual void LeaveAlliance(std::int32_t allianceID);
    virtual void OnTouchUp(Motor::Component* lastTouched);
    virtual void UpdateAlert();
    virtual void OnNavigateFromMarchAlert(Model::World::Coordinate coordinate) {}
    virtual void MoveCityComplete(Model::World::Coordinate coordinate) {}
    virtual void UpdateProfile();
    virtual void UpdateAllianceSupportList();
    virtual void OnHudSceneFxTrigger(HudSceneFxTrigger trigger) {}
    virtual void LoadCamera() {}
    virtual bool CheckReadyToFx() { return false; }
    virtual void ThroneWarStarted() {}
    virtual void ThroneFlagReleased() {}
    virtual void UpdatedVIP();
    virtual void ChangedChatChannel(Model::Chatting::ChatChannelTrait trait);

    void LoadHUD();
    void LoadCollector();
    void CheckAllianceReceivedInitialReward();
    void OnStartGuidance(void* sender, std::int32_t goal, std::int32_t questKey);

    // ---- actions of the HUD and of other screens ----
    void OnClickInventory();
    void CallMailUI();
    void CallQuestUI();
    void OpenChapterQuestPopup();
    void CallAllianceUI();
    void OnClickChatting();
    void CallLordUI();
    void CallResourceUI(Model::ResourceType type);
    void OpenCashPopup();
    void OpenCashDetail(std::int32_t packageID);
    void OnClickVipHud();
    void OpenCityBuffDetailsForVIP();
    void OnClickRangkingHud();
    void OpenCityBuffDetail(const Model::CityBuff& buff);
    // The city-buff detail of the buff of a modifier kind; nothing when there is no such buff.
    void OpenCityBuffDetail(std::int32_t modifierTrait);
    void OnClickedManageThrone();
    void OpenDialogueUI(const std::shared_ptr<const Model::Dialogue>& dialogue) override;
    // The dialogue of that "Dialogue" row (an unknown id is logged and opens nothing).
    void OpenDialogueUI(std::int32_t dialogueID);
    // The dialogue screen is open (the shows and flows that open one wait on it).
    bool DialogueOpened() const;
    // Tells every screen of the scenes that shows castle-dependent values that the castle went up a level.
    void NotifyCastleUpgraded();
    void OpenRequestBailPopup();
    void UpdateBattlePowerDirection(BattlePowerUpdateEvent& tracker);
    void ShowLordLevelUpPopup(const HudRewardList& rewards);
    void HideLordLevelUpPopup();
    void OnRequestDivinePowerUI();
    void OnOpenForgeEquipmentPopup(void* sender, Model::EquipmentSlot slot);
    void OnEquipCraftedEquipment(Model::EquipmentSlot slot, std::int32_t equipmentID);
    // The forge's equipment inventory in its plain mode.
    void OpenForgeInventory();
    void PutDownAllianceBuildingCapital(void* sender, EventArgs<>& e);
    void PutDownAllianceBuildingFlag() { OnPutDownAllianceBuildingFlag(); }
    void WorldCameraMove(void* sender, EventArgs<>& e) { OnWorldCameraMove(e); }

    // The package the HUD offers: the payment side's recommended package (installed by the shop; none, or
    // an answer of none, hides the package button).
    static std::function<std::optional<PackageFactor>()>& RecommendedPackage();

    // ---- the shows of the effect queue ----
    // A show that started playing; Exit stops those still playing.
    void TrackPlayingFx(const std::shared_ptr<HudSceneFxComponent>& fx);
    // The HUD's slide-out and slide-in; the animation's length in seconds (0 without a HUD).
    float PlayHUDOutAnimation();
    float PlayHUDInAnimation();

protected:
    // Nothing covers the screen: the main UI layer is shown, no reward popup is active and enabled, and the
    // dialogue is not open. The city and world scenes answer CheckReadyToFx with it.
    bool ScreenUncovered() const;

    // The screen of a slot when it was made and is open; never makes it.
    PopupMenuBase* OpenedPopup(const std::shared_ptr<LazyPopup>& slot) const;
    // The slot's screen as the interface I, made on first use; null when there is none.
    template <class I> I* ScreenOf(const std::shared_ptr<LazyPopup>& slot) const {
        return slot ? dynamic_cast<I*>(slot->Value()) : nullptr;
    }
    // The same, only when it was made already.
    template <class I> I* CreatedScreenOf(const std::shared_ptr<LazyPopup>& slot) const {
        return slot ? dynamic_cast<I*>(slot->CreatedValue()) : nullptr;
    }
    void OpenPopupMenu(const std::shared_ptr<LazyPopup>& slot);
    // The alliance badge: the count of the alliance screens (made for it when the player is in an alliance).
    void RefreshAllianceBadge();

private:
    void Preparation() override;
    void StartWar() override;
    void Finish(bool released) override;

    // The HUD side of the operations (hud/HudSceneWiring.cpp): nothing while the HUD does not exist.
    void BindHUDHooks(UIBaseHUD& hud);
    void HudRefreshAlliance(std::int32_t count);
    void HudNotifyJoinAlliance(bool show);
    void HudUpdateUserProfile();
    void HudUpdatedVIP();
    void HudBindChannel(Model::Chatting::ChatChannelTrait trait);
    void HudThronePreparation();
    void HudStartWar();
    void HudThroneFinish(bool released);
    void HudPlayBattlePower(BattlePowerUpdateEvent& tracker);
    // The battle-power check of a profile update: a rise plays its animation.
    void UpdateBattlePowerTracker();
    void HudSetVipAction();
    void HudSetRankingAction();
    void PlaceUnderHUD(Motor::Component* canvas);

    Motor::Component* MakeSlot(const SlotEntry& entry);
    // The battle-power toast, made by its own class; shared by every HUD scene.
    static Motor::Component* MakeBattlePowerToast();

    std::vector<std::pair<std::string_view, std::shared_ptr<LazyPopup>>> slotsByType;
    std::shared_ptr<LazyPopup> toastBattlePower;
    std::unique_ptr<BattlePowerUpdateEvent> battlePowerUpdater;
    Motor::Ref<Motor::Component> guidance;
    Motor::Ref<Motor::GameObject> guidanceObject;
    Motor::Ref<Motor::Component> bubbleIndicator;
    std::function<std::vector<Motor::Rect>()> pointedAreas;
    std::function<std::vector<Motor::Rect>()> guidedAreas;
    FingerTapFunction fingerTap;
    std::vector<std::weak_ptr<HudSceneFxComponent>> playingFx;
    // The requests sent while this scene is current; the connection front holds it weakly.
    std::shared_ptr<Model::Net::RequestScope> requests = std::make_shared<Model::Net::RequestScope>();
    void EnterRequestScope();
};

} // namespace Tarnwick::Skarvo::Client
