/*
 * Runs the city: it loads the 3D scene and the HUD, connects the camera, buildings, bubbles,
 * gauges and screens, and answers the game's events for them. StartSequence sets the order, with
 * the camera before the HUD, the HUD before the collectors, and the slots after the city asset
 * they are found in; the loading screen covers it until the end. Queue events pass through the
 * hooks, which reach back into the scene for buildings and effects. Much of the rest is screen
 * geometry that keeps the quest tip, rings, bubbles and buildings from covering one another. The
 * ways out leave values on the scene bridge and then change to the world map.
 */
#include "city/scene/CityScene.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/AssetAssist.h"
#include "app/assets/FixedObjectLoader.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "app/scenes/UILayer.h"
#include "app/sound/SoundManager.h"
#include "city/actors/CityLord.h"
#include "city/actors/ProductionBuildingModel.h"
#include "city/actors/TroopReview.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CityEnvironmentLight.h"
#include "city/happenings/CityForest.h"
#include "city/happenings/CityHappenings.h"
#include "city/happenings/CitySpecialEffectSystem.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/interaction/UIBuildingGauge.h"
#include "city/queues/CityCollectors.h"
#include "city/queues/CityQueueHooks.h"
#include "city/queues/CityQueueManager.h"
#include "city/scene/CitySceneResources.h"
#include "city/scene/NameTagSystem.h"
#include "city/scene/NotificationHasWonder.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingSkin.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/UICityHUD.h"
#include "city/screens/UICityInformationPopup.h"
#include "city/screens/common/UIResourcePopup.h"
#include "city/screens/common/UIVaultPopup.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/troops/UITrainPopup.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopPodium.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/AttendanceController.h"
#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "controllers/MiniGameChipsEvent.h"
#include "controllers/PaymentController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/scene/DeviceShakeDetector.h"
#include "core/scene/SimpleEventManager.h"
#include "data/AllianceBuilding.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/BuildingTrait.h"
#include "data/FunctionType.h"
#include "data/Guidance.h"
#include "data/Item.h"
#include "data/Quest.h"
#include "data/Reward.h"
#include "data/client/DataManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/CityOnboarding.h"
#include "hud/DeveloperPanel.h"
#include "hud/ForgeSite.h"
#include "hud/GuidanceTracker.h"
#include "hud/HeroHall.h"
#include "hud/HudScreenFactories.h"
#include "hud/MarketScreens.h"
#include "hud/SceneScreens.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPaymentComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserWorldComponent.h"
#include "platform/LumoManager.h"
#include "ui/controls/Button.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// What each button of an open ring covers (its face, caption and timer); none while no ring shows.
std::vector<Motor::Rect> RingAreas(const UICityBuildingModelContextMenu* ring) {
    // Each enabled button gives one rectangle, the union of its visible graphics. With a face
    // spanning x 0 to 40 and a caption spanning x -10 to 50, the button counts as -10 to 50, so
    // what keeps clear of the ring also keeps clear of its captions.
    std::vector<Motor::Rect> areas;
    if (ring == nullptr || !ring->IsShow || !ring->gameObject()->activeInHierarchy()) return areas;
    for (Motor::Button* button : ring->GetComponentsInChildren<Motor::Button>()) {
        if (!button->isActiveAndEnabled()) continue;
        bool drawn = false;
        Motor::Rect area;
        for (Motor::Graphic* graphic : button->GetComponentsInChildren<Motor::Graphic>()) {
            if (!graphic->isActiveAndEnabled() || graphic->rectTransform() == nullptr) continue;
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
            // An empty graphic would still stretch the union to wherever its point lies, so it is
            // left out.
            if (r.width <= 0.0f || r.height <= 0.0f) continue;
            area = drawn ? Motor::Rect::MinMaxRect(
                               std::min(area.xMin(), r.xMin()), std::min(area.yMin(), r.yMin()),
                               std::max(area.xMax(), r.xMax()), std::max(area.yMax(), r.yMax()))
                         : r;
            drawn = true;
        }
        // A button without a visible graphic adds nothing; pushing its default rectangle would
        // block a spot where nothing is drawn.
        if (drawn) areas.push_back(area);
    }
    return areas;
}

// Where the title of an open ring shows (the building's name over its buttons); none without one.
std::optional<Motor::Rect> RingTitleArea(const UICityBuildingModelContextMenu* ring) {
    if (ring == nullptr || !ring->IsShow || !ring->gameObject()->activeInHierarchy()) return std::nullopt;
    Motor::RectTransform* root = ring->Parent.Get();
    // The title is found by its path in the ring's prefab. A ring without that object, or with
    // another kind of transform there, simply has no title area.
    auto* title =
        root != nullptr ? dynamic_cast<Motor::RectTransform*>(root->Find("Group_Function/Title")) : nullptr;
    if (title == nullptr || !title->gameObject()->activeInHierarchy()) return std::nullopt;
    return Motor::RectTransformUtility::WorldRect(*title);
}

// What a building's standing images draw, in the HUD's place on the screen (its ground pad lies under the
// citizens: only what stands is its picture); none when nothing of it is drawn.
std::optional<Motor::Rect> PictureArea(const BuildingModel& model, const Motor::Camera& lens,
                                       const Motor::Rect& screen, bool standing = true) {
    // The sprites' boxes are joined in camera pixels and converted once at the end. With
    // `standing` false the ground images count too, which FrameStartView uses for empty slots,
    // whose pad is what a player taps.
    std::optional<Motor::Rect> drawn;
    for (const Motor::SpriteRenderer* image : model.GetComponentsInChildren<Motor::SpriteRenderer>()) {
        if ((standing && image->facing != Motor::SpriteRenderer::Facing::Standing) || !image->DrawnBy(lens))
            continue;
        const std::optional<Motor::Rect> box = image->ScreenBox(lens);
        if (!box) continue;
        drawn = drawn ? Motor::Rect::MinMaxRect(
                            std::min(drawn->xMin(), box->xMin()), std::min(drawn->yMin(), box->yMin()),
                            std::max(drawn->xMax(), box->xMax()), std::max(drawn->yMax(), box->yMax()))
                      : *box;
    }
    if (!drawn || drawn->width <= 0.0f || drawn->height <= 0.0f) return std::nullopt;
    // From the camera's pixels to the HUD's place on the screen.
    const Motor::Vector3 low = lens.ScreenToViewportPoint({drawn->xMin(), drawn->yMin(), 0.0f});
    // Viewport coordinates run from 0 to 1 across the camera's view, so they scale directly to the
    // HUD rectangle. With the HUD at x -540 and 1080 wide, a viewport x of 0.25 lands at -540 +
    // 270 = -270.
    const Motor::Vector3 high = lens.ScreenToViewportPoint({drawn->xMax(), drawn->yMax(), 0.0f});
    return Motor::Rect::MinMaxRect(screen.x + low.x * screen.width, screen.y + low.y * screen.height,
                                   screen.x + high.x * screen.width, screen.y + high.y * screen.height);
}

// An open ring's buttons and its title.
std::vector<Motor::Rect> RingAndTitleAreas(const UICityBuildingModelContextMenu* ring) {
    std::vector<Motor::Rect> areas = RingAreas(ring);
    if (const auto title = RingTitleArea(ring)) areas.push_back(*title);
    return areas;
}

// The family of the alliance gift building, the one single building the city finds by family.
constexpr std::int32_t GiftBuildingFamilyID = 1102200;

Motor::Transform* LayerTransform(UILayer* layer) {
    return layer != nullptr ? layer->transform() : nullptr;
}

// The city's screens in the order they are defined. What each is wired to once made belongs to the
// building functions that open it.
constexpr CityScene::PopupEntry kPopups[CityScene::PopupCount] = {
    {&UIBuildingInfo::Screen, &CityScene::BuildingInfo},
    {&UIBuildingConstruct::Screen, &CityScene::BuildingConstruct},
    {&UIBuildingUpgrade::Screen, &CityScene::BuildingUpgrade},
    {&UICityInformationPopup::Screen, &CityScene::CityInformationPopup},
    {&SceneScreens::LordHealthPopup, &CityScene::LordHealthPopup},
    {&AcademyPopupMenu::Screen, &CityScene::AcademyPopup},
    {&AcademySkillTreePopupMenu::Screen, &CityScene::AcademySkillTreePopup},
    {&UIPopupAcademyUpgrade::Screen, nullptr},
    {&SceneScreens::UIBlacksmithPopup, &CityScene::BlackSmithPopup},
    {&SceneScreens::HeroPopupMenu, &CityScene::HeroPopup},
    {&SceneScreens::HeroDetailMenu, nullptr},
    {&SceneScreens::HeroNominationPopup, &CityScene::HeroNominationPopup},
    {&SceneScreens::JailPopup, &CityScene::JailPopup},
    {&UITrainPopup::Screen, &CityScene::TrainPopup},
    {&SceneScreens::UIBarter, &CityScene::BarterPopup},
    {&UIVaultPopup::Screen, &CityScene::VaultPopup},
    {&SceneScreens::UICashMembershipPopup, &CityScene::MembershipPopup},
    {&SceneScreens::UIMiniGamePopup, &CityScene::MiniGame},
    {&SceneScreens::UIAuction, &CityScene::AuctionPopup},
    {&UICastleLevelUpPopup::Screen, &CityScene::CastleLevelUpPopup},
    {&SceneScreens::AttendancePopup, &CityScene::Attendance},
    {&UITroopPodium::Screen, &CityScene::TroopPodium},
    {&SceneScreens::HeroEquipGemPopup, nullptr},
    {&UITroopClinic::Screen, &CityScene::TroopClinic},
    {&SceneScreens::EventPopup, &CityScene::EventPopup},
    {&UIRandomDialogue::Screen, &CityScene::RandomDialog},
    {&UIBuildingSkin::Screen, &CityScene::BuildingSkin},
    // One embassy per city: the HUD's slot of it is the city's screen.
    {&SceneScreens::UIEmbassyPopupmenu, &CityScene::EmbassyPopupmenu},
};

} // namespace

// Returning a reference to the array keeps its length in the type, so callers can loop over it
// without a separate count.
const CityScene::PopupEntry (&CityScene::Popups())[CityScene::PopupCount] {
    return kPopups;
}

// A building as the queue hooks see it: its design row's queue progress effect and its effect switch.
class CityScene::HookBuilding : public IQueueHookBuilding {
public:
    // The building is held through a reference that is asked again on each use. Once the model is
    // gone the adapter reports no progress effect and ignores effect changes, so a hook that still
    // holds it does no harm to a destroyed object.
    explicit HookBuilding(BuildingModel* model) : model(model) {}
    BuildingModel* Model() const { return model.Get(); }
    bool HasQueueProgressEffect() const override {
        BuildingModel* live = model.Get();
        auto row = live != nullptr ? live->Building() : nullptr;
        return row && !row->QueueProgressEffect().empty();
    }
    void SetQueueEffect(QueueEffect effect) override {
        // The effect crosses over by its number, so the values of QueueEffect must stay equal to
        // those of BuildingModel::FxTypes; QueueStart, for one, travels as 2. Renumbering either
        // enumeration alone would show the wrong effect without a compile error.
        if (BuildingModel* live = model.Get())
            live->ChangeEffect(static_cast<BuildingModel::FxTypes>(static_cast<std::int32_t>(effect)));
    }

private:
    Motor::Ref<BuildingModel> model;
};

CityScene::CityScene() = default;
CityScene::~CityScene() = default;

// ---- lifecycle ----

void CityScene::Awake() {
    HudScene::Awake();
    // Held until the start has finished (released at its end).
    if (auto& show = SceneServices::Current().RequestShowLoading) show();
}

void CityScene::LogLoadingTime() {
    char seconds[32];
    // Three decimals give milliseconds: 12.3456 seconds is logged as 12.346. The value counts from
    // the application's start, not from the start of this scene, so two log lines must be
    // subtracted to time a step.
    std::snprintf(seconds, sizeof seconds, "%.3f", Motor::Time::realtimeSinceStartupAsDouble());
    LogAssist::Info(std::string("Loading Time Check == ") + seconds + "(City)");
}

// ---- the city's screens ----

void CityScene::InitializeLazy() {
    HudScene::InitializeLazy();
    // The list is filled anew, so running this twice leaves no duplicate holders for CityPopupOf
    // to find.
    popupsByType.clear();
    for (const PopupEntry& entry : kPopups) {
        const ScreenDeclaration& screen = *entry.screen;
        // Nothing is created here: the factory runs when a holder is first asked for its screen.
        // Capturing the declaration by reference is sound because the table points at objects with
        // static storage, which outlive the scene.
        std::function<Motor::Component*()> factory = [this, &screen]() { return MakePopup(screen); };
        // A screen marked inTable is also registered under its type by DefineLazyPopup; the others
        // get a holder that is known only to this scene, through its field and popupsByType.
        std::shared_ptr<LazyPopup> holder = screen.inTable
                                                ? DefineLazyPopup(screen.popupType, std::move(factory))
                                                : std::make_shared<LazyPopup>(std::move(factory));
        // Some entries have no field of their own. They can still be reached by type through the
        // list below.
        if (entry.field != nullptr) this->*entry.field = holder;
        popupsByType.emplace_back(screen.popupType, holder);
    }
}

