/*
 * Builds a small staged world map and plays one scripted gathering march on it, driven by the
 * player's taps. StartSequence fixes the load order: scene asset, camera, overlays, the two
 * models, then the HUD, and only then is the scene marked ready and reported as loaded. A tap runs
 * from the camera's callback to the context menu, on to the troop composer, and its confirm
 * creates the figures, the march clock and the HUD row. Update then reads those shared members
 * each frame to move the figures and to turn the row to gathering on arrival. Callbacks given to
 * the camera, the menu and the composer hold a Motor::Ref and look the scene up again at each
 * call.
 */
#include "world/scene/TutorialWorldScene.h"

#include <string>
#include <utility>
#include <vector>

#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneServices.h"
#include "app/scenes/UILayer.h"
#include "app/sound/SoundManager.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/CityProperty.h"
#include "data/FunctionType.h"
#include "data/PlantationTrait.h"
#include "data/TileFamily.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "hud/TutorialStage.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/world/MarchTrait.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/UIManager.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/marches/MarchFigures.h"
#include "world/marches/MarchLineIndicator.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/UIWorldHUD.h"
#include "world/objects/WorldModelTags.h"
#include "world/scene/WorldOverlayAreas.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Skarvo::Model::World::MarchStatus;
using Skarvo::Model::World::MarchTrait;

// Passed as the row's icon both at set-out and at arrival, so the row keeps one icon through the
// change of status.
constexpr auto FoodIcon = static_cast<std::int32_t>(Skarvo::Model::PlantationTrait::Food);

// Verify is asked before Instance, so a scene running without a controller gets null; both callers
// test for it.
Controller::GameController* Game() {
    using Controller::GameController;
    return GameController::Verify() ? GameController::Instance() : nullptr;
}

// Does not clamp t: 0 gives a, 1 gives b, and larger values run past b. Between the staged castle
// and food tile, t = 0.5 gives x = -599 and z = -600.
Motor::Vector3 Lerp(Motor::Vector3 a, Motor::Vector3 b, float t) {
    return Motor::Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

} // namespace

// A function-local static outlives any one scene, so a tile can be set before the scene that will
// centre on it exists. It is returned by reference because LoadCamera also resets it.
TutorialWorldScene::Coordinate& TutorialWorldScene::DefaultTilePosition() {
    static Coordinate position;
    return position;
}

// Empty until a client installs a change; OnClickMoveToCity tests for that before calling it.
std::function<void()>& TutorialWorldScene::ChangeToCity() {
    static std::function<void()> change;
    return change;
}

// ---- creation and start ----

void TutorialWorldScene::Awake() {
    HudScene::Awake();
    // Pairs with RequestHideLoading near the end of StartSequence.
    if (auto& show = SceneServices::Current().RequestShowLoading) show();
    // MakeModel puts both staged models under this root, and the tutorial's lookup path starts
    // with its name.
    worldModel = Motor::GameObject::Create(WorldModelName)->transform();
}

