// The world scene's placement mode (an alliance building or the player's castle being placed), the
// footprint rules its previews use, the drag of a preview, and the effect that flies the camera to a moved
// castle.
#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchAssist.h"
#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/RequestCounter.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/CastleSkin.h"
#include "data/CastleSkinFamily.h"
#include "data/CityProperty.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Waits.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "hud/UIBaseHUD.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserWorldComponent.h"
#include "ui/popups/UIManager.h"
#include "world/model/PutDownModel.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"
#include "world/scene/WorldScene.h"
#include "world/territory/AllianceTerritory.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The preview's address is the member's identity in the territory: ReleasePutDownModelArea hands
// the same pointer to Remove. An ID without a building row gives the Invalid trait instead of
// reading through a null row.
TerritoryMember PreviewMember(const PutDownModel& preview) {
    TerritoryMember member;
    member.Object = &preview;
    auto row = Skarvo::Model::AllianceBuilding::Get(preview.TargetModelID);
    member.Trait = row ? row->Trait() : Skarvo::Model::AllianceBuildingTrait::Invalid;
    member.Location = preview.Location;
    return member;
}

const Motor::Color FrameGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Motor::Color FrameRed(1.0f, 0.0f, 0.0f, 1.0f);

} // namespace

// ---- the placement mode ----

PutDownModel* WorldScene::EditBuildingSystem::Building() const {
    // The scene's teleportPreview is the one record of a running placement, so this is null before
    // MakePreview has stored a preview and again once Release has reset it.
    return World.teleportPreview.Get();
}

void WorldScene::EditBuildingSystem::StartConstruction(
    const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building) {
    if (!building) return;
    // A start that is still waiting for the HUD is stopped first, or two quick requests would each
    // go on to make a preview. The lambda holds its own shared_ptr, so the row outlives the wait.
    World.StopCoroutine(starting);
    starting = World.StartCoroutine(Start([this, building] { BeginConstruction(building); }));
}

void WorldScene::EditBuildingSystem::StartLocateCity(Coordinate at, bool inTerritory) {
    World.StopCoroutine(starting);
    starting = World.StartCoroutine(Start([this, at, inTerritory] { BeginLocateCity(at, inTerritory); }));
}

// Ends any earlier placement, slides the HUD out and runs the action when the animation is over.
// The action is taken by value because the coroutine needs it after the wait. A length of 0 or
// less runs it without waiting.
Motor::Routine WorldScene::EditBuildingSystem::Start(std::function<void()> action) {
    Release();
    const float length = World.PlayHUDOutAnimation();
    if (length > 0.0f) co_await Motor::WaitForSeconds(length);
    action();
}

Motor::Routine WorldScene::EditBuildingSystem::PlayHUDIn() {
    const float length = World.PlayHUDInAnimation();
    if (length > 0.0f) co_await Motor::WaitForSeconds(length);
}

// Returns null when the world model or the asset is missing, and the callers then slide the HUD
// back in. On success the preview is already stored in teleportPreview, so Building() finds it and
// Release() can destroy it from here on.
PutDownModel* WorldScene::EditBuildingSystem::MakePreview(const std::string& path, const char* fallbackName,
                                                          int32_t size) {
    WorldModel* model = World.worldModel.Get();
    if (model == nullptr) return nullptr;
    Motor::Transform* copy = AssetAssist::Instantiate(path, model->transform());
    if (copy == nullptr) {
        LogAssist::Warning(std::string("World: no preview for ") + fallbackName + " at " + path);
        return nullptr;
    }
    auto* preview = copy->gameObject()->GetOrAddComponent<PutDownModel>();
    preview->Size = size;
    // The preview's own box: a touch that starts on it drags it.
    auto* box = copy->gameObject()->GetOrAddComponent<Motor::BoxCollider>();
    // The box covers the footprint and is 2 high; with its centre at height 1 the bottom lies at 1
    // - 2 / 2 = 0. A castle of size 2 gets a box from -1 to 1 on x and z.
    box->size = Motor::Vector3(static_cast<float>(size), 2.0f, static_cast<float>(size));
    box->center = Motor::Vector3(0.0f, 1.0f, 0.0f);
    World.teleportPreview = preview;
    return preview;
}