Motor::Component* CityScene::MakePopup(const ScreenDeclaration& screen) {
    // The layer is looked up when the screen is made and not when it is defined, so it need not
    // exist yet during InitializeLazy.
    Motor::Transform* parent = LayerTransform(screen.mainLayer ? MainLayer() : PopupLayer());
    Motor::Component* made = HudScreenFactories::Current().Create(
        HudScreenLoad{screen.popupType, screen.path, parent, screen.kind, this});
    // The creation may fail and give null, which is passed on to the holder; callers therefore
    // have to test the screen they receive.
    if (made != nullptr && screen.deactivate) made->gameObject()->SetActive(false);
    return made;
}

std::shared_ptr<LazyPopup> CityScene::CityPopupOf(std::string_view popupType) const {
    // A linear search in definition order that returns the first match. The comparison is by the
    // text of the type name, and an unknown name gives null.
    for (const auto& [type, holder] : popupsByType)
        if (popupType == type) return holder;
    return nullptr;
}

SlotModels* CityScene::Slots() {
    // The slots are found once and then remembered. While the city asset is not loaded the method
    // returns null and tries again on the next call, so callers treat null as "not yet" and carry
    // on without the buildings.
    if (SlotModels* live = slotModels.Get()) return live;
    // The buildings file their jobs with the queue manager: it exists while a game runs.
    if (Controller::RunningGame() != nullptr) CityQueueManager::Instance();
    Motor::Scene city = Motor::SceneManager::GetSceneByName(SceneAssetName);
    if (!city.IsValid()) return nullptr;
    for (Motor::GameObject* root : city.GetRootGameObjects())
        if (SlotModels* found = SlotModels::AttachTo(root->transform())) {
            // The reference is stored before SetSummaryAction runs, because that call re-attaches
            // running jobs. A nested call of Slots then finds the stored slots instead of
            // searching the scene and attaching a second time.
            slotModels = found;
            // The summaries go to the building gauges; handing them over also re-attaches every
            // building's running job.
            Motor::Ref<CityScene> self(this);
            // Both callbacks go through a reference to the scene, since the slots belong to the
            // loaded 3D scene and may call after this object has gone. Showing goes through the
            // scene; hiding goes straight to the gauge canvas, if there is one.
            found->SetSummaryAction(
                [self](SlotModel* slot, const std::string& description) {
                    if (CityScene* scene = self.Get()) scene->ShowBuildingGage(slot, description);
                },
                [self](SlotModel* slot) {
                    CityScene* scene = self.Get();
                    if (UICanvasBuildingGauge* gauges =
                            scene != nullptr ? scene->BuildingGaugeCanvas() : nullptr)
                        gauges->Hide(slot);
                });
            return found;
        }
    return nullptr;
}

class BubbleIndicator* CityScene::Bubbles() const {
    // The word `class` is needed because the base scene has a function of the same name, which
    // would otherwise hide the type. The result is null while the bubble canvas does not exist or
    // is of another kind.
    return dynamic_cast<class BubbleIndicator*>(HudScene::BubbleIndicator());
}

// A coroutine: each co_await hands control back to the engine, so frames, and with them
// LateUpdate, may run between the steps while later members are still unset. That is why the other
// methods test the HUD, the collectors and the name tags before using them.
Motor::Routine CityScene::StartSequence() {
    // Step 0: the localisation and the 3D city.
    LogLoadingTime();
    if (DataManager::Verify()) DataManager::Instance()->LoadLocalization();
    // Slots looks the loaded scene up by this same name and finds nothing before this has
    // finished.
    co_await LoadSceneAssetAsync(SceneAssetName, true);

    // Step 1: the camera, then the HUD scene's start (the HUD, the bubble canvas and the collectors).
    LoadCamera();
    // The camera must already be stored here: OnLoadHUD derives the building gauges' scale from
    // it, and without a camera that step is skipped.
    co_await HudScene::StartSequence();

    // Step 2: the idle hint's element, the slots with their buildings, the start's bubbles, the HUD's
    // badges.
    if (HudScreens::IGuidanceProcessor* guidance = GuidanceProcessor()) {
        UICityHUD* hud = CityHUD();
        Motor::Transform* guide = hud != nullptr ? hud->transform()->Find("Guide") : nullptr;
        // A HUD without the "Guide" object hands over null, which leaves the guidance without a
        // HUD tracker instead of stopping the start.
        guidance->SetHudGuidanceTracker(guide != nullptr ? guide->GetComponent<GuidanceTracker>() : nullptr);
    }
    InstallControllerHooks(true);
    // Called for its effect: the first successful call attaches the slot models and hands them the
    // gauge callbacks, which the steps below depend on. The collectors' icons, for instance, float
    // over slots.
    Slots();
    if (collectors) collectors->LoadCollectIcon();
    // The city's fixed decoration, one object a frame, before its forests are placed.
    if (auto* loader = Motor::Object::FindObjectOfType<FixedObjectLoader>()) co_await loader->LoadPrefabs();
    SetupCityLife();
    LoadAlliance();
    LoadQuest();

    // Step 3: the name tags, the building effects and the alliance help list.
    LogLoadingTime();
    nameTags = NameTagSystem::Creation(*this);
    SetAllBuildingFx();
    UpdateAllianceSupportList();
    SetupSound();

    // Step 4: the checks of the start, the simple events, then the city opens to the controllers' events.
    Model::User* player = CurrentUser();
    // During the tutorial the quest tip stays hidden and the alliance's first reward is not
    // checked. CompleteTutorial does both once the tutorial is over, so the two places have to be
    // changed together.
    if (player != nullptr && !player->General().FinishedTutorial()) {
        if (UICityHUD* hud = CityHUD()) hud->HideTip();
    } else {
        CheckAllianceReceivedInitialReward();
    }
    CheckEventBubble();
    if (Controller::GameController* game = Controller::RunningGame()) {
        game->Attendance().Check();
        // The daily membership rewards, once the city has started.
        if (player != nullptr && player->Payment().HasRewardableMembership(player->Now()))
            game->Payment().RewardMembership();
    }
    SetupSimpleEvents();
    sceneFx = std::make_unique<HudSceneFx>(*this);
    // The introduction and the first-time tutorial, when due, before the loading screen goes.
    if (auto& onboarding = CityOnboarding::Start()) {
        CityOnboarding flow;
        flow.Scene = this;
        flow.Camera = Camera.Get();
        Motor::Ref<CityScene> self(this);
        // The light is looked up at each call and not captured, because the introduction runs over
        // many frames. When the scene or its light is gone the request is dropped.
        flow.SetLight = [self](CityOnboarding::Light time) {
            CityScene* scene = self.Get();
            CityEnvironmemtLight* light = scene != nullptr ? scene->EnvironmentLight() : nullptr;
            if (light == nullptr) return;
            switch (time) {
            case CityOnboarding::Light::Sunset:
                light->PlaySunset();
                break;
            case CityOnboarding::Light::Midnight:
                light->PlayMidnight();
                break;
            case CityOnboarding::Light::Morning:
                light->PlayMorning();
                break;
            case CityOnboarding::Light::Clock:
                light->PlaySyncLignt();
                break;
            case CityOnboarding::Light::Stop:
                light->Stop();
                break;
            }
        };
        // The start waits here until the introduction and tutorial have ended. Until then
        // ReadyToHandler is false, so a finished city move reported by the presenter is not acted
        // on.
        co_await onboarding(std::move(flow));
    }
    // This has to come after the HUD, the tip and the buildings are in place, since it measures
    // where they are drawn. Running it before the loading screen is asked to go keeps the jump of
    // the camera out of sight.
    FrameStartView();
    if (auto& hide = SceneServices::Current().RequestHideLoading) hide();
    // From here on the hook set in InstallControllerHooks may leave the city for the world map.
    // Setting this earlier would let such an event change scenes in the middle of the start.
    ReadyToHandler = true;
    LogAssist::Info("City: ready");
    if (SceneManager::Verify()) {
        // A guidance that began in another scene leaves its goal, quest and step on the bridge,
        // and it is taken up here. This is the receiving side of what OnClickMoveToWorld does in
        // the other direction; without a stored step nothing starts.
        BridgeValue step = SceneManager::Instance()->Bridge.Return(BridgeTrait::GuidanceStep);
        if (const GuidanceGoal* goal = step.Get<GuidanceGoal>())
            if (HudScreens::IGuidanceProcessor* processor = GuidanceProcessor())
                processor->StartGuidance(this, goal->Goal, goal->QuestKey, goal->Step);
    }
    // The idle hint counts from the end of the start.
    if (HudScreens::IGuidanceProcessor* processor = GuidanceProcessor()) processor->UpdateLastInputTime();
    if (LumoManager* lumo = LumoManager::Instance()) lumo->ShowStartBanner();
    SetupSpecialEffects();
    UpdatedVIP();
    // The developer panel's city pages (nothing without the panel).
    DeveloperPanel::Add(DeveloperPage::Building);
    DeveloperPanel::Add(DeveloperPage::Item);
    DeveloperPanel::Add(DeveloperPage::Alliance);
}

HudScreens::IGuidanceProcessor* CityScene::GuidanceProcessor() {
    // The base scene knows the guidance under a wider type. Callers get null when there is none or
    // when it does not offer this interface, and they treat guidance as optional.
    return dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance());
}

void CityScene::NoteInput() {
    if (HudScreens::IGuidanceProcessor* guidance = GuidanceProcessor()) guidance->UpdateLastInputTime();
}

void CityScene::CompleteTutorial() {
    Model::User* user = CurrentUser();
    // The gather report goes into the user's model before its icon is attached, so that the icon
    // has a report to stand for.
    if (user != nullptr) user->World().AddTutorialGatherReport();
    if (collectors) collectors->AttachGatherReportIcon();
    // UpdateTip does nothing until the user's model counts the tutorial as finished, so the flag
    // must already be set when this method is called.
    UpdateTip();
    if (UIBaseHUD* hud = HUD()) hud->UpdateResource();
    CheckAllianceReceivedInitialReward();
    // The tutorial's reward: the first equipment's craft on the forge, and the wake-up building's queue.
    if (SlotModels* slots = Slots()) {
        // A building that is missing, or a queue manager that is not running, skips its part only;
        // the forge and the wake-up building do not depend on each other.
        if (auto* forge = slots->GetBuildingModel<ForgeModel>(-1);
            forge != nullptr && CityQueueManager::Verify())
            CityQueueManager::Instance()->StartCraftFirstEquipment(forge);
        if (auto* wakeup = slots->GetBuildingModel<WakeupModel>(-1)) wakeup->InitializeQueue();
    }
    if (HudScreens::IGuidanceProcessor* guidance = GuidanceProcessor()) guidance->FingerCallNow();
}

void CityScene::LoadCamera() {
    // The camera is found by its object name in the loaded city. When it is missing, Camera is
    // null and no touch callback is installed; the geometry methods below then return their
    // neutral answer.
    Motor::GameObject* object = Motor::GameObject::Find(CameraObjectName);
    TouchCamera* camera = object != nullptr ? object->GetComponent<TouchCamera>() : nullptr;
    Camera = camera;
    if (camera == nullptr) return;
    // The callbacks are stored in objects that may outlive this scene, so they capture a reference
    // they can test and not a bare pointer.
    Motor::Ref<CityScene> self(this);
    // Every touch start and end puts the idle hint off again.
    camera->OnTouchDown = [self] {
        if (CityScene* scene = self.Get()) scene->NoteInput();
    };
    camera->OnTouchUp = [self](Motor::GameObject* touched) {
        CityScene* scene = self.Get();
        if (scene == nullptr) return;
        // The input is noted before the touch is handled, so the idle hint is put off even when
        // the touch hits nothing; a null object is passed on as a null transform.
        scene->NoteInput();
        scene->OnTouchUp(touched != nullptr ? touched->transform() : nullptr);
    };
    camera->OnClick3DModel = [self](Motor::GameObject* touched) {
        if (CityScene* scene = self.Get()) scene->OnClick3DObject(touched);
    };
    camera->OnClickEmptyFloor = [self] {
        if (CityScene* scene = self.Get()) scene->OnClickEmptyFloor();
    };
    // A tap reaches the building drawn under the finger, wherever its boxes stand; on a guidance finger's
    // hand, the building it points at (the hand lies over what stands in front of that building).
    camera->PickDrawn = [self](Motor::Vector3 point) -> Motor::GameObject* {
        CityScene* scene = self.Get();
        if (scene == nullptr) return nullptr;
        // The guidance finger goes first. Asking DrawnAt first would pick whatever building is
        // drawn beneath the hand, and the tutorial's tap could go to the wrong one.
        if (BuildingModel* pointed = scene->FingerTappedBuilding(point)) return pointed->gameObject();
        BuildingModel* drawn = scene->DrawnAt(point);
        return drawn != nullptr ? drawn->gameObject() : nullptr;
    };
    // The application's audio listener follows the city's camera.
    if (auto& attach = SceneServices::Current().AttachAudioListener) attach(camera->transform());
    // A shake of the device collects every production building.
    auto* shake = gameObject()->GetOrAddComponent<DeviceShakeDetector>();
    shake->OnShake = [self] {
        if (CityScene* scene = self.Get()) scene->CollectAllResource(nullptr);
    };
}