Motor::Routine TutorialWorldScene::StartSequence() {
    co_await HudScene::StartSequence();
    // Awaited before LoadCamera, which looks for the camera by name and could not find one that
    // arrives with the asset.
    co_await LoadTutorialSceneAsset();
    LoadCamera();

    Motor::Transform* main = MainLayer() != nullptr ? MainLayer()->transform() : nullptr;
    if (UIManager::Verify()) {
        tagManager =
            UIManager::Instance()->LoadUI<WorldModelTagManager>(WorldModelTagManager::AssetPath, main);
        contextMenu = UIManager::Instance()->LoadUI<UIWorldModelContextMenu>(
            UIWorldModelContextMenu::AssetPath(ContextButtons), main);
        // Runs once both overlays have been requested, since it sets up only those it finds.
        KeepOverlaysClear();
    }
    // Must follow LoadCamera, which sets Camera. The value handed over is null when no touch
    // camera was found.
    if (auto& lend = TutorialStage::LendCamera()) lend(Camera.Get());

    // The castle wears the level-2 city's look and shows the lord's name and castle level.
    auto cityRow = Skarvo::Model::CityProperty::Get(CastleLookLevel);
    // Without the row the scene still loads: castleModel stays null, and a later confirm returns
    // before it sets out a march.
    if (cityRow)
        castleModel =
            MakeModel(TileModel::GetFullPath(cityRow->PrefabName(), Skarvo::Model::TileTrait::UserCity),
                      CastlePosition);
    else
        LogAssist::Error("TutorialWorld: no city row " + std::to_string(CastleLookLevel));
    auto family = Skarvo::Model::TileFamily::Get(Skarvo::Model::WorldObjectTrait::Food, FoodTileLevel);
    // Two things can be missing here, the table row and its optional model name; either one leaves
    // the stage without a food tile.
    if (family && family->ModelName()) {
        resourceModel =
            MakeModel(TileModel::GetFullPath(*family->ModelName(), Skarvo::Model::TileTrait::NormalResource),
                      FoodTilePosition);
        if (TutorialWorldModel* tile = resourceModel.Get()) tile->UpdateTileData(family);
    } else {
        LogAssist::Error("TutorialWorld: no level-1 food tile");
    }
    if (WorldModelTagManager* tags = tagManager.Get()) {
        tags->AttachNameTag(castleModel.Get());
        tags->AttachNameTag(resourceModel.Get());
    }

    // The order matters: the HUD's handlers are wired before the scene counts as ready, and the
    // tutorial is told of the load only after models, menu and tags have had their setup. The
    // loading display is asked to go after that.
    RefreshHUD();
    ReadyToHandler = true;
    if (auto& loaded = TutorialStage::Loaded()) loaded();
    if (auto& hide = SceneServices::Current().RequestHideLoading) hide();
    if (SoundManager::Verify()) SoundManager::Instance()->PlayBGM("BGM_World");
    LogAssist::Info("TutorialWorld: ready");
}

// Installs callbacks rather than fixed rectangles, so each query sees the HUD and the menu as they
// are at that moment.
void TutorialWorldScene::KeepOverlaysClear() {
    Motor::Ref<TutorialWorldScene> self(this);
    if (WorldModelTagManager* tags = tagManager.Get()) {
        // The menu's canvas gets 2 - 6 = -4 further down, two above this one. Change the two
        // orders together, or the menu and the tags may swap places.
        if (Motor::Canvas* canvas = tags->UICanvas()) canvas->SetSortingOrder(-6);
        // As on the world map: the open menu names its object itself and hides every tag under it, and
        // the HUD's buttons (the march's row with its gauge among them) cut the tags under them.
        tags->KeptAreas = [self] {
            std::vector<WorldModelTagManager::KeptArea> areas;
            TutorialWorldScene* scene = self.Get();
            // IsShow alone is not enough: the menu's object must also be active in the hierarchy.
            // Otherwise the list stays empty and no area is kept for the menu.
            if (UIWorldModelContextMenu* menu = scene != nullptr ? scene->contextMenu.Get() : nullptr;
                menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy())
                areas.push_back({WorldModelTagManager::NoObjectKey, menu->DrawnArea()});
            return areas;
        };
        tags->HudAreas = [self] {
            // With the scene gone the list is empty, so the HUD cuts no tags.
            TutorialWorldScene* scene = self.Get();
            return scene != nullptr ? HudDrawnAreas(scene->HUD()) : std::vector<Motor::Rect>();
        };
    }
    if (UIWorldModelContextMenu* menu = contextMenu.Get()) {
        if (Motor::Canvas* canvas = menu->UICanvas()) canvas->SetSortingOrder(ContextButtons - 6);
        // The menu stays between the HUD's top and bottom bands.
        menu->FreeArea = [self] {
            // With the scene gone the whole screen counts as free: a 1920 by 1080 screen gives the
            // rectangle (0, 0, 1920, 1080).
            TutorialWorldScene* scene = self.Get();
            return scene != nullptr ? HudFreeArea(scene->HUD())
                                    : Motor::Rect(0, 0, static_cast<float>(Motor::Screen::width()),
                                                  static_cast<float>(Motor::Screen::height()));
        };
    }
}

