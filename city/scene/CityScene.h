#pragma once

// The scene of the player's own city, where the client goes after the login and on every return from
// another scene. It is a HUD scene: its creation holds the loading screen; its start loads the localisation
// and the 3D city "Bg_City" (whose "slot" object becomes the city's SlotModels, every building on its slot
// at its level), the camera, the HUD canvas with the bubble canvas under it, the city's collectors and
// queue hooks, the building effects, then runs the daily attendance check, subscribes the city's simple
// events, releases the loading screen, opens the scene to the controllers' events (ReadyToHandler) and asks
// the publisher for its start banner. The controllers reach it through the scene fan-out (SceneHelper)
// only while it is ready; every reaction refreshes views and never changes the player's state. Main thread
// only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "app/scenes/handlers/IAllianceSupportHandler.h"
#include "app/scenes/handlers/ICollectorHandler.h"
#include "app/scenes/handlers/IConstructionControlHandler.h"
#include "app/scenes/handlers/IContentControlHandler.h"
#include "app/scenes/handlers/IGuidanceHandler.h"
#include "app/scenes/handlers/IPaymentHandler.h"
#include "app/scenes/handlers/ITrainingControllerHandler.h"
#include "app/scenes/handlers/ITreatmentControllerHandler.h"
#include "app/scenes/handlers/IWakeupHandler.h"
#include "city/queues/ICityQueueSite.h"
#include "controllers/BarterController.h"
#include "core/DateTime.h"
#include "core/Subscription.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "hud/GuidanceGoal.h"
#include "hud/HudScene.h"
#include "hud/HudSceneFx.h"