UIBaseHUD* CityScene::HUD() const {
    return cityHUD.Get();
}

bool CityScene::OnLoadHUD() {
    // False tells the caller that there is no HUD, either because the UI manager does not run or
    // because the HUD itself could not be loaded.
    if (!UIManager::Verify()) return false;
    UIManager& ui = *UIManager::Instance();
    Motor::Transform* main = LayerTransform(MainLayer());
    uiContextMenu.clear();
    // One ring is loaded for each number of entries from 2 to 6, so the ring for n entries stands
    // at index n - 2: a ring of 4 is uiContextMenu[2]. The list is cleared first, because a second
    // load would otherwise shift that relation.
    for (int32_t entries = 2; entries <= 6; ++entries)
        uiContextMenu.emplace_back(ui.LoadUI<UICityBuildingModelContextMenu>(
            UICityBuildingModelContextMenu::AssetPath(entries), main));
    // Index 1 is the ring with 3 entries. It serves as the current ring until a building chooses
    // one, so that the methods reading BuildingContextMenu have a ring to ask.
    BuildingContextMenu = uiContextMenu[1];
    buildingGaugeCanvas = ui.LoadUI<UICanvasBuildingGauge>(UICanvasBuildingGauge::AssetPath, main);
    if (UICanvasBuildingGauge* gauges = buildingGaugeCanvas.Get()) {
        Motor::Ref<CityScene> self(this);
        // The gauge canvas knows nothing of the camera; it asks the scene to turn a world position
        // into a screen position. With the scene or camera gone it gets the zero vector.
        gauges->SetWorldToScreenPosAction([self](Motor::Vector3 world, Motor::Vector2 resolution) {
            CityScene* scene = self.Get();
            TouchCamera* camera = scene != nullptr ? scene->Camera.Get() : nullptr;
            return camera != nullptr ? camera->GetWorldToScreenPostion(world, resolution) : Motor::Vector3{};
        });
        if (TouchCamera* camera = Camera.Get())
            gauges->SetScaleEquation(camera->GetScaleSimpleEquation(UICanvasBuildingGauge::MinSize,
                                                                    UICanvasBuildingGauge::MaxSize));
    }
    cityHUD = ui.LoadUI<UICityHUD>(UIBaseHUD::AssetPath, main);
    UICityHUD* hud = cityHUD.Get();
    if (hud == nullptr) return false;
    // A building's ring draws over the HUD, so that none of its buttons lies under the quest tip or a HUD
    // button when the building stands near them.
    for (const auto& ring : uiContextMenu)
        if (UICityBuildingModelContextMenu* menu = ring.Get()) menu->SetUpper(hud);
    Motor::Ref<CityScene> self(this);
    hud->ConstructionQueueClick.Add([self](void* sender, EventArgs<std::shared_ptr<Model::CityQueue>>& e) {
        if (CityScene* scene = self.Get()) scene->CityHud_ConstructionQueueClick(sender, e.Value());
    });
    hud->ClickTip.Add([self](void* sender, EventArgs<std::shared_ptr<QuestTipFactor>>& e) {
        if (CityScene* scene = self.Get()) scene->OnClickTip(sender, e.Value());
    });
    hud->UpdateAlert();
    UpdateTip();
    // The subscription is kept in a member so that it lasts as long as the scene wants it; the
    // callback picks the next tip as soon as a quest is completed.
    if (auto* quest = ScreenOf<HudScreens::IQuestUIBind>(QuestUI))
        completeQuestSubscription = quest->SubscribeCompleteQuest([self] {
            if (CityScene* scene = self.Get()) scene->UpdateTip();
        });
    hud->SetMoveToWorldEventHandler([this](void*, EventArgs<>&) { OnClickMoveToWorld(); });
    // The event button opens the event screen (the competitions and missions).
    if (Button* events = hud->FindButton("Btn_Event"))
        events->SetAction([self](void*, EventArgs<>&) {
            if (CityScene* scene = self.Get()) scene->OpenPopupMenu(scene->EventPopup);
        });
    return true;
}

void CityScene::UpdateTip() {
    Model::User* user = CurrentUser();
    UICityHUD* hud = CityHUD();
    // Leaving early keeps the tip untouched before the tutorial ends, so StartSequence's HideTip
    // is not undone by a quest that completes in the meantime.
    if (user == nullptr || hud == nullptr || !user->General().FinishedTutorial()) return;
    std::vector<std::shared_ptr<const Model::Quest>> tips;
    for (const auto& [id, baseline] : user->Quest().MainQuests())
        if (auto quest = Model::Quest::Get(id); quest && quest->ExposeTip()) tips.push_back(quest);
    // The lowest show order wins. The sort is stable, so among equal orders the quest that comes
    // first in the user's list stays first: with orders 30, 10 and 10 the second quest becomes the
    // tip.
    std::stable_sort(tips.begin(), tips.end(),
                     [](const auto& a, const auto& b) { return a->ShowOrder() < b->ShowOrder(); });
    if (tips.empty()) {
        hud->HideTip();
        return;
    }
    const auto& quest = tips.front();
    auto factor = std::make_shared<QuestTipFactor>();
    factor->Desc = quest->Desc();
    factor->MaxCount = quest->Value();
    const int32_t questID = quest->ID();
    // The closure holds only the quest's id and reads the user again on each call, so the HUD sees
    // current progress without a new factor. When the user or the quest is gone it reports 0 and
    // does not touch a removed entry.
    factor->Progress = [questID]() -> int64_t {
        Controller::GameController* game = Controller::RunningGame();
        Model::User* player = game != nullptr ? game->CurrentUser().get() : nullptr;
        if (player == nullptr || player->Quest().MainQuests().TryGet(questID) == nullptr) return 0;
        return player->Quest().GetMainProgress(questID);
    };
    hud->ShowTip(std::move(factor));
}

std::vector<Motor::Rect> CityScene::HudAreas() const {
    UICityHUD* hud = CityHUD();
    if (hud == nullptr) return {};
    // Three kinds of areas are joined: the tip, the buttons and the bands. They may overlap, which
    // does not matter to callers that test for contact; FreeOf skips an area that no longer meets
    // the remaining space.
    std::vector<Motor::Rect> areas = hud->TipAreas();
    const std::vector<Motor::Rect> buttons = hud->ButtonAreas();
    areas.insert(areas.end(), buttons.begin(), buttons.end());
    const std::vector<Motor::Rect> bands = hud->BandAreas();
    areas.insert(areas.end(), bands.begin(), bands.end());
    return areas;
}

std::vector<Motor::Rect> CityScene::HudAndBubbleAreas() const {
    std::vector<Motor::Rect> areas = HudAreas();
    // The ring comes with its title, as the title names the building that the buttons act on and
    // is just as easily hidden.
    const std::vector<Motor::Rect> ring = RingAndTitleAreas(BuildingContextMenu.Get());
    areas.insert(areas.end(), ring.begin(), ring.end());
    if (const class BubbleIndicator* bubbles = Bubbles())
        for (const auto& [key, bubble] : bubbles->Bubbles())
            if (UIBubble* shown = bubble.Get();
                shown != nullptr && !shown->IsHide() && shown->gameObject()->activeInHierarchy())
                if (Motor::RectTransform* rect = shown->RectTransform())
                    areas.push_back(Motor::RectTransformUtility::WorldRect(*rect));
    // Where a finger points or hangs over the city (the idle hint's hand under the quest tip): a line or an
    // icon there is hidden by it.
    const std::vector<Motor::Rect> pointed = PointedAreas();
    // Areas may appear twice in the result; the list answers "is something here", so it must not
    // be counted or summed.
    areas.insert(areas.end(), pointed.begin(), pointed.end());
    // The buildings' timers too: a line or an icon over a gauge hides the time a player reads there.
    if (UICanvasBuildingGauge* gauges = BuildingGaugeCanvas()) {
        const std::vector<Motor::Rect> timers = gauges->ShownAreas();
        areas.insert(areas.end(), timers.begin(), timers.end());
    }
    return areas;
}

std::vector<Motor::Rect> CityScene::BuildingAreas() {
    std::vector<Motor::Rect> areas;
    for (const auto& [slot, area] : SlotBuildingAreas())
        areas.push_back(area);
    return areas;
}

std::vector<std::pair<const Motor::Transform*, Motor::Rect>> CityScene::SlotBuildingAreas() {
    // Each picture is paired with its slot's transform, which identifies the owner. A bubble or
    // gauge standing over that slot can then be allowed on its own building and kept off the
    // others.
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> areas;
    TouchCamera* rig = Camera.Get();
    const Motor::Camera* lens = rig != nullptr ? rig->CachedCamera() : nullptr;
    UIBaseHUD* hud = HUD();
    auto* root = hud != nullptr ? dynamic_cast<Motor::RectTransform*>(hud->transform()) : nullptr;
    // Slots is asked only once the camera and the HUD are there, since without them no picture
    // could be placed on the screen anyway.
    SlotModels* slots = lens != nullptr && root != nullptr ? Slots() : nullptr;
    if (slots == nullptr) return areas;
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
    for (SlotModel* slot : slots->All()) {
        BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
        // Hidden buildings are passed over, and a building outside the camera's view yields no
        // picture and so no entry. The list is therefore shorter than the number of slots and its
        // index means nothing.
        if (model == nullptr || !model->gameObject()->activeInHierarchy()) continue;
        if (const std::optional<Motor::Rect> drawn = PictureArea(*model, *lens, screen))
            areas.emplace_back(slot->transform(), *drawn);
    }
    return areas;
}

BuildingModel* CityScene::FingerTappedBuilding(Motor::Vector3 point) {
    TouchCamera* rig = Camera.Get();
    const Motor::Camera* lens = rig != nullptr ? rig->CachedCamera() : nullptr;
    UIBaseHUD* hud = HUD();
    auto* root = hud != nullptr ? dynamic_cast<Motor::RectTransform*>(hud->transform()) : nullptr;
    if (lens == nullptr || root == nullptr) return nullptr;
    // From the camera's pixels to the HUD's place on the screen, where the finger is drawn.
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
    // The point goes from camera pixels to a share of the view and then to the HUD's rectangle. On
    // a HUD at x -540 and 1080 wide, a tap in the middle has at.x 0.5 and becomes x 0.
    const Motor::Vector3 at = lens->ScreenToViewportPoint(point);
    Motor::Component* target =
        FingerTapTarget(Motor::Vector2(screen.x + at.x * screen.width, screen.y + at.y * screen.height));
    BuildingModel* model =
        target != nullptr ? BuildingModel::GetBuildingModel(target->gameObject()) : nullptr;
    // A finger that points at something other than a building, such as a button, gives null, and
    // the caller falls back to the building drawn under the tap.
    return model != nullptr && model->gameObject()->activeInHierarchy() ? model : nullptr;
}

std::optional<Motor::Rect> CityScene::RingedBuildingArea() {
    const UICityBuildingModelContextMenu* ring = BuildingContextMenu.Get();
    if (ring == nullptr || !ring->IsShow || !ring->gameObject()->activeInHierarchy()) return std::nullopt;
    auto* model = dynamic_cast<BuildingModel*>(ring->TargetModel.Get());
    if (model == nullptr) {
        // A ring may have been opened on the slot instead of on the building standing there, so
        // both kinds of target lead to the same model.
        auto* slot = dynamic_cast<SlotModel*>(ring->TargetModel.Get());
        model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
    }
    TouchCamera* rig = Camera.Get();
    const Motor::Camera* lens = rig != nullptr ? rig->CachedCamera() : nullptr;
    UIBaseHUD* hud = HUD();
    auto* root = hud != nullptr ? dynamic_cast<Motor::RectTransform*>(hud->transform()) : nullptr;
    if (model == nullptr || lens == nullptr || root == nullptr || !model->gameObject()->activeInHierarchy())
        return std::nullopt;
    return PictureArea(*model, *lens, Motor::RectTransformUtility::WorldRect(*root));
}