// Returns null after logging when the asset cannot be instantiated. The object's name is what
// follows the last slash, so "a/b/Castle" becomes "Castle"; a path without a slash is used whole,
// because npos + 1 wraps to 0.
TutorialWorldModel* TutorialWorldScene::MakeModel(const std::string& path, Motor::Vector3 position) {
    Motor::Transform* copy = AssetAssist::Instantiate(path, worldModel.Get());
    if (copy == nullptr) {
        LogAssist::Error("TutorialWorld: no model at " + path);
        return nullptr;
    }
    // An asset that already carries the component keeps that one, so a model never ends up with a
    // second.
    auto* model = copy->gameObject()->GetOrAddComponent<TutorialWorldModel>();
    // Named after its asset, so that the tutorial finds it by "[WorldModel]/<asset name>".
    copy->gameObject()->SetName(path.substr(path.find_last_of('/') + 1));
    copy->SetPosition(position);
    return model;
}

void TutorialWorldScene::LoadCamera() {
    Motor::GameObject* object = Motor::GameObject::Find(CameraObjectName);
    TouchCamera* camera = object != nullptr ? object->GetComponent<TouchCamera>() : nullptr;
    // Stored even when null, before the early return below, so other methods test Camera before
    // using it.
    Camera = camera;
    // Only (0, 0) stands for the castle; a tile with one zero coordinate, such as (0, 5), is
    // converted like any other.
    Coordinate& asked = DefaultTilePosition();
    // The player's city here is the staged castle: the real castle's place (if the server gave one yet)
    // would leave the stage off screen.
    const Motor::Vector3 at = asked.X == 0 && asked.Y == 0
                                  ? CastlePosition
                                  : TileModel::ConvertTileIndexToWorldPosition(asked.X, asked.Y);
    // The name is a reference, so this clears the shared request and the next start returns to the
    // castle unless a tile is set again. It comes after the position has been worked out and
    // before the camera check, so a start without a camera uses up the request too.
    asked = Coordinate();
    if (camera == nullptr) {
        LogAssist::Error(std::string("TutorialWorld: no touch camera on ") + CameraObjectName);
        return;
    }
    // Only the ground coordinates x and z are passed; both staged positions have y = 0.
    camera->SetCameraPosition(at.x, at.z);
    Motor::Ref<TutorialWorldScene> self(this);
    camera->OnClick3DModel = [self](Motor::GameObject* touched) {
        if (TutorialWorldScene* scene = self.Get()) scene->OnClickSceneObject(touched);
    };
    camera->ProcesMaxZoom();
}

UIBaseHUD* TutorialWorldScene::HUD() const {
    return worldHUD.Get();
}

// Returns false when there is no UI manager or the HUD fails to load; worldHUD is then null and
// the methods that use it skip their HUD work.
bool TutorialWorldScene::OnLoadHUD() {
    if (!UIManager::Verify()) return false;
    Motor::Transform* main = MainLayer() != nullptr ? MainLayer()->transform() : nullptr;
    worldHUD = UIManager::Instance()->LoadUI<UIWorldHUD>(UIBaseHUD::AssetPath, main);
    UIWorldHUD* hud = worldHUD.Get();
    if (hud == nullptr) return false;
    // Set while the HUD loads, before the first row is inserted at a confirm.
    if (UIMarchQueueList* list = hud->MarchQueueList()) list->IsTutorialScene = true;
    return true;
}

