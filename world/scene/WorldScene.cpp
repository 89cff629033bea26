/*
 * Runs the world map scene: it loads the camera, HUD and overlays and keeps them in step with the
 * map model. Start-up goes from Awake, which makes the model and listens to its events, to
 * StartSequence, which installs the hooks and takes over what the city handed on. From then on
 * LateUpdate drives the frame. Tile changes and camera moves set needUpdate, and UpdateWorldModel
 * does its costly refresh when that flag, the camera, the model or the open menu's area calls for
 * it. MoveCameraTo is the shared way to bring a tile into view, and Exit takes the hooks out
 * before the base scene leaves.
 */
#include "world/scene/WorldScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/FixedObjectLoader.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "app/scenes/UILayer.h"
#include "app/sound/SoundManager.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceDiplomacyController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "core/scene/Bridge.h"
#include "data/AllianceBuilding.h"
#include "data/Guidance.h"
#include "data/Monster.h"
#include "data/TileFamily.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/DeveloperPanel.h"
#include "hud/GuidanceGoal.h"
#include "hud/HudScreenFactories.h"
#include "hud/HudScreens.h"
#include "hud/MarketScreens.h"
#include "hud/SceneScreens.h"
#include "hud/WorldOnboarding.h"
#include "model/user/User.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Throne.h"
#include "model/world/Tile.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"
#include "world/bookmarks/UIBookMarkListPopup.h"
#include "world/bookmarks/UIBookMarkPopup.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"
#include "world/features/WorldFeatureScreens.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/marches/UITimerGauges.h"
#include "world/minimap/MinimapScene.h"
#include "world/model/PutDownModel.h"
#include "world/model/TileModel.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/objects/WorldModelTags.h"
#include "world/objects/WorldWarMarks.h"
#include "world/scene/WorldOverlayAreas.h"
#include "world/search/UICoordinateSearchPopup.h"
#include "world/territory/AllianceTerritory.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// SetUnder and Restore use this to hide and show the map while its scenes stay loaded. Null roots
// are passed over.
void SetRootsActive(std::string_view sceneName, bool active) {
    Motor::Scene scene = Motor::SceneManager::GetSceneByName(sceneName);
    for (Motor::GameObject* root : scene.GetRootGameObjects())
        if (root != nullptr) root->SetActive(active);
}

} // namespace

// Defined here rather than in the class, where the types behind the unique_ptr members are
// complete and can be destroyed.
WorldScene::WorldScene() = default;
WorldScene::~WorldScene() = default;

// A slot that outlives a single scene: a tile written here before the map opens is where the
// camera starts. LoadCamera empties it, so a request counts for one start.
std::optional<Skarvo::Model::World::Coordinate>& WorldScene::DefaultTilePosition() {
    static std::optional<Coordinate> position;
    return position;
}

// The way out to the city, kept as a replaceable callback. While it is empty, OnClickMoveToCity
// just writes a log line.
std::function<void()>& WorldScene::ChangeToCity() {
    static std::function<void()> change;
    return change;
}

// ---- creation and start ----

void WorldScene::Awake() {
    HudScene::Awake();
    InstallPopupOpeners();
    // The popups of monsters, dungeons, the hell gate and resource sites.
    InstallWorldFeaturePopups(*this);
    if (auto& show = SceneServices::Current().RequestShowLoading) show();
    // The model sits on an object of its own, which is why Destroy has to remove that object by
    // hand.
    Motor::GameObject* object = Motor::GameObject::Create("[WorldModel]");
    worldModel = object->AddComponent<WorldModel>();
    // The sender may be null here. Otherwise it has to be a MarchAppearanceModel, since a void
    // pointer carries no type that could be checked.
    Subscribe(worldModel->FinishedMarch, [this](void* sender, EventArgs<>&) {
        needUpdate = true;
        if (sender != nullptr) CloseMenusOfMarch(static_cast<MarchAppearanceModel*>(sender)->MarchID());
    });
    // Both tile events must pass a TileModel pointer as the sender, and the same one for the same
    // object: the handlers cast it straight back and use its address as the key into territoryOf.
    Subscribe(worldModel->BoundTileData,
              [this](void* sender, EventArgs<>&) { OnBoundWorldTileData(sender); });
    Subscribe(worldModel->EnteredPool,
              [this](void* sender, EventArgs<>&) { OnEnteredPoolWorldTileModel(sender); });
    sceneFx = std::make_unique<HudSceneFx>(*this);
    if (Controller::GameController* game = Controller::RunningGame())
        Subscribe(
            game->Alliance().RemoveWarRallyHandler,
            [this](const std::shared_ptr<Skarvo::Model::World::WarRally>& rally) { RemoveRallyIcon(rally); });
    DeveloperPanel::Add(DeveloperPage::Alliance);
}