namespace Tarnwick::Skarvo::Model {
class Building;
class CityQueue;
enum class FunctionType : int32_t;
enum class ToastTrait : int32_t;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class BubbleIndicator;
class BuildingMenuBase;
class BuildingModel;
class CityQueueProcessor;
class EmptyBuildingModel;
class NameTagSystem;
class PopupMenuBase;
struct QuestTipFactor;
class SlotModel;
class UIBuildingConstruct;
class UIBuildingInfo;
class UIBuildingSkin;
class UIBuildingUpgrade;
class UICanvasBuildingGauge;
class UIShortenPopup;
class CityCollectors;
class CityQueueHooks;
class CityForestModel;
class CityForests;
class CityLord;
class CitySceneResources;
class CityEnvironmemtLight;
class TroopReviewDirection;
class UICastleLevelUpPopup;
class UIHappening;
class UIRandomDialogue;
class SlotModels;
class UICityBuildingModelContextMenu;
class UICityHUD;

class CityScene : public HudScene,
                  public IAllianceSupportHandler,
                  public Controller::IContentControlHandler,
                  public Controller::ICollectorHandler,
                  public Controller::ITrainingControllerHandler,
                  public Controller::ITreatmentControllerHandler,
                  public Controller::IGuidanceHandler,
                  public Controller::IConstructionControlHandler,
                  public Controller::IPaymentHandler,
                  public Controller::IWakeupHandler,
                  public Controller::IBarterControlHandler,
                  public ICityQueueSite {
public:
    // The engine scene asset of the 3D city.
    static constexpr const char* SceneAssetName = "Bg_City";
    // The scene object of the city's touch camera.
    static constexpr const char* CameraObjectName = "Main Camera";
    // The model-time spacing of the per-frame pass that checks the tip and the guidance finger.
    static constexpr std::int64_t ThrottleTicks = 3'000'000;

    // One of the city's screens that are made on first use: its declaration (popup type, template, load
    // and placement, read beside the screen's class) and the scene's field that holds it, if any.
    struct PopupEntry {
        const ScreenDeclaration* screen;
        std::shared_ptr<LazyPopup> CityScene::*field; // null for the screens reached by type alone
    };
    static constexpr std::size_t PopupCount = 28;
    // The city's screens, in the order they are defined.
    static const PopupEntry (&Popups())[PopupCount];

    CityScene();
    ~CityScene() override;

    // ---- the city's screens (each made on the first read of its value) ----
    std::shared_ptr<LazyPopup> BuildingInfo;
    std::shared_ptr<LazyPopup> BuildingConstruct;
    std::shared_ptr<LazyPopup> BuildingUpgrade;
    std::shared_ptr<LazyPopup> CityInformationPopup;
    std::shared_ptr<LazyPopup> LordHealthPopup;
    std::shared_ptr<LazyPopup> AcademyPopup;
    std::shared_ptr<LazyPopup> AcademySkillTreePopup;
    std::shared_ptr<LazyPopup> BlackSmithPopup;
    std::shared_ptr<LazyPopup> HeroPopup;
    std::shared_ptr<LazyPopup> HeroNominationPopup;
    std::shared_ptr<LazyPopup> JailPopup;
    std::shared_ptr<LazyPopup> TrainPopup;
    std::shared_ptr<LazyPopup> BarterPopup;
    std::shared_ptr<LazyPopup> VaultPopup;
    std::shared_ptr<LazyPopup> MembershipPopup;
    std::shared_ptr<LazyPopup> MiniGame;
    std::shared_ptr<LazyPopup> AuctionPopup;
    std::shared_ptr<LazyPopup> CastleLevelUpPopup;
    std::shared_ptr<LazyPopup> Attendance;
    std::shared_ptr<LazyPopup> TroopPodium;
    std::shared_ptr<LazyPopup> TroopClinic;
    std::shared_ptr<LazyPopup> EventPopup;
    std::shared_ptr<LazyPopup> RandomDialog;
    std::shared_ptr<LazyPopup> BuildingSkin;
    // The lazy holder of a city screen by its popup type (also those that keep no field); null for none.
    std::shared_ptr<LazyPopup> CityPopupOf(std::string_view popupType) const;

    // ---- what the city shows ----
    // The city's slots, attached on the first read once "Bg_City" is loaded; null before, or when the
    // scene holds no "slot" object.
    SlotModels* Slots();
    UIBaseHUD* HUD() const override;
    // The city HUD (null while it is not loaded).
    UICityHUD* CityHUD() const { return cityHUD.Get(); }
    // Where the HUD stands over the city (its quest tip, every button and band it shows, world rectangles):
    // the bubbles, gauges, happenings' icons and citizens' lines drawn under it stand clear of them. None
    // without the HUD.
    std::vector<Motor::Rect> HudAreas() const;
    // The HUD's areas, where a finger points or hangs over the city, and those of the bubbles and
    // buildings' gauges shown (world rectangles): the citizens' lines and the happenings' icons stand clear
    // of them all.
    std::vector<Motor::Rect> HudAndBubbleAreas() const;
    // Where each building's standing picture shows on the screen (world rectangles of the canvases'
    // space: the camera's view laid over the HUD's): the citizens' lines stand clear of them. None without
    // the camera or the HUD.
    std::vector<Motor::Rect> BuildingAreas();
    // The same pictures, each with the node of the slot its building stands on: the bubbles and gauges
    // keep off the pictures of buildings other than their own.
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> SlotBuildingAreas();
    // The picture of the building whose ring is open, as BuildingAreas; none while no ring shows.
    std::optional<Motor::Rect> RingedBuildingArea();
    // The building a guidance finger points at when a tap at `point` (the camera's pixels) lands on the
    // finger's hand; none elsewhere.
    BuildingModel* FingerTappedBuilding(Motor::Vector3 point);
    // The start view of a grown city, at every start of the scene (the login's and each return's): when a
    // building's standing picture lies under the quest tip's face or line in the scene's own view, the
    // camera's anchor is put, within its pan, at the nearest place where none does, the buildings the tip
    // covered stand whole on the screen and clear of the HUD, and no more of the things a player taps
    // (buildings, empty slots) are hidden (under the tip or the HUD's other buttons and bands, or not whole
    // on the screen) than in the scene's own view: at the scene's zoom, else a little farther each time.
    // A city clear of the tip opens where the scene puts the camera, as does one for which no such place is
    // found; the same city opens at the same view on every return. Run once the buildings and the HUD are
    // loaded.
    void FrameStartView();
    // The ring menus of building functions: the menu at index i has i + 2 entries.
    const std::vector<Motor::Ref<UICityBuildingModelContextMenu>>& ContextMenus() const {
        return uiContextMenu;
    }
    // The ring menu in use (the 3-entry one after the start).
    Motor::Ref<UICityBuildingModelContextMenu> BuildingContextMenu;
    class BubbleIndicator* Bubbles() const;
    CityCollectors* Collectors() const { return collectors.get(); }
    CityQueueHooks* Hooks() const { return hooks.get(); }
    // False for an empty slot's placeholder; otherwise whether the castle is below the building's unlock
    // level.
    bool IsLockedBuilding(const BuildingModel& model) const;
    // Whether the current castle level makes a building available; `unlocked` receives those rows.
    bool ExistUnlockedBuilding(std::vector<std::shared_ptr<const Model::Building>>& unlocked);

    // ---- the scene's hooks ----
    void Awake() override;
    void InitializeLazy() override;
    Motor::Routine StartSequence() override;
    void LateUpdate() override;
    void LoadCamera() override;
    bool OnLoadHUD() override;
    void OnLoadCollector() override;
    void OnPutDownAllianceBuildingCapital(const std::shared_ptr<const Model::AllianceBuilding>& b) override;
    void OnPutDownAllianceBuildingFlag() override;
    void OnWorldCameraMove(EventArgs<>& e) override;
    void MoveCityComplete(Model::World::Coordinate coordinate) override;
    // The HUD's world button (also the way out to a tile): the tutorial's world while the tutorial runs,
    // else the world map.
    void OnClickMoveToWorld();

    // The change to the world map (or, with true, to the tutorial's world), installed by the client where
    // the world scenes are; none: the city stays, and the way out is logged.
    static std::function<void(bool tutorial)>& ChangeToWorld();
    // The tile the next world map starts at, installed by the client where the world scenes are; none:
    // the world starts at its default place.
    static std::function<void(Model::World::Coordinate tile)>& WorldStartTile();
    // The march composer's formation editor for one slot, which the podium's formation slots open and
    // which answers a save with (slot, saved icon id); installed by the client where the world's composer
    // is; none: the slots open nothing.
    static std::function<void(int32_t slot, std::function<void(int32_t, int32_t)> saved)>&
    FormationOrganizer();
    void Exit() override;
    // The main UI layer shows again (every canvas on it is switched on, the HUD's mail badge and bail icon
    // refreshed) or a full-screen popup hides it (every canvas on it switched off).
    void OnMainLayerRestored(void* sender, EventArgs<>& e) override;
    void OnMainLayerMinimized(void* sender, EventArgs<>& e) override;
    // A show of the effect queue starts only while nothing covers the screen.
    bool CheckReadyToFx() override { return ScreenUncovered(); }
    // The queue of the HUD scene's shows (the lord's level-up among them); made by the start's last step.
    HudSceneFx* SceneFx() const { return sceneFx.get(); }

    // ---- start-up steps ----
    // Every standing building's effect: a construction shows its scaffold effect, a queue building its
    // running or empty queue; buildings still locked by the castle level get none.
    void SetAllBuildingFx();
    void SetupSimpleEvents();
    // The quest bubbles over the advisor and the notice board and the HUD's quest badge follow the
    // claimable quests (trait 0 the main count changed, 1 the daily flag, 2 both).
    void SetupQuestRewardable();
    void OnChangedQuestRewardable(int32_t trait, int32_t mainCount, bool daily);
    void SetupMiniGameBubble();
    void SetupMembershipBubble();
    // The waterfalls' ambient loops, the birds and leaves, and the city's music (the alert music while
    // marches come at the city).
    void SetupSound();
    void LoadAlliance();
    void LoadQuest();
    // The quest tip: the first main quest that shows in the tip by its show order; nothing while the
    // tutorial runs.
    void UpdateTip();

    // ---- content control (resources, profile, VIP, alliance data, packages, buffs) ----
    void UpdateResource() override;
    void UpdateProfile() override;
    // The lord figure takes the model the player chose when it wears another.
    void UpdateCityLordModel();
    void UpdatedVIP() override;
    // The trading port's answers reach its screen while it is open.
    void ReplaceDailyPickItem(std::int32_t barterItemId) override;
    void UpdateBarter() override;
    void UpdateAllianceMember() override { HudScene::UpdateAllianceMember(); }
    void LeaveAlliance(std::int32_t allianceID) override { HudScene::LeaveAlliance(allianceID); }
    void CheckJailCollector() override;
    void AttachItemCraft() override;
    void OnCompleteItemCraft(void* sender, EventArgs<>& e) override {
        HudScene::OnCompleteItemCraft(sender, e);
    }
    void EndExpeditionDungeon() override {}
    void MoveToWorldWithCoordinate(Model::World::Coordinate focusTileCoordinate) override;
    void UpdateAllianceResearch(std::int32_t researchFamilyID) override;
    void UpdateDiplomacies(std::int32_t allianceID) override;
    void UpdateUnion() override;
    void UpdatePackage() override;
    void UpdateCityBuff() override;
    void ChangedChatChannel(Model::Chatting::ChatChannelTrait trait) override {
        HudScene::ChangedChatChannel(trait);
    }
    void OnHudSceneFxTrigger(HudSceneFxTrigger trigger) override;

    // ---- collectors ----
    void UpdateCollector(std::int32_t key) override;
    void AttachHeroCollector() override;
    void RefreshEmptyNominationBubble() override;
    void AttachEventHeroBubble() override;
    void AttachTreatmentCollector() override;
    void AttachTrainingCollector(std::int32_t key) override;
    void AttachAuctionCollector() override;
    void AttachWakeupBubble() override;

    // ---- troops, guidance, alliance support, payment, wake-up and construction events ----
    void UpdateTroopReviewDirection() override;
    void InsertTroopReviewDirection(std::int32_t buildingKey, std::int32_t troopID,
                                    std::int32_t troopCount) override;
    void InsertClinicTroopReviewDirection(
        const ReadOnlySortedDictionary<std::int32_t, std::int32_t>& troops) override;
    // A guidance's glide to a building or a slot: the camera frames it in the middle of the part of the
    // screen the HUD leaves free (HudFreeFocus).
    void FocusOnBuilding(std::int32_t buildingKey) override;
    void FocusOnSlot(std::int32_t slotID) override;
    // The ground point the camera's anchor goes to so that `target` shows in the middle of what the HUD
    // leaves of the screen: the screen less its bands, its columns of buttons and its quest tip, each cut
    // off by the side that keeps the most. The point under the screen's middle when there is no HUD.
    Motor::Vector3 HudFreeFocus(Motor::Vector3 target) const;
    // While the ring of `model` is open over it, the ground point the anchor goes to so that the whole ring
    // (its buttons with their captions and price, and its title) shows clear of the HUD and of the
    // screen's edges, else its buttons alone clear of the HUD's buttons and bands (the quest tip steps
    // aside for them), nearest to where it stands with the model in the screen's middle; none without such
    // a ring, or when the HUD leaves it no such place.
    std::optional<Motor::Vector3> RingFreeFocus(Client::Scenes::Model* model) const;
    void UpdateAllianceSupportList() override;
    // The embassy's help-all bubble while the player can answer a help request of the alliance.
    void UpdateEmpassyCollect() override;
    void OnClickEmbassyCollect();
    void ReceiveGift(std::int32_t key) override;
    void UpdateGift() override;
    // An open cash shop lays its offers out again after a purchase.
    void UpdatePopup() override;
    // The HUD scene's alert refresh, then the city HUD's alert mark and the clinic's effect.
    void UpdateAlert() override;
    void CompletedWakeup() override;
    void Complete(std::int32_t buildingKey, bool isCastle) override;
    void QueueStart(std::int32_t buildingKey) override;
    void QueueCancel(std::int32_t buildingKey) override;
    void QueueComplete(std::int32_t buildingKey) override;
    void QueueFinish(std::int32_t buildingKey) override;

    // ---- ICityQueueSite ----
    IQueueHookBuilding* FindBuilding(int32_t buildingKey) override;
    Client::Scenes::Model* FindBuildingSlot(int32_t buildingKey) override;
    int32_t FindBuildingKey(CityBuildingKind kind) override;
    void CompleteQueue(int32_t buildingKey) override;
    void UpdateLevelTag() override;
    bool ContextMenuShows(int32_t buildingKey) override;
    void HideContextMenu() override;
    // The next forest patch that can open offers its bubble.
    void UpdateCityForest() override;
    // The castle's level-up show is queued.
    void LevelUpCastle() override;
    // The wake-up building parades the woken troops, respawns its figure and starts its next wake-up.
    void CompleteWakeupBuilding(int32_t troopID) override;
    // The training screen open on that building offers the collection as its take button.
    void OfferTrainingCollection(int32_t buildingKey, const std::function<void()>& collect) override;
    void MarkCureComplete() override;
    void PlayWakeupAnimation() override;
    // The gold flies from the model as a reward, and the HUD's gold display follows.
    void FlyGold(Client::Scenes::Model* from, int32_t gold) override;
    void ReloadClinicEffect() override;
    bool HasCureCompleteTroops() override;
    // The wounded bubble opens the clinic on the city's clinic.
    void OpenClinic() override;
    // The empty-seat bubble opens the nomination on the hero hall.
    void OpenNomination() override;
    // The jail's bubbles (new captives, an extractable gem) open the jail list.
    void OpenJail() override;
    void OpenGatherReport() override;
    void OpenMainQuest() override;
    void OpenDailyQuest() override;
    void OpenAllianceGift() override;
    void NotifyCastleCompleted() override;
    // The event hero's summon ended: the soulstone's bubble and slot go once its dying animation has
    // played; `complete` runs first.
    void DestroySoulstone(int32_t buildingKey, const std::function<void()>& complete) override;

    // The first-time tutorial ended on the server: its gathering report, the tip and resources again, its
    // reward's jobs, and the idle hint due at once.
    void CompleteTutorial();
    // A touch started or ended: the idle hint waits its full time again.
    void NoteInput();
    // The scene's guidance processor (null without the tutorial's).
    HudScreens::IGuidanceProcessor* GuidanceProcessor();

    // The castle's skin function: the skin screen, installed on the tapped castle and opened.
    void OnCastleSkin(Client::Scenes::Model* model);

    // ---- the event hero at the soulstone ----
    static constexpr int32_t SoulstoneStartDialogue = 5502019;
    static constexpr int32_t SoulstoneQueueDialogue = 5502021;
    static constexpr int32_t WakeupQueueDialogue = 5502022;
    // A tap on the soulstone: its dialogue, then the summon, unless a summon runs or the hero is owned.
    void OnSoulstone(Client::Scenes::Model* model);
    // The summon starts when none was started yet (after the tutorial's first craft).
    void OnCheckSummonEventQueue() override;

    // ---- building functions: taps, the function table, boosts and the screens opened from the city ----
    using FunctionAction = std::function<void(Client::Scenes::Model*)>;
    // The boost items of the farm, sawmill, iron mine and mana mine.
    static constexpr int32_t FarmBoostItem = 1620603;
    static constexpr int32_t SawmillBoostItem = 1620703;
    static constexpr int32_t IronMineBoostItem = 1620803;
    static constexpr int32_t ManaMineBoostItem = 1620903;
    // The highest building family that shows a production boost.
    static constexpr int32_t BoostFamilyLimit = 1120499;
    static constexpr int32_t EventHeroFamilyID = 1401007;
    static constexpr float TapTraceDistance = 45.0f;
    static constexpr float ShortcutTraceDistance = 1.0f;
    static constexpr float FocusLerpRate = 0.1f;

    // The clinic screen on the clinic: its instant cure plays the clinic's completion effect, and its close
    // offers the wounded bubble again while wounded troops remain.
    void OnClinic(Client::Scenes::Model* model);
    // The handler of a function type the city handles; empty for any other type.
    FunctionAction FunctionHandler(Skarvo::Model::FunctionType type);
    // The touch camera's tap on a 3D object: the building on it (or on its parent), found or not. The
    // camera hands over what the city draws under the finger (DrawnAt) before what its boxes meet.
    void OnClick3DObject(Motor::GameObject* touched);
    // The building or empty slot drawn on top at the screen point: of the pictures under the slots'
    // models (a look, a scaffold, a lock) drawn opaque there, the one the camera draws last. The camera
    // looks down at the city, so a building's upright picture reaches above its box, and its box over the
    // pictures behind it where its own picture is see-through. Null where none is drawn.
    BuildingModel* DrawnAt(Motor::Vector3 point);
    // The handled functions of a context row in its slot order (the others are left out).
    std::vector<std::pair<Skarvo::Model::FunctionType, FunctionAction>> FunctionTableOf(int32_t contextID);
    // One function runs at once; two to six open the ring with that many buttons; none (or more than a
    // ring holds) plays the miss effect. False when nothing was offered.
    bool OfferFunctions(BuildingModel* selected,
                        const std::vector<std::pair<Skarvo::Model::FunctionType, FunctionAction>>& table);
    // A tap on a building or an empty slot (null: a miss).
    void OnClickBuildingModel(BuildingModel* selectedModel);
    void OnClickEmptyFloor();
    void SetAllBuildingClickSound(BuildingModel* selectedModel);
    void OpenBuildingConstruction(EmptyBuildingModel* model,
                                  std::shared_ptr<const Skarvo::Model::Building> building);
    // Leads the player from a screen to a building (an empty slot opens its construction on `building`).
    void OnShortcutFocusMove(Client::Scenes::Model* targetModel,
                             std::shared_ptr<const Skarvo::Model::Building> building);
    // Closes every building screen opened from the city, highest canvas first.
    void ClosePopupMenu();
    const std::vector<Motor::Ref<PopupMenuBase>>& OpenedPopupMenus() const { return openedPopupMenue; }
    // Uses (or, without one held, offers to buy and use) one boost item on a production building.
    void BoostResource(int32_t itemID, Client::Scenes::Model* targetModel);
    void OpenCashShopPopup();
    // The upgrade screen of the building, or BuildingLevelMax at its highest level.
    void OnBuildingUpgrade(BuildingModel* building);
    // The city's screen of `popupType`, installed on the building when it is a building screen (and then
    // entered in the opened screens unless `track` is false), else opened; null (logged) without a screen.
    Motor::Component* OpenCityScreen(std::string_view popupType, Client::Scenes::Model* model,
                                     bool track = true);
    // The building screens, made on first use and wired to the flows below.
    UIBuildingConstruct* ConstructScreen();
    UIBuildingUpgrade* UpgradeScreen();
    UIBuildingInfo* InfoScreen();
    UIBuildingSkin* SkinScreen();
    // The academy's main screen, research tree and research upgrade popup wired together (once each).
    void WireAcademyScreens();

    // ---- construction, upgrade, cancel and demolition ----
    void OnStartConstruction(int32_t slotID, int32_t familyID);
    void OnInstantConstruction(int32_t slotID, int32_t familyID);
    void OnConfirmIntantConstruction(SlotModel* slot);
    void OnFinishConstruction(SlotModel* slot);
    void OnUpgradeBuilding(BuildingModel* building);
    // True when the castle's upgrade ends the beginner shield: the question was asked and `callback` runs
    // on its OK.
    bool CheckBeginnerShield(BuildingModel* building, std::function<void(BuildingModel*)> callback);
    void StartUpgrade(BuildingModel* building);
    void OnInstantUpgrade(BuildingModel* building);
    void StartInstanceUpgrade(BuildingModel* building);
    void OnCancelConstruction(Client::Scenes::Model* model);
    void OnDemolition(Client::Scenes::Model* model);
    void OnClickDemolitionConfirm(BuildingModel* building);
    void OnFinishDemolition(SlotModel* slot);
    // The tap on a production building's gather bubble collects every production building showing one.
    void CollectAllResource(SlotModel* tapped);
    // A production building's stock collected (nothing for an empty one), flown to the HUD's bar.
    void OnCollect(Client::Scenes::Model* model);

    // ---- speed-up and free finish ----
    void OnSpeedUpCash(int32_t buildingKey);
    void OnSpeedUpCash(Client::Scenes::Model* model);
    void OnSpeedupItem(Client::Scenes::Model* model);
    // How many of `amount` items of `itemSeconds` each are more than `remain` seconds need (0 when they all
    // count, or for an item of no seconds).
    static int32_t SurplusSpeedUpItems(int32_t remain, int32_t itemSeconds, int32_t amount);
    void OnValidationCheckSpeedUpItemUse(int32_t buildingKey, UIShortenPopup* popup);
    void OnSpeedUpItemUse(int32_t buildingKey, UIShortenPopup* popup);
    void ShowFreeConstuction(std::shared_ptr<Skarvo::Model::CityQueue> queue);
    // The alliance help bubble over a job whose kind allows help: in an alliance, for a job started inside
    // it, without an open request of the player for it, and for a construction only while it outlasts the
    // free construction time. Its tap asks the alliance for help.
    void AttachHelpCollector(Client::Scenes::Model* model,
                             const std::shared_ptr<CityQueueProcessor>& processor);
    void OnClickFreeConstruction(int32_t buildingKey);
    void CityHud_ConstructionQueueClick(void* sender, std::shared_ptr<Skarvo::Model::CityQueue> queue);

    // ---- gauges and name tags ----
    void ShowBuildingGage(SlotModel* slot, const std::string& description);
    UICanvasBuildingGauge* BuildingGaugeCanvas() const { return buildingGaugeCanvas.Get(); }
    NameTagSystem* NameTags() const { return nameTags.get(); }

    // ---- shortcuts ----
    void OnClickTip(void* sender, std::shared_ptr<QuestTipFactor> quest);
    void OnNavigateFromMarchAlert(Model::World::Coordinate coordinate) override;
    void OnClickedThroneAlarm(void* sender, EventArgs<Model::World::ThroneStateTrait>& e) override;
    void OnClickChatting();
    void OnClickBuyItem(int32_t itemID, int32_t count);
    void OnClickItemUse(int32_t itemID, int32_t count);

    // ---- the city's life: lord, parade, happenings, dialogues, effects, shows, forests and light ----
    // The scene's living props, the lord and the parade, found while the effects are set up.
    CitySceneResources* SceneResources() const { return sceneResources.Get(); }
    CityLord* Lord() const { return cityLord.Get(); }
    TroopReviewDirection* Parade() const { return parade.Get(); }
    UIHappening* Happenings() const { return happening.get(); }
    CityForests* Forests() const { return forests.get(); }
    CityEnvironmemtLight* EnvironmentLight() const { return light.get(); }
    // The speech bubble once made (none before the first bubble).
    UIRandomDialogue* RandomDialogue() const;
    // The speech bubble, made on first use and then wired to the scene's camera and dialogue loop.
    UIRandomDialogue* DialogueBubble();
    // The lord, the random dialogues, the health and guard effects, the level-up shows and the banishment
    // notice; the last step of the start.
    void SetupSpecialEffects();
    // The lord's health and guard effects (city/happenings/CitySpecialEffectSystem.h), made by the set-up.
    class CitySpecialEffectSystem;
    CitySpecialEffectSystem* SpecialEffectSystem() const { return specialEffectSystem.get(); }
    // Queues the lord's level-up show when a reward is due, else the castle's when its shown level lags.
    void QueueLevelUpShows();
    // A player moved off the map while away is told so once, and the server that it was shown.
    void ShowBanishedNotice();
    // The happenings' canvas and places, the parade, the forests over the locked production slots and the
    // day light.
    void SetupCityLife();
    Motor::Routine PlayCastleLevelUp();
    void StopCastleLevelUp();
    void StartRandomDialogue();
    Motor::Routine RandomDialogProcess();
    Motor::Routine SoulstoneStarter(Motor::Ref<Client::Scenes::Model> soulstone);
    void StartSummonEventHero(Client::Scenes::Model* soulstone);
    // A tap on a forest patch (true when the touched object belongs to one).
    bool OnClickForest(Motor::GameObject* touched);
    // The tutorial's lesson for a building the castle level unlocked; true when one starts (installed by
    // the tutorial; none: no lesson).
    static std::function<bool(int32_t buildingID)>& StartUnlockCityBuildingTutorial();
    // The lord model the player chose (1-based; installed by the lord screens; none: the first).
    static std::function<int32_t()>& LordModelPreference();

private:
    void SetLordTrigger(int32_t state);
    std::unique_ptr<CitySpecialEffectSystem> specialEffectSystem;
    // The banner from the city's screens, made on first use.
    UICastleLevelUpPopup* CastleLevelUpBanner();
    void OfferForestBubble(CityForestModel* patch);
    Motor::Ref<CitySceneResources> sceneResources;
    Motor::Ref<CityLord> cityLord;
    Motor::Ref<TroopReviewDirection> parade;
    std::unique_ptr<UIHappening> happening;
    std::unique_ptr<CityForests> forests;
    std::unique_ptr<CityEnvironmemtLight> light;
    Motor::Ref<MonoObject> castleLevelUpEffect;
    Motor::Ref<Client::Scenes::Model> forestBubbleTarget;
    DateTime lastHappeningPoll = DateTime::MinValue;
    Subscription soulstoneDestroyed;
    bool soulstoneStarting = false;
    // Set while a harvest-all walks the production buildings: their select sounds play once.
    bool resourceAllsound = false;

    static void LogLoadingTime();
    Motor::Component* MakePopup(const ScreenDeclaration& screen);
    // The controllers' hooks the city answers while it is the scene: the hero hall's gold speed-up and the
    // finished city move; cleared again on the way out.
    void InstallControllerHooks(bool install);
    BuildingModel* BuildingByKey(int32_t buildingKey);

    Motor::Ref<UICityHUD> cityHUD;
    std::vector<Motor::Ref<UICityBuildingModelContextMenu>> uiContextMenu;
    Motor::Ref<SlotModels> slotModels;
    std::unique_ptr<CityQueueHooks> hooks;
    std::unique_ptr<HudSceneFx> sceneFx;
    std::unique_ptr<CityCollectors> collectors;
    // The quest screens' completions, which move the HUD's quest tip on.
    Subscription completeQuestSubscription;
    // One adapter per building the hooks asked for, by building key.
    class HookBuilding;
    std::map<int32_t, std::unique_ptr<HookBuilding>> hookBuildings;
    DateTime lastUpdateTime = DateTime::MinValue;
    std::vector<std::pair<std::string_view, std::shared_ptr<LazyPopup>>> popupsByType;
    std::vector<Motor::Ref<PopupMenuBase>> openedPopupMenue;
    std::vector<Motor::Component*> wiredScreens;
    Motor::Ref<UICanvasBuildingGauge> buildingGaugeCanvas;
    std::unique_ptr<NameTagSystem> nameTags;
    // The finish action each slot holds for its running construction or demolition.
    std::map<SlotModel*, std::shared_ptr<int32_t>> finishKeys;
    // The slot's running construction or demolition ends in `finish` while the scene lives; DropFinish lets
    // that action go once the job has ended.
    void WatchFinish(SlotModel* slot, void (CityScene::*finish)(SlotModel*));
    void DropFinish(SlotModel* slot);
    // Toasts through the controllers' presenter (empty texts and 0 where not given).
    void Toast(Skarvo::Model::ToastTrait trait, const std::string& target = {}, int32_t number = 0) const;
    // The camera glides to a tapped model (PickModel at that trace distance); while the model's ring is open
    // the glide comes to rest where the HUD leaves the ring free (RingFreeFocus).
    void FocusCamera(Client::Scenes::Model* model, float distance);
    void RebuildSlot(SlotModel* slot, int32_t fx);
    void ShowCollectible(BuildingModel* model);
    // The tree of life's competition bubble, once at the start: the running regular competition's icon,
    // whose tap opens the event screen.
    void CheckEventBubble();
    void BoostDisplay(Client::Scenes::Model* target);
    void FinishFree(SlotModel* slot);
    bool IsWired(Motor::Component* screen);
};

} // namespace Tarnwick::Skarvo::Client