// Picks the starting view so that no building lies under the quest tip. It classifies what the
// player can tap, then tries camera places from nearest to farthest, and at growing distance,
// until one frees the covered buildings without hiding something that was clear. If nothing fits,
// the scene's own view is restored.
void CityScene::FrameStartView() {
    TouchCamera* rig = Camera.Get();
    UICityHUD* hud = CityHUD();
    Motor::Transform* anchor = rig != nullptr ? rig->Anchor() : nullptr;
    const Motor::Camera* lens = rig != nullptr ? rig->CachedCamera() : nullptr;
    auto* root = hud != nullptr ? dynamic_cast<Motor::RectTransform*>(hud->transform()) : nullptr;
    SlotModels* slots = Slots();
    // Without an active tip there is nothing to free the buildings from, so the camera is left
    // where the scene put it.
    if (anchor == nullptr || lens == nullptr || root == nullptr || slots == nullptr ||
        hud->GroupTip() == nullptr || !hud->GroupTip()->activeInHierarchy())
        return;
    const std::vector<Motor::Rect> tip = hud->TipPlaces();
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
    if (tip.empty() || screen.width <= 0.0f || screen.height <= 0.0f) return;
    const auto overlap = [](const Motor::Rect& a, const Motor::Rect& b) {
        // A negative span means the rectangles miss each other, and clamping makes it zero. For x
        // ranges 0 to 10 and 8 to 20 the width is 10 - 8 = 2; for 0 to 10 and 15 to 20 it is 0 and
        // not -5.
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
        return Motor::Vector2(std::max(w, 0.0f), std::max(h, 0.0f));
    };
    // A sliver of a few units at a picture's edge aside.
    const auto covers = [&](const Motor::Rect& over, const Motor::Rect& picture) {
        const Motor::Vector2 both = overlap(over, picture);
        // Both sides must exceed two units, so a long but thin contact does not count: an overlap
        // of 50 by 1 is ignored, one of 3 by 3 is not.
        return both.x > 2.0f && both.y > 2.0f;
    };
    // The HUD's other fixed parts: its buttons but the tip's face and line, and its bands.
    std::vector<Motor::Rect> fixed;
    // The tip's face and line are buttons too and would otherwise count as fixed parts. A button
    // belongs to the tip when a tip place covers at least half of it: for a 100 by 40 button that
    // is an overlap of 2000, since 2000 * 2 reaches 4000.
    for (const Motor::Rect& area : hud->ButtonAreas())
        if (std::none_of(tip.begin(), tip.end(), [&](const Motor::Rect& place) {
                const Motor::Vector2 both = overlap(area, place);
                return both.x * both.y * 2.0f >= area.width * area.height;
            }))
            fixed.push_back(area);
    const std::vector<Motor::Rect> bands = hud->BandAreas();
    fixed.insert(fixed.end(), bands.begin(), bands.end());
    // What a player taps on the city: each building's standing picture, and an empty slot's pad.
    std::vector<std::pair<const BuildingModel*, bool>> models;
    // The flag beside each model marks an empty slot. The order of this list is the order of the
    // result of `look`, so it must stay unchanged while two results are compared by index.
    for (SlotModel* slot : slots->All())
        if (BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
            model != nullptr && model->gameObject()->activeInHierarchy())
            models.emplace_back(model, dynamic_cast<EmptyBuildingModel*>(model) != nullptr);
    // How each thing tapped stands as the camera stands now: clear, hidden (under the HUD's other fixed
    // parts or not whole on the screen) or, a building, under the tip.
    enum class Seen : char { Clear, Hidden, UnderTip };
    const auto look = [&] {
        std::vector<Seen> seen;
        for (const auto& [model, empty] : models) {
            // Empty slots are measured with their ground images, buildings by their standing ones
            // alone.
            const std::optional<Motor::Rect> picture = PictureArea(*model, *lens, screen, !empty);
            if (!picture) {
                // Nothing drawn counts as hidden, so a place that pushes a clear building off the
                // screen is turned down.
                seen.push_back(Seen::Hidden);
                continue;
            }
            // The tip is tested before the other cases, so a building that is both under the tip
            // and partly off the screen counts as under the tip. Otherwise at least 98 percent of
            // the picture has to be on the screen: of a picture of 10000 square units, 9800 must
            // show.
            const Motor::Vector2 shown = overlap(screen, *picture);
            if (!empty && std::any_of(tip.begin(), tip.end(),
                                      [&](const Motor::Rect& place) { return covers(place, *picture); }))
                seen.push_back(Seen::UnderTip);
            else if (shown.x * shown.y < 0.98f * picture->width * picture->height ||
                     std::any_of(fixed.begin(), fixed.end(),
                                 [&](const Motor::Rect& part) { return covers(part, *picture); }))
                seen.push_back(Seen::Hidden);
            else
                seen.push_back(Seen::Clear);
        }
        return seen;
    };
    // `look` measures the real camera, so the search below has to move it for each try. This
    // position is what gets restored.
    const Motor::Vector3 start = anchor->position();
    const std::vector<Seen> before = look();
    if (std::find(before.begin(), before.end(), Seen::UnderTip) == before.end()) return;
    // A view that frees what the tip covers, whole and clear, and leaves clear all that the scene's own
    // view shows clear (a player's and a test's taps on what they see there still reach it).
    const auto better = [&](const std::vector<Seen>& seen) {
        // Something hidden at the start may stay hidden, but it must not end up under the tip.
        // What was clear or under the tip has to be clear now.
        for (std::size_t k = 0; k < seen.size(); ++k)
            if (seen[k] == Seen::UnderTip ||
                ((before[k] == Seen::UnderTip || before[k] == Seen::Clear) && seen[k] != Seen::Clear))
                return false;
        return true;
    };
    // The anchors of the pan, nearest the start first.
    const Motor::Vector4 area = rig->CameraMoveArea();
    constexpr float Step = 2.0f;
    std::vector<std::pair<float, Motor::Vector3>> anchors, coarse;
    int i = 0;
    // The hundredth added to the bound makes up for rounding in the repeated addition, so the last
    // grid line at the edge of the area is still tried.
    for (float x = area.y; x <= area.x + 0.01f; x += Step, ++i) {
        int j = 0;
        for (float z = area.w; z <= area.z + 0.01f; z += Step, ++j) {
            anchors.emplace_back((x - start.x) * (x - start.x) + (z - start.z) * (z - start.z),
                                 Motor::Vector3(x, start.y, z));
            // Keeping each second row and column leaves about a quarter of the points, 4 units
            // apart. Each point costs a measurement of all listed pictures, and the farther
            // distances repeat the whole list.
            if (i % 2 == 0 && j % 2 == 0) coarse.push_back(anchors.back());
        }
    }
    for (auto* list : {&anchors, &coarse})
        std::stable_sort(list->begin(), list->end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    // The scene's zoom first; without a place there, a little farther each time, within the zoom's range
    // clear of the end it settles back from (a coarser grid there).
    Motor::Transform* eye = lens->transform();
    const Motor::Vector3 eyeAt = eye->localPosition();
    const float distance = eyeAt.magnitude();
    // The scene's own distance comes first, followed by up to six steps of 8 percent. With a
    // distance of 50, a maximum of 70 and a suppressed length of 6, the limit is 64: 54, 58 and 62
    // are tried, and 66 is left out.
    std::vector<float> distances{distance};
    if (const CameraZoomProcess* zoom = rig->ZoomProcess(); zoom != nullptr && distance > 0.0f)
        for (float step = 0.08f; step <= 0.5f; step += 0.08f)
            if (distance * (1.0f + step) <= zoom->MaxDistance - zoom->SuppressLength)
                distances.push_back(distance * (1.0f + step));
    for (const float d : distances) {
        // The eye moves along its own local direction, so the angle onto the city stays the same
        // and only the distance grows.
        if (d != distance) eye->SetLocalPosition(eyeAt.normalized() * d);
        for (const auto& [off, at] : d == distance ? anchors : coarse) {
            anchor->SetPosition(at);
            // The lists are sorted by distance from the start, so the first place that passes is
            // also the smallest pan at this zoom.
            if (!better(look())) continue;
            // The anchor goes back before the rig is told where to go, so that the rig moves
            // itself from its known position and the trial does not count as a move. The eye keeps
            // the distance that worked.
            anchor->SetPosition(start);
            rig->SetCameraPosition(at.x, at.z);
            return;
        }
    }
    // No place passed, so both things the search moved, the eye and the anchor, return to their
    // start values.
    eye->SetLocalPosition(eyeAt);
    anchor->SetPosition(start);
}

void CityScene::OnLoadCollector() {
    auto* indicator = Bubbles();
    // Without a bubble canvas neither the hooks nor the collectors are made. The forwarding
    // methods of this scene test for that and drop their calls.
    if (indicator == nullptr) return;
    hooks = std::make_unique<CityQueueHooks>(*this);
    collectors = std::make_unique<CityCollectors>(*this, *indicator);
    // The building gauges sit under the bubbles, the building rings over them; bubbles and gauges stand
    // clear of the HUD's quest tip and buttons (they are drawn under the HUD) and of an open ring's buttons.
    Motor::Ref<CityScene> self(this);
    // The areas are computed when the indicator or the gauges ask, not stored, because rings open,
    // tips change and fingers move all the time.
    auto hudAreas = [self] {
        CityScene* scene = self.Get();
        if (scene == nullptr) return std::vector<Motor::Rect>{};
        std::vector<Motor::Rect> areas = scene->HudAreas();
        // The ring's title too, which names the building its buttons act on.
        const std::vector<Motor::Rect> ring = RingAndTitleAreas(scene->BuildingContextMenu.Get());
        areas.insert(areas.end(), ring.begin(), ring.end());
        // And of the building a tutorial's finger points at, which the player must tap, and of the idle
        // hint's hand, which would hide them.
        const std::vector<Motor::Rect> pointed = scene->PointedAreas();
        areas.insert(areas.end(), pointed.begin(), pointed.end());
        return areas;
    };
    indicator->SetClearOf(hudAreas);
    // A bubble keeps to its own building: it covers no other building's label while the labels show, nor
    // the picture of the building whose ring is open (the building the ring's buttons act on).
    indicator->SetClearOfOthers([self] {
        CityScene* scene = self.Get();
        std::vector<std::pair<const Motor::Transform*, Motor::Rect>> areas;
        if (scene == nullptr) return areas;
        // The name tags are created later in StartSequence than this callback is installed, so
        // there may be none yet.
        if (NameTagSystem* labels = scene->NameTags()) areas = labels->ShownAreas();
        // The ring's picture is handed over together with the ring's target as its owner, so that
        // the bubble of that building can be told apart from foreign ones.
        if (const std::optional<Motor::Rect> ringed = scene->RingedBuildingArea())
            if (const Motor::Transform* owner = scene->BuildingContextMenu.Get() != nullptr &&
                                                        scene->BuildingContextMenu->TargetModel.Get()
                                                    ? scene->BuildingContextMenu->TargetModel->transform()
                                                    : nullptr)
                areas.emplace_back(owner, *ringed);
        return areas;
    });
    // And, where there is room near its own building, off every other building's picture: a tap there
    // is meant for that building.
    auto pictures = [self] {
        CityScene* scene = self.Get();
        return scene != nullptr ? scene->SlotBuildingAreas()
                                : std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{};
    };
    indicator->SetKeptOffOthers(pictures);
    if (UICanvasBuildingGauge* gauges = buildingGaugeCanvas.Get()) {
        gauges->SetUnder(indicator);
        gauges->SetClearOf(hudAreas);
        gauges->SetKeptOffOthers(pictures);
        // A bubble stands above a gauge it would cover, as above another bubble.
        Motor::Ref<UICanvasBuildingGauge> shown(gauges);
        // The gauges already keep clear of the same areas as the bubbles; this adds their own
        // places, so that a bubble does not hide the time a gauge shows.
        indicator->SetStackedOver([shown] {
            UICanvasBuildingGauge* canvas = shown.Get();
            return canvas != nullptr ? canvas->ShownAreas() : std::vector<Motor::Rect>{};
        });
    }
    for (const auto& ring : uiContextMenu)
        if (UICityBuildingModelContextMenu* menu = ring.Get()) menu->SetUpper(indicator);
}

void CityScene::LateUpdate() {
    HudScene::LateUpdate();
    Controller::GameController* game = Controller::RunningGame();
    Model::User* user = game != nullptr ? game->CurrentUser().get() : nullptr;
    // The base update has run by now, but the city's own part needs a user. Between games, or
    // while one is shutting down, the rest of the frame is skipped.
    if (user == nullptr) return;
    if (sceneFx) sceneFx->Update();
    // An open ring over the quest tip: the tip steps aside until the ring goes.
    if (UICityHUD* hud = CityHUD()) {
        const std::vector<Motor::Rect> ring = RingAreas(BuildingContextMenu.Get());
        bool over = false;
        // The test uses the ring's buttons without its title, so a title over the tip does not
        // move it. RingFreeFocus counts on this: its second try allows the buttons to stand over
        // the tip.
        if (!ring.empty())
            for (const Motor::Rect& place : hud->TipPlaces())
                over = over || std::any_of(ring.begin(), ring.end(),
                                           [&](const Motor::Rect& button) { return button.Overlaps(place); });
        // This is told on each frame, false included, which brings the tip back as soon as the
        // ring closes or moves away.
        hud->YieldTip(over);
    }
    // Every production building (also one rebuilt on its slot) shows its gather bubble while its stock can
    // be collected.
    if (SlotModels* slots = slotModels.Get())
        for (ProductionBuildingModel* production : slots->GetProductionModels())
            if (!production->OnCollectible) ShowCollectible(production);
    const DateTime now = user->Now();
    // Checks that need not run on each frame share one throttle, measured in the user's model
    // time. The last time is stored before the work, so a slow check does not shorten the next
    // pause.
    if ((now - lastUpdateTime).Ticks() > ThrottleTicks) {
        lastUpdateTime = now;
        if (UICityHUD* hud = CityHUD()) {
            hud->CheckTip();
            // With the HUD switched off there is nothing for the guidance to point at, so the idle
            // check waits.
            if (hud->gameObject()->activeInHierarchy())
                if (HudScreens::IGuidanceProcessor* guidance = GuidanceProcessor()) guidance->CheckGuide();
        }
    }
    // The happenings are polled at most once per 0.3 s of model time.
    if (happening && (now - lastHappeningPoll).Ticks() >= ThrottleTicks) {
        lastHappeningPoll = now;
        happening->Update();
    }
    if (UIBaseHUD* hud = HUD()) hud->UpdatePackage(now);
    // The sprite-sheet materials (the parade's billboards among them) step their frames.
    if (Singletone<MaterialAnimationManager>::Validate()) MaterialAnimationManager::Instance().Update();
}

void CityScene::InstallControllerHooks(bool install) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    if (!install) {
        // Taking the hooks out leaves the controllers without callbacks into a scene that is
        // closing. This needs the running game, just as installing does.
        game->Hero().SetBuildingInfo(nullptr);
        game->Presenter().MoveCityComplete = nullptr;
        return;
    }
    Motor::Ref<CityScene> self(this);
    // The hero hall's gold button finishes the hall's own upgrade through the city's gold speed-up.
    game->Hero().SetBuildingInfo([self](const std::shared_ptr<void>& hall) {
        CityScene* scene = self.Get();
        // The pointer arrives without its type and the cast is not checked, so whoever calls this
        // hook has to pass an IHeroHall.
        const auto* handle = static_cast<const IHeroHall*>(hall.get());
        if (scene != nullptr && handle != nullptr && handle->Exists())
            scene->OnSpeedUpCash(handle->BuildingKey());
    });
    // A finished move of the city shows on the world map.
    game->Presenter().MoveCityComplete = [self](Model::World::Coordinate coordinate) {
        if (CityScene* scene = self.Get(); scene != nullptr && scene->ReadyToHandler)
            scene->MoveCityComplete(coordinate);
    };
}