// A coroutine whose order matters. The scene's assets come first, then the camera and overlays
// that the first refresh draws with. ReadyToHandler is set just before the presenter hooks go in,
// because those hooks drop calls until it is true.
Motor::Routine WorldScene::StartSequence() {
    co_await HudScene::StartSequence();
    co_await LoadSceneAssetAsync(SceneAssetName, true);

    LoadCamera();
    LoadOverlays();
    InstallContextMenus();
    ReadyToHandler = true;
    InstallPresenterHooks(true);
    Controller::GameController* game = Controller::RunningGame();
    Skarvo::Model::User* user = CurrentUser();
    if (game != nullptr && user != nullptr) {
        const Coordinate castle = user->World().CityLocation();
        game->World().SetWorldCenter(castle.X, castle.Y);
    }
    // MoveCameraTo has left needUpdate set, so with a camera found this first pass runs the full
    // refresh while the loading screen is still up.
    UpdateWorldModel();
    // The map's fixed decoration comes one object a frame while the map goes on.
    if (auto* loader = Motor::Object::FindObjectOfType<FixedObjectLoader>())
        StartCoroutine(loader->LoadPrefabs());
    UpdateAllianceSupportList();
    // Marches already under way raise no new event for the HUD, so each is handed to its list once
    // here.
    if (user != nullptr && worldHUD.Get() != nullptr && worldHUD->HasMarchQueueList())
        for (const auto& [id, march] : user->World().Marches())
            worldHUD->UpdateMarch(id);
    // A single valid alert is enough to start the map with the alert music instead of the usual
    // track.
    if (SoundManager::Verify())
        SoundManager::Instance()->PlayBGM(
            game != nullptr && game->World().ValidAlertCount() >= 1 ? "BGM_Alert" : "BGM_World");
    // Ends the loading screen that Awake asked for. An early exit added above this line would
    // leave it up.
    if (auto& hide = SceneServices::Current().RequestHideLoading) hide();
    CheckAllianceReceivedInitialReward();
    if (SceneManager::Verify()) {
        // The hand-overs below are independent. Get gives null when a value is absent or of
        // another type, and that step is then skipped without stopping the next.
        Bridge& bridge = SceneManager::Instance()->Bridge;
        // A guidance step the city handed over goes on here.
        BridgeValue step = bridge.Return(BridgeTrait::GuidanceStep);
        if (const GuidanceGoal* goal = step.Get<GuidanceGoal>())
            if (auto* processor = dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance()))
                processor->StartGuidance(this, goal->Goal, goal->QuestKey, goal->Step);
        // A capital or flag the city asked to place: its placement starts here, over the castle.
        BridgeValue placement = bridge.Return(BridgeTrait::CachePutDownTargetAllianceBuilding);
        using BuildingPtr = std::shared_ptr<const Skarvo::Model::AllianceBuilding>;
        if (const BuildingPtr* building = placement.Get<BuildingPtr>(); building != nullptr && *building) {
            if ((*building)->Trait() == Skarvo::Model::AllianceBuildingTrait::Flag)
                OnPutDownAllianceBuildingFlag();
            else if ((*building)->Trait() == Skarvo::Model::AllianceBuildingTrait::Capital)
                OnPutDownAllianceBuildingCapital(*building);
        }
        // Runs after LoadCamera has placed the view, so a tile asked for through the bridge wins
        // over the starting tile.
        BridgeValue move = bridge.Return(BridgeTrait::CacheWorldCamraMoveCoordinate);
        if (const Coordinate* target = move.Get<Coordinate>()) MoveCameraTo(*target);
        // The city hands over the castle's new place as a coordinate (an optional one is taken too).
        BridgeValue moved = bridge.Return(BridgeTrait::MovedRandomUserCastle);
        if (const Coordinate* target = moved.Get<Coordinate>())
            PlayMovedUserCastle(*target);
        else if (const auto* optional = moved.Get<std::optional<Coordinate>>();
                 optional != nullptr && *optional)
            PlayMovedUserCastle(**optional);
    }
    LogAssist::Info("World: ready");
    UpdatedVIP();
}

// Picks the starting tile in order: the one asked for in DefaultTilePosition, else the player's
// castle, else a default Coordinate when there is no user. Then it wires the camera's touches to
// the scene.
void WorldScene::LoadCamera() {
    Motor::GameObject* object = Motor::GameObject::Find(CameraObjectName);
    TouchCamera* camera = object != nullptr ? object->GetComponent<TouchCamera>() : nullptr;
    Camera = camera;
    std::optional<Coordinate>& asked = DefaultTilePosition();
    Coordinate start;
    if (asked) {
        start = *asked;
    } else if (Skarvo::Model::User* user = CurrentUser()) {
        start = user->World().CityLocation();
    }
    // Cleared before the camera check, so a request is used up even when no camera is found and
    // can't steer a later start.
    asked.reset();
    if (camera == nullptr) return;
    MoveCameraTo(start);
    // The callbacks hold a Ref instead of the bare pointer and test it on each touch, so a touch
    // that arrives after the scene is gone does nothing.
    Motor::Ref<WorldScene> self(this);
    camera->OnTouchDown = [self] {
        // A finger on the map: the player looks where he drags, or at what his tap opens.
        if (WorldScene* scene = self.Get()) {
            scene->lookedAt.reset();
            scene->TouchDown();
        }
    };
    camera->OnTouchUp = [self](Motor::GameObject* touched) {
        if (WorldScene* scene = self.Get())
            scene->OnTouchUp(touched != nullptr ? touched->transform() : nullptr);
    };
    // 3D sounds of the map are heard from the camera.
    if (auto& attach = SceneServices::Current().AttachAudioListener) attach(camera->transform());
    // The content tutorials still ahead of the player, with the map's camera.
    if (auto& lend = WorldOnboarding::LendCamera()) lend(camera);
}

// Centres the view on a tile and makes it the one KeepLookedAtClear looks after. The tile index is
// turned into a world position first, and the camera moves over the ground plane by x and z.
// Without a camera nothing changes, not even lookedAt.
void WorldScene::MoveCameraTo(Coordinate tile) {
    TouchCamera* camera = Camera.Get();
    if (camera == nullptr) return;
    const Motor::Vector3 at = TileModel::ConvertTileIndexToWorldPosition(tile.X, tile.Y);
    camera->SetCameraPosition(at.x, at.z);
    needUpdate = true;
    lookedAt = tile;
    // HudLayout returns -2 or more, so -3 matches no layout. That makes KeepLookedAtClear check
    // the new tile even if the HUD looks the same as before.
    hudLayoutKept = -3;
}

// Boils the HUD's state down to one number to compare between frames: -2 while the HUD or its
// canvas is hidden, -1 while it shows no march list, else the count of active rows. Three shown
// marches give 3, and a fourth changes the layout to 4.
int32_t WorldScene::HudLayout() const {
    UIWorldHUD* hud = worldHUD.Get();
    if (hud == nullptr || !hud->gameObject()->activeInHierarchy()) return -2;
    const Motor::Canvas* canvas = hud->gameObject()->GetComponent<Motor::Canvas>();
    if (canvas != nullptr && !canvas->enabled()) return -2;
    UIMarchQueueList* list = hud->MarchQueueList();
    if (list == nullptr || list->ListParent() == nullptr || !list->ListParent()->activeInHierarchy())
        return -1;
    int32_t rows = 0;
    for (UIMarchQueue* row : list->Rows())
        rows += row->gameObject()->activeInHierarchy() ? 1 : 0;
    return rows;
}