void TutorialWorldScene::RefreshHUD() {
    UIWorldHUD* hud = worldHUD.Get();
    if (hud == nullptr) return;
    // No real place on the map: the coordinates read "X:? Y:?" and are hidden, and so is the compass.
    hud->SetLocation(-1, -1);
    hud->SetActiveLocation(false);
    hud->SetActiveCompass(false);
    hud->UpdateBattlePoint();
    hud->UpdateAlert();
    hud->UpdateResource();
    hud->UpdateCash();
    hud->UpdateUserProfile();
    RefreshAllianceBadge();
    hud->RefreshQuest(0);
    hud->RefreshMail();
    hud->SetMoveToWorldEventHandler([this](void*, EventArgs<>&) { OnClickMoveToCity(); });
    // The march row and the march shortcut share one handler, so both open the same troop popup.
    hud->SetClickMarchQueueEvent([this](void*, EventArgs<>&) { OnClickMarchQueue(); });
    hud->SetMarchShortcutClick([this](void*, EventArgs<>&) { OnClickMarchQueue(); });
}

// ---- taps ----

void TutorialWorldScene::OnClickSceneObject(Motor::GameObject* touched) {
    UIWorldModelContextMenu* menu = contextMenu.Get();
    // The lift of a finger that pressed a menu button reaches the map as well: it is no tap on the map.
    if (touched == nullptr || menu == nullptr || menu->PressedFrame() == Motor::Time::frameCount()) return;
    // The touched object may be a child of the model, so the component is sought upwards through
    // its parents.
    auto* model = touched->GetComponentInParent<TutorialWorldModel>();
    if (model == nullptr) return;
    Motor::Ref<TutorialWorldScene> self(this);
    // The two entries go with ContextButtons = 2, the constant that chose the menu's asset at
    // load; change them together.
    UIWorldModelContextMenu::ActionMap actions;
    actions.emplace_back(Skarvo::Model::FunctionType::Gather, [self](Client::Scenes::Model* target) {
        if (TutorialWorldScene* scene = self.Get()) scene->OnClickGather(target);
    });
    actions.emplace_back(Skarvo::Model::FunctionType::BuildingInfo, [self](Client::Scenes::Model* target) {
        if (TutorialWorldScene* scene = self.Get()) scene->OnClickBuildingInfo(target);
    });
    menu->SetContextMenu(model, actions);
    if (TouchCamera* camera = Camera.Get()) {
        const Motor::Vector3 at = model->transform()->position();
        camera->SetCameraPosition(at.x, at.z);
    }
}

// Loads the composer on first use and keeps it inactive until a gathering opens it. The member is
// set only on success, so a failed load is tried again at the next call.
Marches::UIMarchTroopOrganizer* TutorialWorldScene::MarchComposer() {
    if (composer.Get() == nullptr && UIManager::Verify() && PopupLayer() != nullptr) {
        auto* made = UIManager::Instance()->LoadUI<Marches::UIMarchTroopOrganizer>(
            Marches::UIMarchTroopOrganizer::AssetPath, PopupLayer()->transform());
        if (made != nullptr) {
            made->gameObject()->SetActive(false);
            composer = made;
        }
    }
    return composer.Get();
}

// Works like MarchComposer: cached after the first success, hidden when made, and null while the
// UI manager or the popup layer is absent.
MarchTroopInfoPopup* TutorialWorldScene::TroopInfoPopup() {
    if (troopInfo.Get() == nullptr && UIManager::Verify() && PopupLayer() != nullptr) {
        if (auto* made = UIManager::Instance()->LoadUI<MarchTroopInfoPopup>(MarchTroopInfoPopup::AssetPath,
                                                                            PopupLayer()->transform())) {
            made->gameObject()->SetActive(false);
            troopInfo = made;
        }
    }
    return troopInfo.Get();
}