void CityScene::Exit() {
    // The controller hooks go first, so that no event arrives while the members are torn down. The
    // adapters in hookBuildings go after the hooks, which receive plain pointers to them, and the
    // base scene closes last.
    InstallControllerHooks(false);
    DeveloperPanel::Remove(DeveloperPage::Building);
    DeveloperPanel::Remove(DeveloperPage::Alliance);
    nameTags.reset();
    collectors.reset();
    hooks.reset();
    sceneFx.reset();
    hookBuildings.clear();
    HudScene::Exit();
}

// ---- start-up steps ----

void CityScene::SetAllBuildingFx() {
    SlotModels* slots = Slots();
    Model::User* user = CurrentUser();
    if (slots == nullptr || user == nullptr) return;
    const std::int32_t castleLevel = user->City().CastleLevel();
    for (const auto& row : Model::BuildingSlot::All()) {
        if (!row || row->Category() == Model::BuildingSlotCategory::Invalid) continue;
        SlotModel* slot = (*slots)[row->ID()];
        BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
        auto building = model != nullptr ? model->Building() : nullptr;
        // A building counts as unlocked once the castle has reached its unlock level: at castle
        // level 5 a building needing 5 gets its effect and one needing 6 is skipped.
        if (!building || castleLevel < building->UnlockCityLevel()) continue;
        // An upgrade takes precedence over a job queue, so a barracks-like building under
        // construction shows the construction effect. Buildings that neither upgrade nor queue
        // keep the effect they have.
        if (model->IsUpgrading()) {
            model->ChangeEffect(BuildingModel::FxTypes::Constructing);
        } else if (auto* queue = dynamic_cast<QueueBuildingModel*>(model)) {
            model->ChangeEffect(queue->IsQueueing() ? BuildingModel::FxTypes::QueueStart
                                                    : BuildingModel::FxTypes::QueueEmpty);
        }
    }
}

void CityScene::SetupSound() {
    if (!SoundManager::Verify()) return;
    SoundManager& sound = *SoundManager::Instance();
    Motor::GameObject* waterfall = Motor::GameObject::Find("filed_waterfall");
    Motor::GameObject* small = Motor::GameObject::Find("field_waterfall_small");
    // A loop without its object in the scene is left out.
    if (small != nullptr)
        sound.Play3DAmbient("Scene_AmbientRiver", small->transform(), 800, 1, -100, 337, 1058);
    if (waterfall != nullptr)
        sound.Play3DAmbient("Scene_AmbientWaterfall", waterfall->transform(), 1000, 1, -175, 353, 115);
    sound.Play2DCycleEffect("Scene_AmbientBird");
    sound.Play2DCycleEffect("Scene_AmbientLeaf");
    Controller::GameController* game = Controller::RunningGame();
    // One valid alert is enough to start with the alert music.
    const bool alert = game != nullptr && game->World().ValidAlertCount() >= 1;
    sound.PlayBGM(alert ? "BGM_Alert" : "BGM_City");
}

void CityScene::SetupSimpleEvents() {
    SetupQuestRewardable();
    SetupMiniGameBubble();
    Motor::Ref<CityScene> self(this);
    // The event asks for a result, which is false while the scene or its collectors are missing;
    // the answer of the collectors is passed on otherwise.
    auto wounded = std::make_shared<NotificationHasWonder>([self] {
        CityScene* scene = self.Get();
        return scene != nullptr && scene->collectors &&
               scene->collectors->AttachNotificationHasWounderCollector();
    });
    SimpleEventManager::Instance()->InsertEvent(std::move(wounded));
    SetupMembershipBubble();
}

void CityScene::SetupQuestRewardable() {
    auto* quest = ScreenOf<HudScreens::IQuestUIBind>(QuestUI);
    if (quest == nullptr) return;
    Motor::Ref<CityScene> self(this);
    auto event = quest->MakeRewardableEvent([self](int32_t trait, int32_t mainCount, bool daily) {
        if (CityScene* scene = self.Get()) scene->OnChangedQuestRewardable(trait, mainCount, daily);
    });
    if (event) SimpleEventManager::Instance()->InsertEvent(std::move(event));
}

void CityScene::OnChangedQuestRewardable(int32_t trait, int32_t mainCount, bool daily) {
    if (Slots() == nullptr) return;
    constexpr int32_t Main = 0, Daily = 1;
    if (collectors) {
        // The two tests exclude one kind each: trait 0 updates the main quest bubbles, trait 1 the
        // daily bubble, and another value updates both. The HUD's quest badge follows in each
        // case.
        if (trait != Daily) collectors->CheckQuestBubbles(mainCount);
        if (trait != Main) collectors->CheckDailyMissionBubble(daily);
    }
    if (UIBaseHUD* hud = HUD()) hud->RefreshQuest(mainCount);
}

// The card game's chip bubble over the alley while the game can be played; a tap opens the card game.
void CityScene::SetupMiniGameBubble() {
    SlotModels* slots = Slots();
    if (slots == nullptr) return;
    // The loop runs to its end, so with several matching buildings the last one would carry the
    // bubble.
    SlotModel* alley = nullptr;
    for (SlotModel* slot : slots->All())
        if (BuildingModel* model = slot->GetBuildingModel())
            if (model->Building() && model->Building()->Trait() == Model::BuildingTrait::Alleys) alley = slot;
    if (alley == nullptr) return;
    Motor::Ref<CityScene> self(this);
    Motor::Ref<SlotModel> target(alley);
    auto chips = std::make_shared<Controller::MiniGameChipsEvent>(
        alley->GetBuildingModel()->Building(), [self, target](bool playable) {
            CityScene* scene = self.Get();
            SlotModel* slot = target.Get();
            class BubbleIndicator* indicator = scene != nullptr ? scene->Bubbles() : nullptr;
            if (indicator == nullptr || slot == nullptr) return;
            // A bubble is identified by its slot and its type together, so this removes the chip
            // bubble and leaves other bubbles of the same slot alone.
            if (!playable) return indicator->DetachImmediately({slot, BubbleTypes::HoldingFirst});
            // The icon is looked up each time the bubble is attached; without a chip item the
            // bubble gets no picture but still opens the game.
            const auto chip = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Chip);
            indicator->AttachHolding(chip ? AssetAssist::LoadItemIcon(chip->ID()) : nullptr, slot, [self] {
                if (CityScene* live = self.Get()) live->OpenPopupMenu(live->MiniGame);
            });
        });
    SimpleEventManager::Instance()->InsertEvent(std::move(chips));
}

// The membership bubble over the vault while no membership runs; a tap opens the membership popup.
void CityScene::SetupMembershipBubble() {
    SlotModels* slots = Slots();
    if (slots == nullptr) return;
    SlotModel* vault = nullptr;
    for (SlotModel* slot : slots->All())
        if (dynamic_cast<VaultModel*>(slot->GetBuildingModel()) != nullptr) vault = slot;
    if (vault == nullptr) return;
    Motor::Ref<CityScene> self(this);
    // The slot is held by reference because the event lives in the event manager and may fire
    // after the buildings are gone.
    Motor::Ref<SlotModel> target(vault);
    auto membership =
        std::make_shared<Controller::MembershipRecommendationEvent>([self, target](bool rewardable) {
            CityScene* scene = self.Get();
            SlotModel* slot = target.Get();
            class BubbleIndicator* indicator = scene != nullptr ? scene->Bubbles() : nullptr;
            if (indicator == nullptr || slot == nullptr) return;
            // The notice is keyed by slot and type, so it is this same pair that has to be used
            // for finding, attaching and removing it.
            if (!rewardable) return indicator->DetachImmediately({slot, BubbleTypes::Notify});
            // A hidden bubble stays in the indicator: only a shown one is left as it is.
            if (const UIBubble* shown = indicator->Find({slot, BubbleTypes::Notify});
                shown != nullptr && !shown->IsHide())
                return;
            // A notice: a tap on the vault still opens the vault.
            indicator->AttachNotify(AssetAssist::LoadIcon(CityCollectors::MembershipIcon), slot, [self] {
                if (CityScene* live = self.Get())
                    live->OpenCityScreen(SceneScreens::UICashMembershipPopup.popupType, nullptr, false);
            });
        });
    SimpleEventManager::Instance()->InsertEvent(std::move(membership));
}

void CityScene::LoadAlliance() {
    RefreshAllianceBadge();
}

void CityScene::LoadQuest() {
    if (UIBaseHUD* hud = HUD()) hud->RefreshQuest(0);
}

bool CityScene::IsLockedBuilding(const BuildingModel& model) const {
    // An empty slot is never locked, whatever its row says. Otherwise the castle level has to be
    // below the unlock level, so equality means open; without a user or a row the answer is false.
    if (dynamic_cast<const EmptyBuildingModel*>(&model) != nullptr) return false;
    Model::User* user = CurrentUser();
    auto row = model.Building();
    return user != nullptr && row && user->City().CastleLevel() < row->UnlockCityLevel();
}

bool CityScene::ExistUnlockedBuilding(std::vector<std::shared_ptr<const Model::Building>>& unlocked) {
    SlotModels* slots = Slots();
    Model::User* user = CurrentUser();
    return slots != nullptr && user != nullptr &&
           slots->ExistUnlockedBuilding(user->City().CastleLevel(), unlocked);
}

// ---- content control ----

void CityScene::UpdateResource() {
    UIBaseHUD* hud = HUD();
    if (hud == nullptr || CurrentUser() == nullptr) return;
    hud->UpdateResource();
    hud->UpdateCash();
    // The open vault, then the open market screens, follow the player's resources and gold.
    if (VaultPopup && OpenedPopup(VaultPopup) != nullptr)
        if (auto* vault = dynamic_cast<UIVaultPopup*>(VaultPopup->CreatedValue())) vault->Bind();
    for (const auto& slot : {AuctionPopup, BarterPopup})
        if (slot && OpenedPopup(slot) != nullptr)
            if (auto* market = CreatedScreenOf<HudScreens::IMarketPopup>(slot)) market->OnUpdatedResource();
    // The stored reference is read directly instead of through Slots, so a resource update does
    // not search for and attach the buildings by itself.
    if (SlotModels* slots = slotModels.Get()) slots->UpdateLevelTag();
    HudScene::UpdateResource();
}

void CityScene::ReplaceDailyPickItem(std::int32_t barterItemId) {
    if (BarterPopup && OpenedPopup(BarterPopup) != nullptr)
        if (auto* barter = CreatedScreenOf<HudScreens::IBarterPopup>(BarterPopup))
            barter->UpdateDailyGoods(barterItemId);
}