// Moves the camera when the HUD covers the object last looked at. It acts once per layout and once
// per MoveCameraTo, not on each frame, so the view stays put after the correction. A finger on the
// map resets lookedAt, and from then on no object is found to correct for.
void WorldScene::KeepLookedAtClear() {
    const int32_t layout = HudLayout();
    // Stored before the first return, so the next frame has this frame's layout to compare with.
    // Only a layout seen twice in a row counts as settled.
    const int32_t before = std::exchange(hudLayoutSeen, layout);
    if (layout == hudLayoutKept) return;
    TouchCamera* camera = Camera.Get();
    WorldModel* model = worldModel.Get();
    // A glide under way, the HUD hidden under a screen or its list laid out anew in this frame (its rows
    // take their places in the canvas's next layout): held until the view and the HUD rest.
    if (camera == nullptr || model == nullptr || camera->Hold() || layout == -2 || layout != before) return;
    // Marked as handled before the object is looked up: whatever the checks below decide, this
    // layout is not tried again.
    hudLayoutKept = layout;
    TileModel* object = lookedAt ? model->GetShowingTile(*lookedAt) : nullptr;
    const Motor::Camera* view = camera->CachedCamera();
    if (object == nullptr || view == nullptr || !object->gameObject()->activeInHierarchy()) return;
    // What the object draws: its look ("Art").
    const std::optional<Motor::Rect> picture = DrawnPicturesArea(*object->transform(), *view);
    if (!picture) return;
    // More than a sliver of it under what the HUD draws over the map (a row of the march list, a column's
    // icon, a band).
    bool covered = false;
    // Each HUD part is measured against the picture by itself; overlaps are not added up. For a
    // picture of 200 by 100 the limit is 800 square pixels, so an overlap of 40 by 30 counts as
    // covered and one of 30 by 20 does not.
    for (const Motor::Rect& part : HudDrawnAreas(HUD())) {
        const float w = std::min(part.xMax(), picture->xMax()) - std::max(part.xMin(), picture->xMin());
        const float h = std::min(part.yMax(), picture->yMax()) - std::max(part.yMin(), picture->yMin());
        if (w > 0 && h > 0 && w * h > 0.04f * picture->width * picture->height) covered = true;
    }
    if (!covered) return;
    const Motor::Rect clear = MenuClearArea();
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    // Guards the divisions by the screen size below, and a HUD that leaves no clear part to move
    // to.
    if (clear.width <= 0 || clear.height <= 0 || width <= 0 || height <= 0) return;
    // The middle of its picture is brought to the middle of the clear part.
    const Motor::Vector3 at = object->transform()->position();
    const Motor::Vector3 drawn = view->WorldToScreenPoint(at);
    // The object's own point moves by the same offset as its picture. With the clear middle at
    // (540, 900), the picture's at (540, 700) and the object drawn at (540, 660), the target is
    // (540, 860).
    const Motor::Vector2 to(drawn.x + clear.center().x - picture->center().x,
                            drawn.y + clear.center().y - picture->center().y);
    // AnchorShowing takes the target as a share of the screen, hence the division by width and
    // height.
    const Motor::Vector3 anchor = camera->AnchorShowing(at, Motor::Vector2(to.x / width, to.y / height));
    // Set on the camera directly: going through MoveCameraTo would reset hudLayoutKept and start
    // this check over again.
    camera->SetCameraPosition(anchor.x, anchor.z);
    needUpdate = true;
}

UIBaseHUD* WorldScene::HUD() const {
    return worldHUD.Get();
}

// Returns false when there is no UI manager or the HUD fails to load. The handlers are set on the
// fresh HUD at once, so its buttons lead to this scene's methods from the start.
bool WorldScene::OnLoadHUD() {
    if (!UIManager::Verify()) return false;
    Motor::Transform* main = MainLayer() != nullptr ? MainLayer()->transform() : nullptr;
    // Uses the base HUD's asset path with the world's own HUD type.
    worldHUD = UIManager::Instance()->LoadUI<UIWorldHUD>(UIBaseHUD::AssetPath, main);
    UIWorldHUD* hud = worldHUD.Get();
    if (hud == nullptr) return false;
    hud->SetMoveToWorldEventHandler([this](void*, EventArgs<>&) { OnClickMoveToCity(); });
    hud->SetFocusOnHome([this](void*, EventArgs<>&) { OnFocusOnHome(); });
    hud->SetCoordinateSearch([this](void*, EventArgs<>&) { OpenCoordinateSearch(); });
    hud->SetBookMarkList([this](void*, EventArgs<>&) { OpenBookmarkList(); });
    hud->SetOnClikcWorldSearchEvnetHandler([this](void*, EventArgs<>&) { OpenVipFinder(); });
    // The two march handlers cast the sender without a check, so the HUD must raise them with the
    // UIMarchQueue row that was clicked.
    hud->SetClickMarchQueueEvent(
        [this](void* sender, EventArgs<>&) { OnClickMarchQueue(static_cast<UIMarchQueue*>(sender)); });
    hud->SetMarchShortcutClick(
        [this](void* sender, EventArgs<>&) { OnClickMarchShortcut(static_cast<UIMarchQueue*>(sender)); });
    hud->ClickMinimap = [this](void*, EventArgs<>&) { OpenMinimap(); };
    // The event button the map's HUD shows as the city's does opens the same screen.
    if (Button* button = hud->FindButton("Btn_Event"))
        button->SetAction([this](void*, EventArgs<>&) { OpenEvents(); });
    hud->UpdateAlert();
    return true;
}

// ---- each frame ----