void TutorialWorldScene::OnClickMarchQueue() {
    // The row's data is created at the first confirm, so null here means no march has set out yet.
    if (!queueFactor) return;
    MarchTroopInfoPopup* popup = TroopInfoPopup();
    if (popup == nullptr) return;
    Skarvo::Model::User* user = CurrentUser();
    // A missing user and a user without a name both give an empty lord name, and the popup still
    // opens.
    const std::string lord = user != nullptr ? user->General().Name().value_or("") : std::string();
    popup->Setup("", lord, {}, marchTroops);
}

void TutorialWorldScene::OnClickGather(Client::Scenes::Model* target) {
    // The menu hands back the general model type; a target of another kind gives null and is
    // ignored.
    auto* model = dynamic_cast<TutorialWorldModel*>(target);
    Controller::GameController* game = Game();
    // The controller's check comes last because it can raise a toast, which must not appear when
    // there is no model to gather from.
    if (model == nullptr || game == nullptr || !game->World().AvailalbleMarching()) return;
    Marches::UIMarchTroopOrganizer* organizer = MarchComposer();
    if (organizer == nullptr) return;
    organizer->OpenGatheringMarchOrganizer(model->Name(), model->Location(), model->ResourceAmount(),
                                           model->ID(), model->ResourceLoad());
    Motor::Ref<TutorialWorldScene> self(this);
    // Set at each opening. The confirm brings the chosen troops back to the scene, where the march
    // is staged.
    organizer->SetConfirmEvent([self](void*, const Marches::UITroopMarchSetOutEventArgs& args) {
        if (TutorialWorldScene* scene = self.Get()) scene->OnClickGatherNormalResource(args);
    });
}

void TutorialWorldScene::OnClickGatherNormalResource(const Marches::UITroopMarchSetOutEventArgs& args) {
    TutorialWorldModel* castle = castleModel.Get();
    TutorialWorldModel* tile = resourceModel.Get();
    if (castle == nullptr || tile == nullptr) return;
    // A confirm without parameters still sets out a march, with the default appearance and no
    // troops.
    appearance = args.Parameter ? TutorialMarchAppearance(*args.Parameter) : TutorialMarchAppearance();
    // Cleared first, or troop types of an earlier march would stay in the popup beside the new
    // ones.
    marchTroops.clear();
    if (args.Parameter)
        for (const auto& [id, count] : args.Parameter->Troops())
            marchTroops[id] = count;

    // A second confirm starts over with new figures and a new row.
    if (MarchMarkersModel* old = markers.Get()) Motor::Object::Destroy(old->gameObject());
    Motor::GameObject* object = Motor::GameObject::Create(MarkersName);
    object->transform()->SetParent(transform(), false);
    auto* figures = object->AddComponent<MarchMarkersModel>();
    const Motor::Vector3 from = castle->transform()->position();
    const Motor::Vector3 to = tile->transform()->position();
    // The object must stand at the castle before LookAt, which turns it from its current place.
    // With the staged positions it then faces along 3 in x and 1 in z.
    object->transform()->SetPosition(from);
    object->transform()->LookAt(to);
    figures->SetTutorialFlag(appearance, to);
    markers = figures;

    // UpdateMarch reads the same TimeHelper clock; another time source here would shift the ratio.
    march.Start(TimeHelper::Now());
    // Handed to the HUD's list and also kept here, so that UpdateMarch can later turn this same
    // entry to gathering.
    queueFactor = std::make_shared<UIMarchQueueFactor>();
    queueFactor->SetTutorialData(MarchQueue::Get(MarchTrait::Gathering, MarchStatus::Marching), FoodIcon,
                                 tile->Name(), march.StartTime(), march.EndTime(), 0.0);
    if (UIWorldHUD* hud = worldHUD.Get())
        if (UIMarchQueueList* list = hud->MarchQueueList()) list->InsertQueue(queueFactor);
    if (UIWorldModelContextMenu* menu = contextMenu.Get()) menu->Hide(false);

    // Unlike the figures, the line is made once and used again by later marches; Update sets its
    // ends each frame.
    if (lineIndicator.Get() == nullptr) {
        Motor::GameObject* line = Motor::GameObject::Create(LineIndicatorName);
        line->transform()->SetParent(transform(), false);
        lineIndicator = line->AddComponent<MarchLineIndicatorModel>();
    }
    lineIndicator->gameObject()->SetActive(true);
}