void CityScene::UpdateBarter() {
    if (BarterPopup && OpenedPopup(BarterPopup) != nullptr)
        if (auto* barter = CreatedScreenOf<HudScreens::IBarterPopup>(BarterPopup)) barter->UpdateBarter();
}

void CityScene::UpdateProfile() {
    if (HUD() == nullptr || CurrentUser() == nullptr) return;
    HudScene::UpdateProfile();
    if (hooks) hooks->UpdateHealModelFx();
    UpdateCityLordModel();
}

void CityScene::UpdateCityLordModel() {
    CityLord* lord = cityLord.Get();
    auto& preference = LordModelPreference();
    if (lord == nullptr || !preference) return;
    // The preference counts from 1 and ModelIndex from 0. With 3 chosen and index 1 showing, 3
    // differs from 2 and model 2 is loaded; with index 2 showing nothing happens. Values below 1
    // leave the lord as he is.
    const int32_t chosen = preference();
    if (chosen >= 1 && chosen != lord->ModelIndex() + 1) lord->ChangeModel(chosen - 1);
}

void CityScene::UpdatedVIP() {
    HudScene::UpdatedVIP();
}

void CityScene::CheckJailCollector() {
    if (collectors) collectors->CheckJailCollector();
}

void CityScene::AttachItemCraft() {
    if (collectors) collectors->AttachItemCraft();
    // An open crafting screen takes the ready bubble's collection as its take button.
    auto* screen = BlackSmithPopup
                       ? dynamic_cast<HudScreens::IBlacksmithScreen*>(BlackSmithPopup->CreatedValue())
                       : nullptr;
    // The key is captured and not the building, so a forge that is rebuilt while the screen is
    // open is still found when the player takes the item.
    const int32_t key = FindBuildingKey(CityBuildingKind::Forge);
    if (screen == nullptr || !screen->IsOpenScreen() || key == 0) return;
    Motor::Ref<CityScene> self(this);
    screen->SetCompleteCraftState([self, key] {
        if (CityScene* scene = self.Get()) scene->CompleteQueue(key);
    });
}

void CityScene::MoveToWorldWithCoordinate(Model::World::Coordinate focusTileCoordinate) {
    // The world map opens at the tile of the link.
    if (auto& start = WorldStartTile()) start(focusTileCoordinate);
    // The tile is handed over before the scene change starts, because the change may begin at
    // once.
    OnClickMoveToWorld();
}

void CityScene::UpdateAllianceResearch(std::int32_t researchFamilyID) {
    // The update concerns an alliance screen that exists already; none is built just to receive
    // it. The two updates below work the same way.
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI))
        alliance->UpdateResearch(researchFamilyID);
}

void CityScene::UpdateDiplomacies(std::int32_t) {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI))
        alliance->OnUpdateDiplomacies();
}

void CityScene::UpdateUnion() {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) alliance->OnUpdateUnion();
}

void CityScene::UpdatePackage() {
    if (UIBaseHUD* hud = HUD()) {
        auto& recommended = RecommendedPackage();
        // Without a recommendation function the HUD gets an empty value, which is how it learns
        // that there is no package to offer.
        hud->SetPackage(recommended ? recommended() : std::nullopt);
    }
    if (auto* shop = dynamic_cast<HudScreens::IUpdateLayout*>(OpenedPopup(CashShopPopup)))
        shop->UpdateLayout();
}

void CityScene::UpdateCityBuff() {
    if (auto* buffs = dynamic_cast<HudScreens::IUpdateLayout*>(OpenedPopup(CityBuffPopup)))
        buffs->UpdateLayout();
}

void CityScene::OnHudSceneFxTrigger(HudSceneFxTrigger trigger) {
    if (!sceneFx) return;
    // The castle's level-up show comes with its own part of the city.
    if (trigger == HudSceneFxTrigger::LevelUpLord)
        sceneFx->Insert(std::make_shared<LevelUpLordFxComponent>(*this));
    // The lord's show is inserted on each trigger, while the castle's also needs a pending show in
    // the user's model, so a repeated trigger without one adds nothing.
    Model::User* user = CurrentUser();
    if (trigger == HudSceneFxTrigger::LevelUpCastle && user != nullptr &&
        CityShowRules::CastleShowPending(*user))
        sceneFx->Insert(std::make_shared<LevelUpCastleFxComponent>(*this));
}

void CityScene::OnMainLayerRestored(void*, EventArgs<>&) {
    if (UILayer* main = MainLayer())
        for (UICanvasObject* canvas : main->GetComponentsInChildren<UICanvasObject>(true))
            if (Motor::Canvas* ui = canvas->UICanvas()) ui->SetEnabled(true);
    // The tags stay hidden until the next hold.
    if (nameTags) nameTags->HideAll();
    if (UIBaseHUD* hud = HUD()) {
        hud->RefreshMail();
        hud->CheckBailIconActive();
    }
}

void CityScene::OnMainLayerMinimized(void*, EventArgs<>&) {
    // Only the canvases are switched off, children of inactive objects included. The objects keep
    // their own active state, so OnMainLayerRestored can switch the canvases on again without
    // having to remember which screens were open.
    if (UILayer* main = MainLayer())
        for (UICanvasObject* canvas : main->GetComponentsInChildren<UICanvasObject>(true))
            if (Motor::Canvas* ui = canvas->UICanvas()) ui->SetEnabled(false);
}

void CityScene::ReceiveGift(std::int32_t key) {
    HudScene::ReceiveGift(key);
    // The base scene handles the gift first, so the bubble is checked against the updated gifts.
    if (collectors) collectors->AttachAllianceGiftCollector();
}

void CityScene::UpdateGift() {
    HudScene::UpdateGift();
    if (collectors) collectors->AttachAllianceGiftCollector();
}

// ---- collectors ----

void CityScene::UpdateCollector(std::int32_t key) {
    // The collectors exist from OnLoadCollector until Exit. Outside that time this call and the
    // attach calls below are dropped.
    if (collectors) collectors->UpdateCollector(key);
}

void CityScene::AttachHeroCollector() {
    if (collectors) collectors->AttachHeroCollector();
}

void CityScene::RefreshEmptyNominationBubble() {
    if (collectors) collectors->RefreshEmptyNominationBubble();
}

void CityScene::AttachEventHeroBubble() {
    if (collectors) collectors->AttachEventHeroBubble();
}

void CityScene::AttachTreatmentCollector() {
    if (collectors) collectors->AttachTreatmentCollector();
}

void CityScene::AttachTrainingCollector(std::int32_t key) {
    if (collectors) collectors->AttachTrainingCollector(key);
}

void CityScene::AttachAuctionCollector() {
    if (collectors) collectors->AttachAuctionCollector();
}

void CityScene::AttachWakeupBubble() {
    if (collectors) collectors->AttachWakeupBubble();
}

// ---- troops, guidance, alliance support, wake-up and construction events ----

void CityScene::InsertTroopReviewDirection(std::int32_t buildingKey, std::int32_t troopID,
                                           std::int32_t troopCount) {
    // A key that belongs to no building, or to one that does not train troops, fails the cast and
    // shows no parade.
    if (auto* training = dynamic_cast<TrainingBuildingModel*>(BuildingByKey(buildingKey)))
        training->StartReviewTroops(troopID, troopCount);
}

void CityScene::InsertClinicTroopReviewDirection(
    const ReadOnlySortedDictionary<std::int32_t, std::int32_t>& troops) {
    SlotModels* slots = Slots();
    if (auto* clinic = slots != nullptr ? slots->GetBuildingModel<ClinicModel>(-1) : nullptr) {
        // The troop kinds are gathered first and the parade is started once, so that all healed
        // troops walk together.
        for (const auto& [troopID, count] : troops)
            clinic->SetReviewTroops(troopID, count);
        clinic->StartReview();
    }
    // Healed dragons come home to their nests.
    if (TroopReviewDirection* review = parade.Get()) review->RefreshDragon();
}

namespace {

// What is left of `free` once each of the areas is cut off it by the side that keeps the most of it; an
// empty rectangle when an area covers all of it.
Motor::Rect FreeOf(Motor::Rect free, const std::vector<Motor::Rect>& areas) {
    for (const Motor::Rect& a : areas) {
        if (!free.Overlaps(a)) continue;
        // Cutting an area off leaves four candidate strips: right, left, above and below. From a
        // space of 100 by 50, an area of 30 by 10 in the lower left corner leaves 70 by 50 = 3500
        // on the right and 100 by 40 = 4000 above, so the strip above is kept.
        const Motor::Rect sides[] = {
            Motor::Rect::MinMaxRect(a.xMax(), free.yMin(), free.xMax(), free.yMax()),
            Motor::Rect::MinMaxRect(free.xMin(), free.yMin(), a.xMin(), free.yMax()),
            Motor::Rect::MinMaxRect(free.xMin(), a.yMax(), free.xMax(), free.yMax()),
            Motor::Rect::MinMaxRect(free.xMin(), free.yMin(), free.xMax(), a.yMin())};
        Motor::Rect kept{};
        // A strip has a negative or zero side when the area reaches past that edge, and such
        // strips are skipped. If none is left, `kept` stays empty and the caller learns that
        // nothing is free.
        for (const Motor::Rect& side : sides)
            if (side.width > 0.0f && side.height > 0.0f &&
                side.width * side.height > kept.width * kept.height)
                kept = side;
        free = kept;
        if (free.width <= 0.0f || free.height <= 0.0f) return {};
    }
    return free;
}

// Whether a box lies inside `screen` and clear of every area by `margin`.
bool ClearBox(Motor::Rect screen, Motor::Rect box, const std::vector<Motor::Rect>& areas, float margin) {
    // The small tolerance matters because ClearPlaces puts boxes exactly on the margin, where
    // rounding could otherwise turn them down.
    if (box.xMin() < screen.xMin() + margin - 0.01f || box.xMax() > screen.xMax() - margin + 0.01f ||
        box.yMin() < screen.yMin() + margin - 0.01f || box.yMax() > screen.yMax() - margin + 0.01f)
        return false;
    // Widening the box by the margin on each side turns the distance rule into a plain overlap
    // test against the areas.
    const Motor::Rect wide(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin);
    return std::none_of(areas.begin(), areas.end(), [&](const Motor::Rect& a) { return wide.Overlaps(a); });
}

// The lower left corners of a box of `size` that lie inside `screen` and clear of every area by a margin,
// nearest to `wanted` first. On each axis the nearest place is the wanted one, or it lies against a side
// of an area or of the screen: those are the places tried.
std::vector<Motor::Vector2> ClearPlaces(Motor::Rect screen, Motor::Vector2 size, Motor::Vector2 wanted,
                                        const std::vector<Motor::Rect>& areas, float margin) {
    // Each axis starts with three values and gains two per area, and each x is combined with each
    // y. Ten areas give 23 values per axis and 529 boxes, each tested against the areas, so the
    // cost climbs quickly with longer lists.
    std::vector<float> xs{wanted.x, screen.xMin() + margin, screen.xMax() - margin - size.x};
    std::vector<float> ys{wanted.y, screen.yMin() + margin, screen.yMax() - margin - size.y};
    for (const Motor::Rect& a : areas) {
        xs.insert(xs.end(), {a.xMax() + margin, a.xMin() - margin - size.x});
        ys.insert(ys.end(), {a.yMax() + margin, a.yMin() - margin - size.y});
    }
    std::vector<std::pair<float, Motor::Vector2>> found;
    // The squared distance is enough for sorting and spares the root. The wanted place itself has
    // distance 0 and wins if it is clear.
    for (const float x : xs)
        for (const float y : ys)
            if (ClearBox(screen, Motor::Rect(x, y, size.x, size.y), areas, margin))
                found.emplace_back((x - wanted.x) * (x - wanted.x) + (y - wanted.y) * (y - wanted.y),
                                   Motor::Vector2(x, y));
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Motor::Vector2> places;
    for (const auto& [distance, place] : found)
        places.push_back(place);
    return places;
}

} // namespace

Motor::Vector3 CityScene::HudFreeFocus(Motor::Vector3 target) const {
    TouchCamera* rig = Camera.Get();
    UIBaseHUD* hud = HUD();
    auto* root = hud != nullptr ? dynamic_cast<Motor::RectTransform*>(hud->transform()) : nullptr;
    // Without a visible HUD there is nothing to avoid, and the target is returned unchanged, which
    // centres it as an ordinary glide would.
    if (rig == nullptr || root == nullptr || !hud->gameObject()->activeInHierarchy()) return target;
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
    const Motor::Rect free = FreeOf(screen, HudAreas());
    if (screen.width <= 0.0f || screen.height <= 0.0f || free.width <= 0.0f || free.height <= 0.0f)
        return target;
    const Motor::Vector2 middle = free.center();
    // The free middle is passed as a share of the screen. On a screen from x -540 with width 1080,
    // a free middle at x 0 is 0.5; the rig answers with the anchor that shows the target at that
    // point.
    return rig->AnchorShowing(
        target, Motor::Vector2((middle.x - screen.x) / screen.width, (middle.y - screen.y) / screen.height));
}