void WorldScene::LateUpdate() {
    // The order within the frame matters: KeepLookedAtClear may move the camera and set
    // needUpdate, and UpdateWorldModel right after it answers in the same frame.
    HudScene::LateUpdate();
    KeepLookedAtClear();
    UpdateWorldModel();
    Skarvo::Model::User* user = CurrentUser();
    if (user != nullptr) {
        const DateTime now = user->Now();
        // Counting rewards is held to one run per QuestThrottleTicks. The firstQuest flag lets the
        // first run through without waiting for that span.
        if (firstQuest || (now - lastUpdateTime).Ticks() > QuestThrottleTicks) {
            firstQuest = false;
            lastUpdateTime = now;
            UpdateQuest();
        }
        if (UIBaseHUD* hud = HUD()) hud->UpdatePackage(now);
        StepTerritoryLines(now, Motor::Time::deltaTime());
    }
    // Exit resets sceneFx, so a frame that still comes after it has to find the pointer empty and
    // pass on.
    if (sceneFx) sceneFx->Update();
    // Follows UpdateWorldModel, so the gauges are placed with the view and objects of this frame.
    if (UITimerGauges* gauges = timerGauges.Get()) gauges->UpdateTargetModel();
    // The material animations (sprite sheets such as a burning castle's fire, march lines and figures) step
    // after everything else of the frame.
    if (Singletone<MaterialAnimationManager>::Validate()) MaterialAnimationManager::Instance().Update();
}

// Gives the angle in degrees, signed by the side of a on which b lies when seen along the y axis.
// From (1, 0, 1), the direction (0, 0, 1) gives 45 and (1, 0, 0) gives -45. A vector of zero
// length gives 0.
float WorldScene::GetAngleBetween3DVector(Motor::Vector3 a, Motor::Vector3 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths <= 0.0f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN; the clamp prevents
    // that.
    const float cosine = std::clamp(Motor::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    return Motor::Vector3::Cross(a, b).y < 0.0f ? angle : -angle;
}

// An empty Rect stands for no open menu. UpdateWorldModel compares this value with the kept one,
// so opening, moving and closing a menu all show up as a change.
Motor::Rect WorldScene::OpenMenuArea() const {
    UIWorldModelContextMenu* menu = openMenu.Get();
    if (menu == nullptr || !menu->IsShow || !menu->gameObject()->activeInHierarchy()) return Motor::Rect();
    return menu->DrawnArea();
}

// Has two parts. The centre, the marches and the war markers are updated on each call; the rest
// runs when something has changed. Called from LateUpdate, from StartSequence and from the
// presenter's hook. Without a camera or model it returns at once and needUpdate stays set for a
// later call.
void WorldScene::UpdateWorldModel() {
    TouchCamera* camera = Camera.Get();
    WorldModel* model = worldModel.Get();
    if (camera == nullptr || model == nullptr) return;
    const Motor::Vector3 cameraPosition = camera->CameraPosition();
    model->UpdateCurrentCenterCoordinate(cameraPosition.x, cameraPosition.z);
    model->UpdateMarches();
    if (UIWorldWarMarker* marker = warMarker.Get()) marker->UpdateMarkers();
    Controller::GameController* game = Controller::RunningGame();

    // The sources are asked in turn until one reports a change; those after it are not asked in
    // that pass.
    bool refresh = camera->IsChangeCameraState();
    if (!refresh) refresh = model->IsUpdate();
    if (!refresh) refresh = needUpdate;
    // The KeptAreas callback stores the new area when the tags ask for it, which ends this
    // difference.
    if (!refresh) refresh = OpenMenuArea() != menuAreaKept;
    if (!refresh) return;
    ++refreshCount;

    if (UIWorldHUD* hud = worldHUD.Get()) {
        currentLocation = Coordinate(TileModel::ConvertTileIndexX(cameraPosition.x),
                                     TileModel::ConvertTileIndexY(cameraPosition.z));
        // The panel shows each index less one: the tile (101, 58) reads as 100 and 57. OpenMinimap
        // makes the same shift, so the two must change together.
        hud->SetLocation(currentLocation.X - 1, currentLocation.Y - 1);
        Skarvo::Model::User* user = CurrentUser();
        if (user != nullptr && UIManager::Verify()) {
            const Coordinate castle = user->World().CityLocation();
            const double distance = Coordinate::GetDistance(castle, currentLocation);
            const Motor::Vector3 castlePosition =
                TileModel::ConvertTileIndexToWorldPosition(castle.X, castle.Y);
            // The compass is needed only while the castle is out of view, so its screen position
            // decides whether it shows, and the angle and distance are left alone otherwise.
            const Motor::Vector2 screen = UIManager::Instance()->GetWorldToScreenPostion(castlePosition);
            const bool offScreen = !UIManager::Instance()->IsOnScreen(screen);
            hud->SetActiveCompass(offScreen);
            if (offScreen) {
                // The angle is measured from the map's diagonal (1, 0, 1) to the direction of the
                // castle.
                hud->SetCompassAngle(GetAngleBetween3DVector(Motor::Vector3(1.0f, 0.0f, 1.0f),
                                                             castlePosition - cameraPosition));
                // The cast cuts the fraction off: a distance of 12.9 shows as 12.
                hud->SetOwnerCastelDistance(static_cast<int32_t>(distance));
            }
        }
    }
    (void)game;
    if (Throne) Throne->WorldUpdated();
    // The models are updated before the tags and the marker positions, which are laid over them.
    model->ForeachModels([this](TileModel& shown) { UpdateTileModel(&shown); });
    if (WorldModelTagManager* tags = tagManager.Get()) tags->RefreshAll();
    if (UIWorldWarMarker* marker = warMarker.Get()) marker->UpdatePosition();
    // A placement checks its spot again against what the map shows now.
    if (PutDownModel* preview = buildingEditor->Building()) {
        preview->CheckBuildable();
        buildingEditor->PlaceFrame();
    }
    // Cleared at the end of a full pass, so a request survives the early returns above.
    needUpdate = false;
}

// Adds up rewardable main quests and achievements, such as 2 and 3 for 5, and touches the HUD when
// the sum differs from the last one shown.
void WorldScene::UpdateQuest() {
    Skarvo::Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const int32_t count = user->Quest().GetMainRewardableCount() + user->Achievement().GetRewardableCount();
    UIBaseHUD* hud = HUD();
    // Without a HUD the count is not stored, so it still reaches the HUD once there is one.
    if (hud == nullptr || count == questCount) return;
    questCount = count;
    hud->RefreshQuest(count);
}

// Rebuilds one tile's object from the current data. Tiles outside the part of the map the model
// holds are ignored, and whether an object was newly made is of no interest here.
void WorldScene::RefreshTileModel(Coordinate coordinate) {
    WorldModel* model = worldModel.Get();
    if (model == nullptr || !model->ContainsLocation(coordinate.X, coordinate.Y)) return;
    bool created = false;
    model->UpdateTileModel(coordinate.X, coordinate.Y, created);
}

// Entry point for a tile the server data changed; a null tile means that nothing is left at the
// coordinate. The object is refreshed in both cases: here when the tile is null, else through
// UpdateEliteResourcePopup.
void WorldScene::UpdateAfterTileChanged(Coordinate coordinate,
                                        const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
    CheckContextMenu(coordinate, tile);
    // A tile that is gone takes its object with it.
    if (!tile) RefreshTileModel(coordinate);
    UpdateEliteResourcePopup(tile);
    OpenedDungeonExpeditionMenu(tile);
    needUpdate = true;
}

// Does the popup half of UpdateAfterTileChanged, without checking the context menu or asking for a
// full refresh.
void WorldScene::UpdatePopup(const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
    UpdateEliteResourcePopup(tile);
    OpenedDungeonExpeditionMenu(tile);
}

// Refreshes the tile's object before telling the listener, so a popup that reacts finds the map up
// to date. The listener is optional, and a null tile is ignored.
void WorldScene::UpdateEliteResourcePopup(const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
    if (!tile) return;
    RefreshTileModel(tile->Coordinate());
    if (EliteResourceTileChanged) EliteResourceTileChanged(tile);
}

// Passes the tile on to whoever set the callback; nothing happens for a null tile or without a
// listener.
void WorldScene::OpenedDungeonExpeditionMenu(const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
    if (tile && DungeonExpeditionTileChanged) DungeonExpeditionTileChanged(tile);
}

void WorldScene::UpdateUserCastle(const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
    if (tile) RefreshTileModel(tile->Coordinate());
}

// Fills or empties the slots through which controllers reach the map. Emptying just assigns null,
// so Exit and Destroy may both do it. Without a running game nothing is touched.
void WorldScene::InstallPresenterHooks(bool install) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    auto& presenter = game->Presenter();
    if (!install) {
        presenter.UpdateAfterTileChanged = nullptr;
        presenter.UpdateWorldModel = nullptr;
        presenter.MoveCityComplete = nullptr;
        WorldTileRefresh::Hook() = nullptr;
        return;
    }
    // The hooks sit in objects outside the scene, so they capture a Ref and look the scene up on
    // each call.
    Motor::Ref<WorldScene> self(this);
    presenter.UpdateAfterTileChanged = [self](Coordinate coordinate,
                                              const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
        if (WorldScene* scene = self.Get(); scene != nullptr && scene->ReadyToHandler)
            scene->UpdateAfterTileChanged(coordinate, tile);
    };
    // Sets needUpdate and then runs the update at once, so the caller sees the refreshed map
    // without waiting for the next frame.
    presenter.UpdateWorldModel = [self] {
        if (WorldScene* scene = self.Get(); scene != nullptr && scene->ReadyToHandler) {
            scene->needUpdate = true;
            scene->UpdateWorldModel();
        }
    };
    WorldTileRefresh::Hook() = [self](const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
        if (WorldScene* scene = self.Get()) {
            scene->UpdateUserCastle(tile);
            scene->needUpdate = true;
        }
    };
    // The incoming-march alerts reach the scene through its UpdateAlert, which the client's presenter
    // hook calls on whichever HUD scene is current.
}