void TutorialWorldScene::OnClickMoveToCity() {
    // Synchronizing stops before the change is looked up, so it stops even when no change is
    // installed.
    if (Controller::GameController* game = Game()) game->World().StopSynchronize();
    if (auto& change = ChangeToCity()) {
        change();
        return;
    }
    LogAssist::Info("TutorialWorld: no city to change to");
}

// ---- each frame ----

void TutorialWorldScene::Update() {
    HudScene::Update();
    UpdateMarch();
    // The HUD's package offer counts down here as it does on the world map.
    if (UIWorldHUD* hud = worldHUD.Get())
        if (Skarvo::Model::User* user = CurrentUser()) hud->UpdatePackage(user->Now());
    if (WorldModelTagManager* tags = tagManager.Get()) tags->RefreshAll();
    if (MarchLineIndicatorModel* line = lineIndicator.Get()) {
        TutorialWorldModel* castle = castleModel.Get();
        TutorialWorldModel* tile = resourceModel.Get();
        // If either model is missing the line keeps its last ends, while its colour is still set
        // below.
        if (castle != nullptr && tile != nullptr) {
            line->SetStartPosition(castle->transform()->position());
            line->SetEndPosition(tile->transform()->position());
        }
        line->SetMaterial(Motor::Color(0, 0, 1, 1));
    }
    MaterialAnimationManager::Instance().Update();
}

// Carries the scripted march through its stages: the figures move until the ratio reaches 1, then
// they are hidden and the HUD row turns to gathering once.
void TutorialWorldScene::UpdateMarch() {
    MarchMarkersModel* figures = markers.Get();
    TutorialWorldModel* castle = castleModel.Get();
    TutorialWorldModel* tile = resourceModel.Get();
    // Before the first confirm there are no figures, so the method ends here.
    if (figures == nullptr || castle == nullptr || tile == nullptr) return;
    const DateTime now = TimeHelper::Now();
    const Motor::Vector3 from = castle->transform()->position();
    const Motor::Vector3 to = tile->transform()->position();
    const float ratio = march.Ratio(now);
    // Both tests are needed: march.Update is called only further down, so on the arrival frame the
    // state may still read Marching while the ratio has reached 1.
    if (march.Current() == TutorialGatheringMarch::State::Marching && ratio < 1.0f) {
        figures->UpdateVisible(from, to);
        // A ratio of 0.4 puts the figures at x = -600.5 + 3 * 0.4 = -599.3 and z = -600.5 + 1 *
        // 0.4 = -600.1.
        figures->SetPosition(Lerp(from, to, ratio));
        return;
    }
    // Repeated on each frame after arrival. Nothing has to show these figures again, because a new
    // confirm builds a new object.
    figures->gameObject()->SetActive(false);
    if (march.Update(now) != TutorialGatheringMarch::State::Gathering || !queueFactor) return;
    // Once the row reads Gathering, later frames stop here and do not set its data again.
    if (queueFactor->Status() == MarchStatus::Gathering) return;
    auto entry = MarchQueue::Get(MarchTrait::Gathering, MarchStatus::Gathering);
    // The row showed the tile's name on the way; now it takes the table entry's description, or an
    // empty text without an entry. The times stay those of the march, and the last value goes from
    // 0.0 at set-out to 1.0.
    const std::string target = entry ? entry->Desc : std::string();
    queueFactor->SetTutorialData(entry, FoodIcon, target, march.StartTime(), march.EndTime(), 1.0);
}

} // namespace Tarnwick::Skarvo::Client