// Finds where the camera has to rest so that the open ring stands clear on the screen. The ring
// follows the model, so choosing a place for the ring is turned into an anchor for the camera. No
// value means that the ring does not show for this model or that no place was found.
std::optional<Motor::Vector3> CityScene::RingFreeFocus(Client::Scenes::Model* model) const {
    TouchCamera* rig = Camera.Get();
    UIBaseHUD* hud = HUD();
    auto* hudRoot = hud != nullptr ? dynamic_cast<Motor::RectTransform*>(hud->transform()) : nullptr;
    UICityBuildingModelContextMenu* ring = BuildingContextMenu.Get();
    Motor::RectTransform* root = ring != nullptr ? ring->Parent.Get() : nullptr;
    std::vector<Motor::Rect> buttons = RingAreas(ring);
    if (rig == nullptr || hudRoot == nullptr || !hud->gameObject()->activeInHierarchy() || root == nullptr ||
        buttons.empty() || model == nullptr || !ring->EqualsModel(model))
        return std::nullopt;
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*hudRoot);
    if (screen.width <= 0.0f || screen.height <= 0.0f) return std::nullopt;
    // The ring stands around its root, which follows the ring's point of the model. Without a clear place
    // for the ring with its title, one for its buttons alone, which may stand over the quest tip: the tip
    // steps aside while a ring's button covers it (LateUpdate).
    const Motor::Vector2 at = Motor::RectTransformUtility::WorldRect(*root).center();
    std::vector<Motor::Rect> withTitle = buttons;
    if (const auto title = RingTitleArea(ring)) withTitle.push_back(*title);
    // The HUD's buttons and bands but the tip's own face and line (each a button).
    const std::vector<Motor::Rect> tip =
        CityHUD() != nullptr ? CityHUD()->TipPlaces() : std::vector<Motor::Rect>{};
    std::vector<Motor::Rect> besideTip;
    // The same half-cover rule as in FrameStartView separates the tip's own buttons from the rest.
    // Both spans are tested first, because two negative ones would multiply to a positive area.
    for (const Motor::Rect& area : hud->ButtonAreas())
        if (std::none_of(tip.begin(), tip.end(), [&](const Motor::Rect& place) {
                const float w = std::min(area.xMax(), place.xMax()) - std::max(area.xMin(), place.xMin());
                const float h = std::min(area.yMax(), place.yMax()) - std::max(area.yMin(), place.yMin());
                return w > 0.0f && h > 0.0f && w * h * 2.0f >= area.width * area.height;
            }))
            besideTip.push_back(area);
    const std::vector<Motor::Rect> bands = hud->BandAreas();
    besideTip.insert(besideTip.end(), bands.begin(), bands.end());
    const std::vector<Motor::Rect> all = HudAreas();
    // The stricter pair is tried first: buttons with title, clear of the whole HUD. The second
    // drops the title and lets the ring cover the tip.
    const std::pair<const std::vector<Motor::Rect>*, const std::vector<Motor::Rect>*> tries[] = {
        {&withTitle, &all}, {&buttons, &besideTip}};
    std::optional<Motor::Vector3> nearest;
    for (const auto& [drawn, hudAreas] : tries) {
        // The list is not empty, since an empty ring was turned away above, so reading its front
        // is allowed.
        Motor::Rect bounds = drawn->front();
        for (const Motor::Rect& r : *drawn)
            bounds =
                Motor::Rect::MinMaxRect(std::min(bounds.xMin(), r.xMin()), std::min(bounds.yMin(), r.yMin()),
                                        std::max(bounds.xMax(), r.xMax()), std::max(bounds.yMax(), r.yMax()));
        // Nearest to where the ring stands with its root in the screen's middle, as a plain glide to the
        // model would leave it.
        const Motor::Vector2 corner(bounds.x - at.x, bounds.y - at.y);
        const Motor::Vector2 size(bounds.width, bounds.height);
        // A glide ends up to a twentieth of its arrival box off its rest: the ring must stand clear where the
        // glide really ends. Around each clear place a few aims a little off it are tried, nearest first,
        // for one whose glide ends with the ring clear; without one, the first try's nearest place.
        const Motor::Vector3 followed = ring->FollowedPoint();
        const Motor::Vector3 from = rig->CameraPosition();
        const Motor::Camera* lens = rig->CachedCamera();
        const auto restFor = [&](Motor::Vector2 place) {
            const Motor::Vector2 point = place - corner;
            return rig->AnchorShowing(followed, Motor::Vector2((point.x - screen.x) / screen.width,
                                                               (point.y - screen.y) / screen.height));
        };
        // The aims form a grid of 13 by 13, so 169 offsets of up to 12 units on each axis. After
        // sorting, (0, 0) comes first, which means the exact place is preferred.
        std::vector<Motor::Vector2> offsets;
        for (float dx = -12.0f; dx <= 12.0f; dx += 2.0f)
            for (float dy = -12.0f; dy <= 12.0f; dy += 2.0f)
                offsets.emplace_back(dx, dy);
        std::stable_sort(offsets.begin(), offsets.end(), [](Motor::Vector2 a, Motor::Vector2 b) {
            return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
        });
        // The box is wanted where the root would be in the middle of the screen, hence the middle
        // plus the corner offset. The margin of 2 here is wider than the 1 asked of the landed
        // ring, which leaves room for the glide's error.
        const std::vector<Motor::Vector2> places =
            ClearPlaces(screen, size, screen.center() + corner, *hudAreas, 2.0f);
        // Without a clear place in this pair the looser one gets its turn.
        if (places.empty()) continue;
        // Without the lens the end of the glide cannot be checked, so the nearest place has to do.
        if (lens == nullptr) return restFor(places.front());
        constexpr std::size_t Tried = 16;
        // At most 16 places with 169 offsets each are followed through, 2704 glides per pair,
        // which bounds the work done for one opened ring.
        for (std::size_t k = 0; k < places.size() && k < Tried; ++k)
            for (const Motor::Vector2& offset : offsets) {
                const Motor::Vector3 rest = restFor(places[k] + offset);
                const Motor::Vector3 end =
                    rig->CityGlideRest(rig->CityGlideAim(rest, FocusLerpRate), FocusLerpRate);
                // The camera is not moved for this check. Moving it by `end - from` shows the
                // point where the unmoved camera would see it shifted by the same amount the other
                // way.
                const Motor::Vector3 seen = lens->WorldToViewportPoint(followed - (end - from));
                const Motor::Vector2 landed(screen.x + seen.x * screen.width + corner.x,
                                            screen.y + seen.y * screen.height + corner.y);
                if (ClearBox(screen, Motor::Rect(landed.x, landed.y, size.x, size.y), *hudAreas, 1.0f))
                    return rest;
            }
        // Only the first pair that has places sets the fallback, so a later pair cannot replace
        // it, though it may still return an aim that passes the check.
        if (!nearest) nearest = restFor(places.front());
    }
    return nearest;
}

void CityScene::FocusOnBuilding(std::int32_t buildingKey) {
    TouchCamera* camera = Camera.Get();
    BuildingModel* model = BuildingByKey(buildingKey);
    // An unknown key or a missing camera leaves the view alone.
    if (camera == nullptr || model == nullptr) return;
    // Held as a tap on it holds it, the glide ending where the HUD leaves the building free.
    std::int32_t frames = 0;
    camera->PickModel(model, 1.0f, frames, true, 0.5f);
    camera->PickWorldPosition(camera->CityGlideAim(HudFreeFocus(model->Position()), 0.5f), 1.0f, frames, true,
                              0.5f);
}

void CityScene::FocusOnSlot(std::int32_t slotID) {
    TouchCamera* camera = Camera.Get();
    SlotModels* slots = Slots();
    // Slots are found by their id here, not by a building's key, so an empty slot can be brought
    // into view as well.
    SlotModel* slot = slots != nullptr ? (*slots)[slotID] : nullptr;
    if (camera == nullptr || slot == nullptr) return;
    std::int32_t frames = 0;
    camera->PickModel(slot, 1.0f, frames, true, 0.5f);
    camera->PickWorldPosition(camera->CityGlideAim(HudFreeFocus(slot->Position()), 0.5f), 1.0f, frames, true,
                              0.5f);
}

void CityScene::UpdateAllianceSupportList() {
    UpdateEmpassyCollect();
    HudScene::UpdateAllianceSupportList();
}

void CityScene::UpdateEmpassyCollect() {
    SlotModels* slots = Slots();
    class BubbleIndicator* bubbles = Bubbles();
    if (slots == nullptr || bubbles == nullptr) return;
    SlotModel* embassy = slots->FindSlotModel<EmbassyModel>();
    BuildingModel* building = embassy != nullptr ? embassy->GetBuildingModel() : nullptr;
    // The bubble belongs to the slot and not to the building standing on it. The same target has
    // to serve for attaching and detaching, or an old bubble would remain.
    Client::Scenes::Model* target = building != nullptr ? building->OwnSlotModel() : nullptr;
    if (target == nullptr) return;
    // The embassy offers to help all while another member's request waits for the player.
    if (AllianceSupportData::SupportableList().empty()) {
        bubbles->DetachImmediately({target, BubbleTypes::Functional});
        return;
    }
    Motor::Ref<CityScene> self(this);
    bubbles->AttachFunctional(AssetAssist::LoadAllianceSprite(CityCollectors::HelpRequestIcon), target,
                              [self] {
                                  if (CityScene* scene = self.Get()) scene->OnClickEmbassyCollect();
                              });
}

void CityScene::OnClickEmbassyCollect() {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) {
        alliance->SupportAll();
        return;
    }
    // Before the alliance screens were ever made, the help goes straight to the controller.
    Controller::GameController* game = Controller::RunningGame();
    // Help is requested only for a player in an alliance, and the empty callback means that the
    // scene does nothing itself when the request is done.
    if (game != nullptr && game->Alliance().Joined()) game->AllianceSupport().Support([] {});
}

void CityScene::CompletedWakeup() {
    if (hooks) hooks->CompletedWakeup();
}

void CityScene::Complete(std::int32_t buildingKey, bool isCastle) {
    // The hooks exist from OnLoadCollector until Exit, like the collectors. A queue event outside
    // that time is dropped here and in the forwarding methods below.
    if (hooks) hooks->Complete(buildingKey, isCastle);
}

void CityScene::NotifyCastleCompleted() {
    // An open resource popup, for one, shows the tabs the new castle level unlocks.
    NotifyCastleUpgraded();
}

void CityScene::QueueStart(std::int32_t buildingKey) {
    if (hooks) hooks->QueueStart(buildingKey);
}

void CityScene::QueueCancel(std::int32_t buildingKey) {
    if (hooks) hooks->QueueCancel(buildingKey);
}

void CityScene::QueueComplete(std::int32_t buildingKey) {
    if (hooks) hooks->QueueComplete(buildingKey);
}

void CityScene::QueueFinish(std::int32_t buildingKey) {
    if (hooks) hooks->QueueFinish(buildingKey);
}

// ---- ICityQueueSite ----

BuildingModel* CityScene::BuildingByKey(int32_t buildingKey) {
    // This goes through Slots and may therefore attach the slot models on its first call. Null
    // stands both for an unknown key and for slots that do not exist yet.
    SlotModels* slots = Slots();
    return slots != nullptr ? slots->GetBuildingModelByKey(buildingKey) : nullptr;
}

IQueueHookBuilding* CityScene::FindBuilding(int32_t buildingKey) {
    BuildingModel* model = BuildingByKey(buildingKey);
    if (model == nullptr) {
        // Dropping the adapter with its building keeps the map from growing with keys that are no
        // longer in use.
        hookBuildings.erase(buildingKey);
        return nullptr;
    }
    // The map owns the adapters, and the returned pointer holds until the building on this key is
    // replaced or removed, or the scene exits. Callers should ask again for each use instead of
    // keeping it.
    auto& held = hookBuildings[buildingKey];
    // A building rebuilt on the key (a level-up replaces its model) gets a fresh adapter.
    if (!held || held->Model() != model) held = std::make_unique<HookBuilding>(model);
    return held.get();
}

Client::Scenes::Model* CityScene::FindBuildingSlot(int32_t buildingKey) {
    BuildingModel* model = BuildingByKey(buildingKey);
    return model != nullptr ? model->OwnSlotModel() : nullptr;
}