// ---- navigation ----

void WorldScene::OnClickMoveToCity() {
    // A guidance pointing at the city button goes on with its next step in the city.
    auto* guidance = dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance());
    // The hand-over takes place only if the guidance points at this very button. It goes into the
    // bridge before the change of scene, with the step raised by one: a guidance at step 4 goes on
    // at step 5.
    if (guidance != nullptr && guidance->GuidanceActive() &&
        guidance->CurrentTargetName() ==
            Skarvo::Model::GuidanceTarget::GetName(Skarvo::Model::GuidanceTargetTrait::Button, "World") &&
        SceneManager::Verify())
        SceneManager::Instance()->Bridge.Insert(BridgeTrait::GuidanceStep,
                                                GuidanceGoal{guidance->GuidanceGoalValue(),
                                                             guidance->GuidanceQuestKey(),
                                                             guidance->GuidanceStep() + 1},
                                                true);
    // The callback is the last thing done here, since the scene may be on its way out once it
    // returns.
    if (auto& change = ChangeToCity()) {
        change();
        return;
    }
    LogAssist::Info("World: no city to change to");
}

// Goes through MoveToWorldWithCoordinate, so going home also closes the open popups.
void WorldScene::OnFocusOnHome() {
    if (Skarvo::Model::User* user = CurrentUser()) MoveToWorldWithCoordinate(user->World().CityLocation());
}

void WorldScene::OpenMinimap() {
    // The tile the location panel shows.
    MinimapScene::DefaultTilePosition() = Coordinate(currentLocation.X - 1, currentLocation.Y - 1);
    if (SceneManager::Verify()) SceneManager::Instance()->LoadOverlayScene<MinimapScene>();
}

// Lists the screens this scene brings along. The list is built on the first call and holds
// addresses, so the declarations must be objects of static lifetime.
const std::vector<const ScreenDeclaration*>& WorldScene::OwnScreens() {
    static const std::vector<const ScreenDeclaration*> screens = {
        &WorldModelTagManager::Screen,    &UIWorldWarMarker::Screen,      &UITimerGauges::Screen,
        &UICoordinateSearchPopup::Screen, &UIBookMarkListPopup::Screen,   &UIBookMarkPopup::Screen,
        &UIBookmarkSharePopup::Screen,    &UIMarchBuffPopup::Screen,      &MarchTroopInfoPopup::Screen,
        &UIMarchScoutPopup::Screen,       &UIReinforcementsPopup::Screen,
    };
    return screens;
}