// Moves the one shared selection frame under the preview. The colour comes from the stored
// IsBuildable and no check is run here, so code that calls CheckBuildable itself has to call this
// again afterwards.
void WorldScene::EditBuildingSystem::PlaceFrame() {
    PutDownModel* preview = Building();
    WorldModel* model = World.worldModel.Get();
    if (preview == nullptr || model == nullptr) return;
    SelectedTileModel* frame = SelectedTileModel::Instance();
    frame->transform()->SetParent(model->transform(), true);
    frame->SetPosition(preview->Location, preview->Size);
    frame->SetColor(preview->IsBuildable ? FrameGreen : FrameRed);
    frame->gameObject()->SetActive(true);
}

void WorldScene::EditBuildingSystem::BeginConstruction(
    const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building) {
    PutDownModel* preview =
        MakePreview(TileModel::GetFullPath(building->ModelName(), Skarvo::Model::TileTrait::TerritoryMarker),
                    "an alliance building", std::max(1, building->TileSize()));
    // Start has already slid the HUD out, and without a preview there is no placement whose Exit
    // could bring it back, so it is brought back here.
    if (preview == nullptr) {
        World.StartCoroutine(PlayHUDIn());
        return;
    }
    // The ID has to be set before the territory update and the area check: the update skips a
    // preview whose ID is 0, and the check reads the building family from it.
    preview->TargetModelID = building->ID();
    if (TouchCamera* camera = World.Camera.Get()) preview->SetLocation(camera->CameraPosition());
    // Both callbacks reach the scene through a Ref and look it up on each call. Without a scene
    // the territory is left alone and the place counts as not buildable.
    Motor::Ref<WorldScene> self(&World);
    Motor::Ref<PutDownModel> held(preview);
    preview->ChangedLocationAction = [self, held] {
        if (WorldScene* scene = self.Get(); scene != nullptr && held.Get() != nullptr)
            scene->UpdatePutDownModelToAllianceTerritory(held.Get());
    };
    preview->CheckBuildableDelegate = [self](PutDownModel& p) {
        WorldScene* scene = self.Get();
        return scene != nullptr && scene->IsBuildableAllianceArea(&p);
    };
    PlaceFrame();
    // SetLocation ran before ChangedLocationAction was assigned, so the starting footprint is
    // entered into the territory by hand.
    World.UpdatePutDownModelToAllianceTerritory(preview);
    World.OpenContextMenu(ContextID, preview, false);
    // The first PlaceFrame coloured the frame before this check; the second one shows its result.
    preview->CheckBuildable();
    PlaceFrame();
}

void WorldScene::EditBuildingSystem::BeginLocateCity(Coordinate at, bool inTerritory) {
    Skarvo::Model::User* user = World.CurrentUser();
    if (user == nullptr) return;
    std::string name;
    Controller::GameController* game = Controller::RunningGame();
    // The prefab is chosen in order: the king's castle, then the active castle skin, then the
    // castle level. A skin whose row or family is missing leaves the name empty and so falls
    // through to the level's prefab.
    if (game != nullptr && game->WarOfThrone().IsKing(user->ID())) {
        name = "cityking";
    } else if (user->Skin().IsProceedActiveCastleSkin()) {
        auto skin = Skarvo::Model::CastleSkin::Get(user->Skin().ActiveCastleSkinID());
        auto family = skin ? skin->Family() : nullptr;
        if (family) name = family->WorldPrefab();
    }
    if (name.empty()) {
        auto row = Skarvo::Model::CityProperty::Get(user->City().CastleLevel());
        if (row) name = row->PrefabName();
    }
    PutDownModel* preview =
        MakePreview(TileModel::GetFullPath(name, Skarvo::Model::TileTrait::UserCity), "the castle", 2);
    if (preview == nullptr) {
        World.StartCoroutine(PlayHUDIn());
        return;
    }
    // SetLocation takes a world point and the preview works out its tile from it; if that is not
    // the requested tile, the requested one is written over it. No ChangedLocationAction is set
    // for a castle, so moving it adds nothing to a territory from here.
    preview->SetLocation(TileModel::ConvertTileIndexToWorldCenterPosition(at.X, at.Y, 2));
    if (preview->Location != at) preview->Location = at;
    PlaceFrame();
    // The same flag picks the menu here and the footprint rule below, so the two must stay in
    // step: the territory menu goes with IsMovableCityInAllianceTerritory, the other with
    // IsMovableCity.
    World.OpenContextMenu(inTerritory ? LocateTerritoryContextID : LocateContextID, preview, false);
    Motor::Ref<WorldScene> self(&World);
    preview->CheckBuildableDelegate = [self, inTerritory](PutDownModel& p) {
        WorldScene* scene = self.Get();
        if (scene == nullptr) return false;
        return inTerritory ? scene->IsMovableCityInAllianceTerritory(&p) : scene->IsMovableCity(&p);
    };
    preview->CheckBuildable();
    PlaceFrame();
}