int32_t CityScene::FindBuildingKey(CityBuildingKind kind) {
    SlotModels* slots = Slots();
    if (slots == nullptr) return 0;
    SlotModel* slot = nullptr;
    switch (kind) {
    case CityBuildingKind::Clinic:
        slot = slots->FindSlotModel<ClinicModel>();
        break;
    case CityBuildingKind::Wakeup:
        slot = slots->FindSlotModel<WakeupModel>();
        break;
    case CityBuildingKind::Forge:
        slot = slots->FindSlotModel<ForgeModel>();
        break;
    case CityBuildingKind::HallOfHero:
        slot = slots->FindSlotModel<HallOfHeroModel>();
        break;
    case CityBuildingKind::Soulstone:
        slot = slots->FindSlotModel<SoulstoneModel>();
        break;
    case CityBuildingKind::TradingShip:
        slot = slots->FindSlotModel<TradingShipModel>();
        break;
    case CityBuildingKind::Podium:
        slot = slots->FindSlotModel<PodiumModel>();
        break;
    case CityBuildingKind::Advisor:
        slot = slots->FindSlotModel<AdvisorModel>();
        break;
    case CityBuildingKind::Board:
        slot = slots->FindSlotModel<BoardModel>();
        break;
    case CityBuildingKind::Jail:
    case CityBuildingKind::GiftBuilding:
        // These two kinds have no model type to search for, so the design row decides: the jail by
        // its trait, the gift building by its family.
        for (SlotModel* each : slots->All()) {
            BuildingModel* model = each->GetBuildingModel();
            auto row = model != nullptr ? model->Building() : nullptr;
            if (!row) continue;
            const bool match = kind == CityBuildingKind::Jail ? row->Trait() == Model::BuildingTrait::Jail
                                                              : row->FamilyID() == GiftBuildingFamilyID;
            if (match) {
                slot = each;
                // This leaves the loop with the first match; the break after the loop is the one
                // that leaves the switch.
                break;
            }
        }
        break;
    }
    BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
    // Zero is the answer for "no such building", so callers test for it before they use the key.
    return model != nullptr ? model->BuildingKey() : 0;
}

void CityScene::CompleteQueue(int32_t buildingKey) {
    // Buildings without a job queue fail the cast, and the request passes without effect.
    if (auto* queue = dynamic_cast<QueueBuildingModel*>(BuildingByKey(buildingKey))) queue->CompleteQueue();
}

void CityScene::UpdateLevelTag() {
    // Reads the stored slots only, so a tag update before the buildings are attached is skipped
    // and does not trigger the search.
    if (SlotModels* slots = slotModels.Get()) slots->UpdateLevelTag();
}

void CityScene::ReloadClinicEffect() {
    SlotModels* slots = Slots();
    if (auto* clinic = slots != nullptr ? slots->GetBuildingModel<ClinicModel>(-1) : nullptr)
        clinic->ReloadCurrentEffect();
}

bool CityScene::HasCureCompleteTroops() {
    SlotModels* slots = Slots();
    auto* clinic = slots != nullptr ? slots->GetBuildingModel<ClinicModel>(-1) : nullptr;
    return clinic != nullptr && clinic->HasCureCompleteTroops;
}

bool CityScene::ContextMenuShows(int32_t buildingKey) {
    UICityBuildingModelContextMenu* menu = BuildingContextMenu.Get();
    if (menu == nullptr || !menu->IsShow) return false;
    // The ring stands over the building or over its slot.
    Client::Scenes::Model* target = menu->TargetModel.Get();
    // The target is compared by key and not by object, so the answer stays right when the
    // building's model has been replaced since the ring was opened.
    if (auto* building = dynamic_cast<BuildingModel*>(target)) return building->BuildingKey() == buildingKey;
    if (auto* slot = dynamic_cast<SlotModel*>(target)) return slot->BuildingKey() == buildingKey;
    return false;
}

void CityScene::HideContextMenu() {
    if (UICityBuildingModelContextMenu* menu = BuildingContextMenu.Get()) menu->Hide(false);
}

void CityScene::UpdateCityForest() {
    Model::User* user = CurrentUser();
    if (forests && user != nullptr)
        forests->Offer(user->City().CastleLevel(), user->City().OpenedProductionBuildingSlotsCount());
}

void CityScene::LevelUpCastle() {
    // Going through the trigger keeps the rule of a pending show in one place, so a castle
    // completion without one starts no effect.
    OnHudSceneFxTrigger(HudSceneFxTrigger::LevelUpCastle);
}

void CityScene::CompleteWakeupBuilding(int32_t troopID) {
    SlotModels* slots = Slots();
    auto* wakeup = slots != nullptr ? slots->GetBuildingModel<WakeupModel>(-1) : nullptr;
    // Without the wake-up building there is no review, no respawn and no next queue; the three
    // steps run together or not at all.
    if (wakeup == nullptr) return;
    wakeup->StartTraningCompleteTroopsReview(troopID);
    wakeup->Respawn();
    wakeup->InitializeQueue();
}

void CityScene::OfferTrainingCollection(int32_t buildingKey, const std::function<void()>& collect) {
    // The popup is looked at only if it was created before. A training that finishes with the
    // screen closed, or open on another building, changes nothing here.
    auto* train = TrainPopup ? dynamic_cast<UITrainPopup*>(TrainPopup->CreatedValue()) : nullptr;
    if (train == nullptr || !train->IsOpen) return;
    TrainingBuildingModel* building = train->Building();
    if (building != nullptr && building->BuildingKey() == buildingKey) train->CompleteTraning(collect);
}

void CityScene::MarkCureComplete() {
    SlotModels* slots = Slots();
    if (auto* clinic = slots != nullptr ? slots->GetBuildingModel<ClinicModel>(-1) : nullptr)
        clinic->HasCureCompleteTroops = true;
}

void CityScene::PlayWakeupAnimation() {
    SlotModels* slots = Slots();
    auto* wakeup = slots != nullptr ? slots->GetBuildingModel<WakeupModel>(-1) : nullptr;
    if (AnimationAssist* animation = wakeup != nullptr ? wakeup->AnimatorAssist() : nullptr)
        animation->SetTrigger("Wakeup");
}

void CityScene::FlyGold(Client::Scenes::Model* from, int32_t gold) {
    UIHappeningCanvas* canvas = happening ? happening->GetHappeningCanvas() : nullptr;
    // The flight needs a canvas, a source and a positive amount. The gold display below is updated
    // even when nothing flies, because the user's gold may have changed all the same.
    if (canvas != nullptr && from != nullptr && gold > 0) {
        Model::Reward reward;
        reward.SetGold(gold);
        canvas->ShowFlyingText(from, reward);
    }
    if (UIBaseHUD* hud = HUD()) hud->UpdateCash();
}

void CityScene::OpenClinic() {
    SlotModels* slots = Slots();
    if (auto* clinic = slots != nullptr ? slots->GetBuildingModel<ClinicModel>(-1) : nullptr)
        OnClinic(clinic);
}

void CityScene::OpenNomination() {
    SlotModels* slots = Slots();
    SlotModel* hall = slots != nullptr ? slots->FindSlotModel<HallOfHeroModel>() : nullptr;
    BuildingModel* model = hall != nullptr ? hall->GetBuildingModel() : nullptr;
    // The bubble uses the same handler as the building's own management button, so both ways lead
    // to the same screen.
    if (FunctionAction open = model != nullptr ? FunctionHandler(Model::FunctionType::Management) : nullptr)
        open(model);
}

void CityScene::UpdatePopup() {
    if (auto* shop = dynamic_cast<HudScreens::IUpdateLayout*>(OpenedPopup(CashShopPopup)))
        shop->UpdateLayout();
}

void CityScene::UpdateAlert() {
    HudScene::UpdateAlert();
    if (UICityHUD* hud = CityHUD()) {
        hud->UpdateAlert();
        if (hooks) hooks->UpdateHealModelFx();
    }
}

void CityScene::OpenJail() {
    OpenCityScreen(SceneScreens::JailPopup.popupType, nullptr, false);
}

void CityScene::OpenGatherReport() {
    if (auto* mail = ScreenOf<HudScreens::IMailBoxUIBind>(MailUI)) mail->InitGatherReportPopup();
}

void CityScene::OpenMainQuest() {
    CallQuestUI();
}

void CityScene::OpenDailyQuest() {
    if (auto* quest = ScreenOf<HudScreens::IQuestUIBind>(QuestUI)) quest->SetupDailyPopup();
}

void CityScene::OpenAllianceGift() {
    if (auto* alliance = ScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) alliance->OpenGift();
}

// ---- ways out ----

std::function<void(bool tutorial)>& CityScene::ChangeToWorld() {
    // A function-local static is shared by all city scenes and created on first use. It comes back
    // by reference so that the application can assign it; until then it is empty, and callers test
    // it before the call.
    static std::function<void(bool)> change;
    return change;
}

std::function<void(Model::World::Coordinate tile)>& CityScene::WorldStartTile() {
    static std::function<void(Model::World::Coordinate)> start;
    return start;
}

std::function<void(int32_t slot, std::function<void(int32_t, int32_t)> saved)>&
CityScene::FormationOrganizer() {
    static std::function<void(int32_t, std::function<void(int32_t, int32_t)>)> editor;
    return editor;
}

namespace {

void LeaveForWorld(bool tutorial) {
    // Without an assigned change the request ends in a log line and the player stays in the city.
    if (auto& change = CityScene::ChangeToWorld()) {
        change(tutorial);
        return;
    }
    LogAssist::Info(tutorial ? "City: no tutorial world to change to" : "City: no world map to change to");
}

Bridge* SceneBridge() {
    // Null when no scene manager runs, so that callers can skip leaving values behind.
    return SceneManager::Verify() ? &SceneManager::Instance()->Bridge : nullptr;
}

BridgeValue AllianceBuildingValue(const std::shared_ptr<const Model::AllianceBuilding>& building) {
    // The building travels as a type-erased shared pointer, which also keeps it alive during the
    // scene change. The second argument turns it into text, its id or nothing for null. The
    // any_cast needs exactly the stored pointer type and throws for another one.
    return BridgeValue(std::any(building), [](const std::any& stored) {
        const auto& held = std::any_cast<const std::shared_ptr<const Model::AllianceBuilding>&>(stored);
        return held ? std::to_string(held->ID()) : std::string();
    });
}

} // namespace

void CityScene::OnClickMoveToWorld() {
    Model::User* user = CurrentUser();
    // Without a user the flag is false, so the ordinary world map is chosen.
    const bool tutorial = user != nullptr && !user->General().FinishedTutorial();
    // A guidance pointing at the world button goes on with its next step on the world map.
    HudScreens::IGuidanceProcessor* guidance = tutorial ? nullptr : GuidanceProcessor();
    Bridge* bridge = SceneBridge();
    // The next step is stored only while a guidance is active and its present target is the world
    // button. A guidance at step 2 leaves step 3 on the bridge, which the world map can then
    // continue with.
    if (guidance != nullptr && bridge != nullptr && guidance->GuidanceActive() &&
        guidance->CurrentTargetName() ==
            Model::GuidanceTarget::GetName(Model::GuidanceTargetTrait::Button, "World"))
        bridge->Insert(BridgeTrait::GuidanceStep,
                       GuidanceGoal{guidance->GuidanceGoalValue(), guidance->GuidanceQuestKey(),
                                    guidance->GuidanceStep() + 1},
                       true);
    LeaveForWorld(tutorial);
}

void CityScene::OnPutDownAllianceBuildingCapital(
    const std::shared_ptr<const Model::AllianceBuilding>& building) {
    Model::User* user = CurrentUser();
    Bridge* bridge = SceneBridge();
    // The check covers all three parts before anything is stored, so the bridge does not end up
    // with a coordinate but no building.
    if (bridge == nullptr || user == nullptr || !building) return;
    bridge->Insert(BridgeTrait::CacheWorldCamraMoveCoordinate, user->World().CityLocation(), true);
    bridge->Insert(BridgeTrait::CachePutDownTargetAllianceBuilding, AllianceBuildingValue(building), true);
    LeaveForWorld(false);
}

void CityScene::OnPutDownAllianceBuildingFlag() {
    // The flag is the building whose id is one above its family's id. If there is no such row the
    // null pointer is caught in the method called here, and the player stays in the city.
    OnPutDownAllianceBuildingCapital(
        Model::AllianceBuilding::Get(Model::AllianceBuilding::FlagFamilyID() + 1));
}

void CityScene::OnWorldCameraMove(EventArgs<>& e) {
    // The event comes in under its plain base type. If it carries no coordinate the cast gives
    // null and the scene does not change.
    auto* args = dynamic_cast<EventArgs<Model::World::Coordinate>*>(&e);
    Bridge* bridge = SceneBridge();
    if (bridge == nullptr || args == nullptr) return;
    bridge->Insert(BridgeTrait::CacheWorldCamraMoveCoordinate, args->Value(), true);
    LeaveForWorld(false);
}

void CityScene::MoveCityComplete(Model::World::Coordinate coordinate) {
    // The scene changes even without a bridge; in that case the world map is simply not told about
    // the moved castle.
    if (Bridge* bridge = SceneBridge()) bridge->Insert(BridgeTrait::MovedRandomUserCastle, coordinate, true);
    LeaveForWorld(false);
}

} // namespace Tarnwick::Skarvo::Client