// Loads the popup on first use and keeps it for later calls. Setup runs on each opening, so the
// popup gets its callback anew every time.
void WorldScene::OpenCoordinateSearch() {
    if (coordinateSearchPopup.Get() == nullptr) {
        if (!UIManager::Verify()) return;
        Motor::Transform* layer = PopupLayer() != nullptr ? PopupLayer()->transform() : nullptr;
        coordinateSearchPopup =
            UIManager::Instance()->LoadUI<UICoordinateSearchPopup>(UICoordinateSearchPopup::AssetPath, layer);
    }
    UICoordinateSearchPopup* popup = coordinateSearchPopup.Get();
    if (popup == nullptr) return;
    Motor::Ref<WorldScene> self(this);
    popup->Setup([self](Coordinate tile) {
        if (WorldScene* scene = self.Get()) scene->MoveToWorldWithCoordinate(tile);
    });
}

namespace {
// The finder is held as a plain component, and this cast reaches its interface. It gives null for
// a null component or for one without that interface.
HudScreens::IVipFinderPopup* FinderOf(Motor::Component* screen) {
    return dynamic_cast<HudScreens::IVipFinderPopup*>(screen);
}
} // namespace

// Makes the finder on first use and returns the kept one afterwards, or null when it can't be
// made. It is made through the screen factory from a declaration, so this scene knows just the
// interface.
HudScreens::IVipFinderPopup* WorldScene::MakeVipFinder() {
    if (vipFinder.Get() == nullptr) {
        Motor::Transform* layer = PopupLayer() != nullptr ? PopupLayer()->transform() : nullptr;
        const ScreenDeclaration& screen = SceneScreens::UIVipFinderPopup;
        Motor::Component* made = HudScreenFactories::Current().Create(
            HudScreenLoad{screen.popupType, screen.path, layer, screen.kind, this});
        HudScreens::IVipFinderPopup* finder = FinderOf(made);
        // Checked before the component is kept: a screen without the finder interface is not
        // stored, and the next call tries again.
        if (finder == nullptr) return nullptr;
        vipFinder = made;
        Motor::Ref<WorldScene> self(this);
        finder->SetFindAction([self](Coordinate tile) {
            if (WorldScene* scene = self.Get()) scene->MoveToWorldWithCoordinate(tile);
        });
    }
    return FinderOf(vipFinder.Get());
}

// Works as MakeVipFinder does, but keeps whatever the factory returns; a null result leads to
// another try on the next call.
Motor::Component* WorldScene::MakeEvents() {
    if (events.Get() == nullptr) {
        Motor::Transform* layer = PopupLayer() != nullptr ? PopupLayer()->transform() : nullptr;
        const ScreenDeclaration& screen = SceneScreens::EventPopup;
        events = HudScreenFactories::Current().Create(
            HudScreenLoad{screen.popupType, screen.path, layer, screen.kind, this});
    }
    return events.Get();
}

// The cast does two jobs: it skips a null result from MakeEvents and a screen that is no popup
// menu.
void WorldScene::OpenEvents() {
    if (auto* popup = dynamic_cast<PopupMenuBase*>(MakeEvents())) popup->OpenPopupMenu();
}

void WorldScene::OpenVipFinder() {
    HudScreens::IVipFinderPopup* finder = MakeVipFinder();
    if (finder == nullptr) return;
    // A running quest guidance that asks for a world object opens the finder on that object.
    if (auto* guidance = dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance());
        guidance != nullptr && guidance->GuidanceActive()) {
        const auto hint =
            guidance->HintWorldObject(guidance->GuidanceGoalValue(), guidance->GuidanceQuestKey());
        // A trait of 0 means that the guidance names no world object, and the finder then opens in
        // its normal way.
        if (hint.Trait != 0) {
            finder->OpenFinder(0, hint.Trait, hint.Argument);
            return;
        }
    }
    finder->OpenFinder();
}

// Suggests one level above the player's best kill, but no higher than the given monster. With a
// best of 7, a level 10 monster gives 8; with a best of 10 or 12 it gives 10.
int32_t WorldScene::NextMonsterSearchLevel(int32_t monsterLevel, int32_t killedMaxLevel) {
    return killedMaxLevel < monsterLevel ? killedMaxLevel + 1 : monsterLevel;
}

// Reads the level from the monster's data row. A missing row counts as level 1, and without a user
// the level is taken as it is.
void WorldScene::SearchNextLevelMonster(const NormalMonsterModel& monster) {
    auto row = Skarvo::Model::Monster::Get(monster.MonsterID());
    int32_t level = row ? row->Level() : 1;
    if (Skarvo::Model::User* user = CurrentUser())
        level = NextMonsterSearchLevel(level, user->World().GetKilledMonsterMaxLevel());
    SearchNextLevelMonster(level);
}

// Opens the finder on monsters of exactly this level. Any limit by the player's kills has been
// applied by the overload above.
void WorldScene::SearchNextLevelMonster(int32_t monsterLevel) {
    if (HudScreens::IVipFinderPopup* finder = MakeVipFinder())
        finder->OpenFinder(0, static_cast<int32_t>(Skarvo::Model::WorldObjectTrait::Monster), monsterLevel);
}

// An open finder is laid out again for the new VIP state; a closed or not yet made one is left
// alone.
void WorldScene::UpdatedVIP() {
    HudScene::UpdatedVIP();
    auto* popup = dynamic_cast<PopupMenuBase*>(vipFinder.Get());
    if (popup != nullptr && popup->IsOpen)
        if (HudScreens::IVipFinderPopup* finder = FinderOf(popup)) finder->UpdateVipLayout();
}

// The move callback is set once, when the popup is loaded, and the popup is stored after that.
// Later calls just open it again.
void WorldScene::OpenBookmarkList() {
    if (bookmarkListPopup.Get() == nullptr) {
        if (!UIManager::Verify()) return;
        Motor::Transform* layer = PopupLayer() != nullptr ? PopupLayer()->transform() : nullptr;
        UIBookMarkListPopup* popup =
            UIManager::Instance()->LoadUI<UIBookMarkListPopup>(UIBookMarkListPopup::AssetPath, layer);
        if (popup == nullptr) return;
        Motor::Ref<WorldScene> self(this);
        popup->MoveToWorld = [self](Coordinate tile) {
            if (WorldScene* scene = self.Get()) scene->MoveToWorldWithCoordinate(tile);
        };
        bookmarkListPopup = popup;
    }
    if (UIBookMarkListPopup* popup = bookmarkListPopup.Get()) popup->OpenPopupMenu();
}