void WorldScene::EditBuildingSystem::OnClick() {
    TouchCamera* camera = World.Camera.Get();
    if (!IsEditing() || camera == nullptr) return;
    // A tap moves the preview to the picked point; a tap that hits nothing leaves it where it is.
    if (auto hit = camera->Pick3DWorld(TouchAssist::GetPoint(0))) Locate(hit->point);
}

// Shared by the tap and the drag, so the frame follows the preview in both cases.
void WorldScene::EditBuildingSystem::Locate(Motor::Vector3 worldPosition) {
    PutDownModel* preview = Building();
    if (preview == nullptr) return;
    preview->SetLocation(worldPosition);
    PlaceFrame();
}

// Order matters: the drag subscription goes first, then the footprint leaves the territory while
// the preview still exists, then teleportPreview is cleared and the object destroyed. Without a
// preview only the frame and the menu are hidden, which is why Start can call this
// unconditionally.
void WorldScene::EditBuildingSystem::Release() {
    if (PutDownModel* preview = Building()) {
        World.previewDrag.Release();
        World.ReleasePutDownModelArea(preview);
        World.teleportPreview.Reset();
        Motor::Object::Destroy(preview->gameObject());
    }
    // The frame is hidden and not destroyed, because the next placement's PlaceFrame activates the
    // same instance again.
    if (SelectedTileModel* frame = SelectedTileModel::Instance()) frame->gameObject()->SetActive(false);
    // Its Closed event finds no placement to end any more.
    if (UIWorldModelContextMenu* menu = World.openMenu.Get(); menu != nullptr && menu->IsShow)
        menu->Hide(false);
}

// Ends the placement for good. Unlike Release, which Start uses just before sliding the HUD out,
// this brings the HUD back, and the check keeps that animation from playing when nothing is being
// placed.
void WorldScene::EditBuildingSystem::Exit() {
    if (!IsEditing()) return;
    Release();
    World.StartCoroutine(PlayHUDIn());
}

// ---- the footprint rules ----

bool WorldScene::IsBuildableAllianceArea(const PutDownModel* model) const {
    WorldModel* world = worldModel.Get();
    Skarvo::Model::User* user = CurrentUser();
    if (model == nullptr || world == nullptr || user == nullptr) return false;
    // No castle rectangle is passed here, unlike in the two city checks below.
    if (!world->IsEmptyArea(model, Motor::Rect())) return false;
    const int32_t own = user->Alliance().AllianceID();
    const TerritoryMember member = PreviewMember(*model);
    // One time is taken for all the overlap tests, so the territories are compared at the same
    // moment.
    const DateTime now = TimeHelper::Now();
    // Every building but the capital touches the own territory.
    if (Skarvo::Model::AllianceBuilding::GetFamilyID(model->TargetModelID) !=
        Skarvo::Model::AllianceBuilding::CapitalFamilyID()) {
        // An alliance without a territory object fails here, so the capital is the one building it
        // can place.
        AllianceTerritory* territory = GetAllianceTerritory(own);
        if (territory == nullptr || !territory->IsOverlapped(member, true, now)) return false;
    }
    // An overlap with another alliance's territory refuses the place whatever the diplomacy; a
    // union is not excepted here, although it is when a castle moves into alliance territory.
    for (const auto& [id, territory] : territories)
        if (id != own && territory && territory->IsOverlapped(member, false, now)) return false;
    return true;
}

bool WorldScene::IsMovableCity(const PutDownModel* model) const {
    WorldModel* world = worldModel.Get();
    Skarvo::Model::User* user = CurrentUser();
    if (model == nullptr || world == nullptr || user == nullptr) return false;
    const Coordinate city = user->World().CityLocation();
    if (model->Location == city) return false;
    // The castle still stands on its old tiles while the new place is tested, so they are passed
    // along: a castle at 100, 200 gives Rect(100, 200, 2, 2).
    return world->IsEmptyArea(model,
                              Motor::Rect(static_cast<float>(city.X), static_cast<float>(city.Y), 2, 2));
}