// Looks up without creating, so null means that no site of this alliance has been bound so far.
// OnBoundWorldTileData is where entries are made.
AllianceTerritory* WorldScene::GetAllianceTerritory(int32_t allianceID) const {
    auto found = territories.find(allianceID);
    return found != territories.end() ? found->second.get() : nullptr;
}

// Recomputes a territory after its members changed and then draws its lines, in that order, as the
// lines follow the new shape. Both binding and pooling a site end here.
void WorldScene::RefreshTerritory(AllianceTerritory& territory) {
    Controller::GameController* game = Controller::RunningGame();
    Skarvo::Model::User* user = CurrentUser();
    const int32_t own = user != nullptr ? user->Alliance().AllianceID() : 0;
    // The look depends on how the alliance stands to the player's own. Without a running game the
    // relation counts as neutral, and without a user the own alliance is 0.
    const auto relation = game != nullptr
                              ? game->AllianceDiplomacy().GetDiplomacyTrait(territory.AllianceID())
                              : Skarvo::Model::AllianceDiplomacyTrait::Neutral;
    territory.Refresh(TimeHelper::Now(),
                      AllianceTerritory::GetPrefabPath(territory.AllianceID(), own, relation));
    DrawTerritoryLines(territory);
}

// Loads the tag layer and the war markers into the main layer and gives the tags two callbacks
// that report which parts of the screen are taken. Without a UI manager the scene runs without
// these overlays, so users of tagManager and warMarker test for null.
void WorldScene::LoadOverlays() {
    if (!UIManager::Verify()) return;
    Motor::Transform* main = MainLayer() != nullptr ? MainLayer()->transform() : nullptr;
    tagManager = UIManager::Instance()->LoadUI<WorldModelTagManager>(WorldModelTagManager::AssetPath, main);
    if (WorldModelTagManager* tags = tagManager.Get()) {
        // The tags get -7 and the war markers -6 below, which puts the markers one step above the
        // tags.
        if (Motor::Canvas* canvas = tags->UICanvas()) canvas->SetSortingOrder(-7);
        // A running construction's timer and a throne holder's mark keep their places before the tags of
        // the objects around them, and the open tile menu before every tag under it (it names its object
        // itself).
        Motor::Ref<WorldScene> self(this);
        tags->KeptAreas = [self] {
            std::vector<WorldModelTagManager::KeptArea> areas;
            WorldScene* scene = self.Get();
            // Kept here as a side effect, so that UpdateWorldModel can tell when the menu has
            // moved since the tags last asked.
            if (scene != nullptr) scene->menuAreaKept = scene->OpenMenuArea();
            if (scene != nullptr && scene->menuAreaKept.width > 0.0f)
                areas.push_back({WorldModelTagManager::NoObjectKey, scene->menuAreaKept});
            // The marks of the throne's holders over their objects (the king's crown over his castle).
            if (scene != nullptr && scene->Throne)
                for (const auto& mark : scene->Throne->ShownMarks()) {
                    if (mark.area.width <= 0.0f || mark.area.height <= 0.0f) continue;
                    // The key ties an area to the tile of the object that owns it, so the tag
                    // manager can tell that object's own tag from its neighbours'. Without an
                    // owning TileModel the key is -1.
                    const auto* owner =
                        mark.target != nullptr ? mark.target->GetComponentInParent<TileModel>() : nullptr;
                    areas.push_back({owner != nullptr ? WorldLocationKey(owner->Location()) : -1, mark.area});
                }
            UITimerGauges* gauges = scene != nullptr ? scene->timerGauges.Get() : nullptr;
            if (gauges == nullptr) return areas;
            for (const auto& ref : gauges->Gauges()) {
                UITimerGauge* gauge = ref.Get();
                if (gauge == nullptr || gauge->Usable || !gauge->gameObject()->activeInHierarchy()) continue;
                Image* background = gauge->BackgroundImage();
                // The gauge's background is the part that is measured; a gauge without one falls
                // back to its whole rectangle.
                const Motor::RectTransform* rect =
                    background != nullptr ? background->RectTransform() : gauge->RectTransform();
                if (rect == nullptr) continue;
                const auto* owner = dynamic_cast<const TileModel*>(gauge->Model.Get());
                areas.push_back({owner != nullptr ? WorldLocationKey(owner->Location()) : -1,
                                 Motor::RectTransformUtility::WorldRect(*rect)});
            }
            return areas;
        };
        // The HUD is drawn over the tags: a tag under any of its icons, captions or bands is hidden.
        tags->HudAreas = [self] {
            WorldScene* scene = self.Get();
            // Measured again on each request, so the tags follow a HUD whose march rows come and
            // go.
            return scene != nullptr ? HudDrawnAreas(scene->HUD()) : std::vector<Motor::Rect>();
        };
    }
    warMarker = UIManager::Instance()->LoadUI<UIWorldWarMarker>(UIWorldWarMarker::AssetPath, main);
    if (UIWorldWarMarker* marker = warMarker.Get())
        if (Motor::Canvas* canvas = marker->UICanvas()) canvas->SetSortingOrder(-6);
}

// Runs when an object on the map gets its tile data, which can happen again for the same object.
// Any tile model gets its tag; an alliance building also joins its alliance's territory and has
// its gauge refreshed.
void WorldScene::OnBoundWorldTileData(void* sender) {
    if (WorldModelTagManager* tags = tagManager.Get()) {
        auto* bound = static_cast<TileModel*>(sender);
        tags->AttachTag(bound);
        if (dynamic_cast<ThroneModel*>(bound) != nullptr) tags->SetThroneModel(bound);
    }
    auto* site = dynamic_cast<AllianceBuildingModel*>(static_cast<TileModel*>(sender));
    if (site == nullptr) return;
    // A flag handed to another alliance leaves the old one's territory first.
    if (auto held = territoryOf.find(sender);
        held != territoryOf.end() && held->second != site->AllianceID()) {
        if (AllianceTerritory* old = GetAllianceTerritory(held->second)) {
            old->Remove(sender);
            RefreshTerritory(*old);
        }
    }
    // The first site of an alliance creates its territory; later ones join the same entry.
    auto& territory = territories[site->AllianceID()];
    if (!territory) territory = std::make_unique<AllianceTerritory>(site->AllianceID());
    territory->Add(site->ToTerritoryMember());
    // Remembers which alliance this object was counted for. If a flag goes from alliance 12 to 30,
    // the next binding finds 12 here and removes the flag from that territory first.
    territoryOf[sender] = site->AllianceID();
    RefreshTerritory(*territory);
    RefreshBuildingGauge(*site);
}

// The counterpart of OnBoundWorldTileData: an object returned to the pool gives up its tag, its
// gauge and its place in the territory. Left in, it would still count once the pool hands it out
// for another tile.
void WorldScene::OnEnteredPoolWorldTileModel(void* sender) {
    if (WorldModelTagManager* tags = tagManager.Get()) tags->DetachTag(static_cast<TileModel*>(sender));
    if (UITimerGauges* gauges = timerGauges.Get()) gauges->Hide(static_cast<TileModel*>(sender));
    auto held = territoryOf.find(sender);
    // Objects that are no alliance building have no entry, and for them the work ends here.
    if (held == territoryOf.end()) return;
    if (AllianceTerritory* territory = GetAllianceTerritory(held->second)) {
        territory->Remove(sender);
        RefreshTerritory(*territory);
    }
    // Erased last, because the alliance's ID is read through this iterator above.
    territoryOf.erase(held);
}

// Only moves the view; open popups stay, unlike with MoveToWorldWithCoordinate.
void WorldScene::OnFindAndClick(Coordinate coordinate) {
    MoveCameraTo(coordinate);
}

// The jump used by the finder, the bookmarks and the coordinate search: it closes the popups so
// that the tile they led to can be seen.
void WorldScene::MoveToWorldWithCoordinate(Coordinate coordinate) {
    MoveCameraTo(coordinate);
    if (UIManager::Verify()) UIManager::Instance()->CloseAllPopup();
}

// Takes the player to where the throne war is being decided: the flag's place in Phase2, its
// current place while it is carried, and the throne itself before that. Other states, or no
// throne, leave the view as it is.
void WorldScene::OnClickedThroneAlarm(void*, EventArgs<Skarvo::Model::World::ThroneStateTrait>& e) {
    using State = Skarvo::Model::World::ThroneStateTrait;
    Controller::GameController* game = Controller::RunningGame();
    auto throne = game != nullptr ? game->WarOfThrone().Throne() : nullptr;
    if (!throne) return;
    switch (e.Value()) {
    case State::Phase2:
        MoveToWorldWithCoordinate(throne->FlagLocation());
        break;
    case State::CarryingFlag:
        MoveToWorldWithCoordinate(throne->CurrentFlagLocation());
        break;
    case State::Preparation:
    case State::Phase1:
        MoveToWorldWithCoordinate(throne->Location());
        break;
    default:
        break;
    }
}

// The event arrives as its base type. Only arguments that carry a Coordinate move the camera;
// others are ignored.
void WorldScene::OnWorldCameraMove(EventArgs<>& e) {
    if (auto* target = dynamic_cast<EventArgs<Coordinate>*>(&e)) MoveCameraTo(target->Value());
}

// ---- layers, overlays and leaving ----

void WorldScene::OnMainLayerRestored(void*, EventArgs<>&) {
    // Enables the canvas of each UI object in the layer, whatever its state was before. One that
    // has to stay hidden must therefore be hidden by other means, such as an inactive object.
    if (UILayer* main = MainLayer())
        for (UICanvasObject* canvas : main->GetComponentsInChildren<UICanvasObject>(true))
            if (Motor::Canvas* ui = canvas->UICanvas()) ui->SetEnabled(true);
    // The HUD's mail and bail icons are brought up to date, as they may have changed while the
    // layer was hidden.
    if (UIBaseHUD* hud = HUD()) {
        hud->RefreshMail();
        hud->CheckBailIconActive();
    }
}

// Switches off the canvases and leaves the objects active, so their data stays live while nothing
// is drawn. HudLayout reads a disabled HUD canvas as -2, which also holds KeepLookedAtClear back.
void WorldScene::OnMainLayerMinimized(void*, EventArgs<>&) {
    if (UILayer* main = MainLayer())
        for (UICanvasObject* canvas : main->GetComponentsInChildren<UICanvasObject>(true))
            if (Motor::Canvas* ui = canvas->UICanvas()) ui->SetEnabled(false);
}

// Puts the map to sleep beneath another scene. Both the scene's own roots and those of its loaded
// assets have to go, as they belong to two separate scenes.
void WorldScene::SetUnder() {
    SetRootsActive("WorldScene", false);
    SetRootsActive(SceneAssetName, false);
}

// Undoes SetUnder. The asset scene is made the active one before the roots wake, so that it is
// already in place when their objects start to run again.
void WorldScene::Restore() {
    HudScene::Restore();
    SetActiveSceneAsset(SceneAssetName);
    SetRootsActive("WorldScene", true);
    SetRootsActive(SceneAssetName, true);
}

void WorldScene::Exit() {
    // A castle-move effect still running holds the map's and the UI's input: both are given back.
    if (auto cancel = std::exchange(fxMoveCityCanceler, nullptr)) cancel();
    // A placement still in progress is dropped together with its preview, before the base scene
    // leaves.
    buildingEditor->Release();
    DeveloperPanel::Remove(DeveloperPage::Alliance);
    // Taken out ahead of HudScene::Exit, so no controller calls into the scene while it is being
    // left.
    InstallPresenterHooks(false);
    HudScene::Exit();
    if (Controller::GameController* game = Controller::RunningGame()) game->World().StopSynchronize();
    // The model may already be gone at this point, hence the check through its reference.
    if (WorldModel* model = worldModel.Get()) model->ClearFlagMaterials();
    sceneFx.reset();
}

// Removes the hooks again for the case that Destroy comes without Exit; a second removal changes
// nothing.
void WorldScene::Destroy() {
    InstallPresenterHooks(false);
    if (WorldModel* model = worldModel.Get()) Motor::Object::Destroy(model->gameObject());
    HudScene::Destroy();
}

} // namespace Tarnwick::Skarvo::Client