bool WorldScene::IsMovableCityInAllianceTerritory(const PutDownModel* model) const {
    WorldModel* world = worldModel.Get();
    Skarvo::Model::User* user = CurrentUser();
    if (model == nullptr || world == nullptr || user == nullptr) return false;
    const Coordinate city = user->World().CityLocation();
    if (!world->IsEmptyArea(model, Motor::Rect(static_cast<float>(city.X), static_cast<float>(city.Y), 2, 2)))
        return false;
    // An alliance ID of 0 means no alliance, and then there is no territory to move into. The own
    // territory is asked before the unions' ones, so the diplomacy is needed only when it does not
    // include the footprint.
    const int32_t own = user->Alliance().AllianceID();
    if (own == 0) return false;
    if (AllianceTerritory* territory = GetAllianceTerritory(own);
        territory != nullptr && territory->IsInclude(model->Location, model->Size))
        return true;
    Skarvo::Model::Alliance* alliance = CurrentAlliance();
    if (alliance == nullptr) return false;
    // One territory has to include the footprint by itself; parts covered by two of them are not
    // added up. Entries without a territory object are passed over.
    for (const auto& [id, territory] : territories)
        if (id != own && territory && alliance->Diplomacy().IsUnion(id) &&
            territory->IsInclude(model->Location, model->Size))
            return true;
    return false;
}

void WorldScene::UpdatePutDownModelToAllianceTerritory(PutDownModel* model) {
    Skarvo::Model::User* user = CurrentUser();
    // A TargetModelID of 0 stands for a preview that is no alliance building; it claims no land,
    // here or in ReleasePutDownModelArea.
    if (model == nullptr || user == nullptr || model->TargetModelID == 0) return;
    const int32_t own = user->Alliance().AllianceID();
    if (own == 0) return;
    // The lookup inserts an empty pointer for an alliance that has no territory yet, as when its
    // first building is placed, and the next line fills it at once.
    auto& territory = territories[own];
    if (!territory) territory = std::make_unique<AllianceTerritory>(own);
    territory->Add(PreviewMember(*model));
    RefreshTerritory(*territory);
}

void WorldScene::ReleasePutDownModelArea(PutDownModel* model) {
    Skarvo::Model::User* user = CurrentUser();
    if (model == nullptr || user == nullptr || model->TargetModelID == 0) return;
    // Looks the territory up without creating one, since there is nothing to remove if none
    // exists. The refresh follows the removal so that it works on the members without the preview.
    if (AllianceTerritory* territory = GetAllianceTerritory(user->Alliance().AllianceID())) {
        territory->Remove(model);
        RefreshTerritory(*territory);
    }
}

// ---- dragging the preview ----

void WorldScene::TouchDown() {
    PutDownModel* preview = buildingEditor->Building();
    TouchCamera* camera = Camera.Get();
    if (preview == nullptr || camera == nullptr) return;
    // All models under the touch are collected and not just the nearest, so a preview standing
    // behind another model can still be grabbed. The hit may be on a child object, hence the
    // search through its parents.
    auto hits = camera->PickAll3DModel(TouchAssist::GetPoint(0));
    if (!hits) return;
    const bool onPreview = std::any_of(hits->begin(), hits->end(), [preview](const Motor::RaycastHit& hit) {
        Motor::GameObject* object = hit.gameObject();
        return object != nullptr && object->GetComponentInParent<PutDownModel>() == preview;
    });
    if (!onPreview) return;
    // The camera gives up the touch, or the same finger would scroll the map while it drags the
    // preview.
    camera->ReleaseMoveTouch();
    Motor::Ref<WorldScene> self(this);
    // The drag lasts as long as this subscription. It is released when the finger goes up, or by
    // Release() when the placement ends during a drag.
    previewDrag = preview->MoveUpdate.Subscribe([self](void* sender, EventArgs<>&) {
        if (WorldScene* scene = self.Get()) scene->TouchPutDonwModleUpdate(sender);
    });
}

void WorldScene::TouchPutDonwModleUpdate(void* sender) {
    PutDownModel* preview = buildingEditor->Building();
    if (preview == nullptr) return;
    // Lifting the finger ends the drag, but the code below still runs for this last update, so the
    // preview settles at the point of release.
    if (TouchAssist::IsUp(0) && sender == preview) {
        previewDrag.Release();
        SelectedTileModel::Instance()->SetColor(preview->IsBuildable ? FrameGreen : FrameRed);
    }
    if (TouchCamera* camera = Camera.Get())
        if (auto hit = camera->Pick3DWorld(TouchAssist::GetPoint(0))) buildingEditor->Locate(hit->point);
}

// ---- the castle-move effect ----

void WorldScene::PlayMovedUserCastle(Coordinate coordinate, std::function<void()> completion) {
    // A running effect is cancelled before the new one blocks input. The exchange empties the
    // member before the call, so the same cancel cannot be run a second time.
    if (auto cancel = std::exchange(fxMoveCityCanceler, nullptr)) cancel();
    Motor::Ref<TouchCamera> camera(Camera.Get());
    if (camera.Get() != nullptr && camera->InputBlockRequest) camera->InputBlockRequest->Get();
    if (UIManager::Verify()) UIManager::Instance()->BlockUIInput();
    // Both blocks are released once, whichever of the completion and the cancel comes first.
    auto released = std::make_shared<bool>(false);
    auto release = [released, camera] {
        if (std::exchange(*released, true)) return;
        if (UIManager::Verify()) UIManager::Instance()->ReleaseUIInput();
        if (camera.Get() != nullptr && camera->InputBlockRequest) camera->InputBlockRequest->Release();
    };
    Motor::Ref<WorldScene> self(this);
    // The caller's completion runs before the release, so input is still blocked while it works.
    auto done = [self, completion = std::move(completion), release] {
        if (Controller::GameController* game = Controller::RunningGame())
            if (auto& show = game->Presenter().ShowToast)
                show(Skarvo::Model::ToastTrait::TeleportComplete, "", "", 0);
        if (completion) completion();
        release();
        // A finished effect has nothing left to cancel.
        if (WorldScene* scene = self.Get()) scene->fxMoveCityCanceler = nullptr;
    };
    // Cancelling stops the coroutine before it reaches its completion, so there is no toast and
    // the caller's callback is not run; only the input blocks are given back.
    fxMoveCityCanceler = [self, release] {
        if (WorldScene* scene = self.Get()) scene->StopCoroutine(scene->fxMoveCity);
        release();
    };
    fxMoveCity = StartCoroutine(FxMovedUserCastle(coordinate, std::move(done)));
}

Motor::Routine WorldScene::FxMovedUserCastle(Coordinate coordinate, std::function<void()> completion) {
    if (UIManager::Verify()) UIManager::Instance()->CloseAllPopup();
    // The camera call fills in how many frames its flight takes, and the loop below waits that
    // long. Without a camera the count stays 0 and the map moves at once.
    int32_t frames = 0;
    if (TouchCamera* camera = Camera.Get())
        camera->PickWorldPosition(TileModel::ConvertTileIndexToWorldPosition(coordinate.X, coordinate.Y),
                                  1.0f, frames, true, 0.1f);
    for (int32_t i = 0; i < frames; ++i)
        co_await Motor::WaitForEndOfFrame();
    MoveToWorldWithCoordinate(coordinate);
    // The castle shows once the server's area reaches the new place; an area that never comes must not
    // keep the map and the UI blocked.
    float waited = 0.0f;
    bool shown = false;
    for (;;) {
        // The model is fetched anew in each round because it can go away between frames. The tile
        // is looked up before the time limit is tested, so a castle that appears in the last frame
        // still counts as shown.
        WorldModel* model = worldModel.Get();
        shown = model != nullptr && model->GetShowingTile(coordinate) != nullptr;
        if (shown || model == nullptr) break;
        if (waited >= MoveCityWaitSeconds) {
            LogAssist::Warning("World: the moved castle at " + coordinate.ToString() + " did not show in " +
                               std::to_string(static_cast<int>(MoveCityWaitSeconds)) + " s");
            break;
        }
        co_await Motor::WaitForEndOfFrame();
        waited += Motor::Time::deltaTime();
    }
    co_await Motor::WaitForSeconds(0.2f);
    // The castle's own animation needs its tile, so it is skipped after a timeout. The completion
    // below runs in either case, as it is what lifts the input blocks.
    if (WorldModel* model = worldModel.Get(); model != nullptr && shown) model->MoveCityDirection(coordinate);
    if (completion) completion();
}

} // namespace Tarnwick::Skarvo::Client
