/*
 * Builds the minimap from world data and turns taps on it into jumps of the world view.
 * StartSequence loads the scene asset, connects the screen and the camera to the scene, then runs
 * Setup, which creates the markers and territory squares and centres the camera. Update afterwards
 * moves only the throne and march markers. A tap runs from OnTouchDown through OnTouchUp and
 * TapTarget to MoveToWorldScene, which removes the overlay. Work that finishes late is guarded by
 * shared state: `exited` for the asset load, `setups` for the union territory answer, and weak
 * references for the callbacks.
 */
#include "world/minimap/MinimapScene.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/camera/CameraMoveProcess.h"
#include "app/camera/TouchAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "controllers/AllianceDiplomacyController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "core/scene/Billboard.h"
#include "data/AllianceBuilding.h"
#include "data/NationalFlag.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/records/GameStates.h"
#include "model/records/ProtobufDummy.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Throne.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/popups/UIManager.h"
#include "world/marches/UIMarchQueue.h"
#include "world/minimap/MinimapGeometry.h"
#include "world/serverlist/UIServerListPopup.h"

namespace Tarnwick::Skarvo::Client {

using Model::World::Coordinate;

namespace {

// Squares lie at y 0.1, well below the markers at MarkerHeight 5, so both can stand on the same
// tile.
constexpr float TerritoryHeight = 0.1f;
// A marker's icon and a territory square's sprite, in world units before their scale.
constexpr float MarkerSize = 0.5f;
constexpr float SquareSize = 0.01f;
// How far the throne marker stands in front of the others, toward the camera.
constexpr float ThroneMarkerLift = 15.0f;
// The canvases draw in sorting order, below the screen's (0): the ground and the palace (the scene asset's,
// -5), the territory squares, the markers, the player's castle's marker over them (the capital and the
// members' castles stand close by), the throne marker in front of all.
constexpr int TerritoryOrder = -4;
constexpr int MarkerOrder = -3;
constexpr int OwnCityMarkerOrder = -2;
constexpr int ThroneMarkerOrder = -1;

// Null when no game is running. Callers take that as no holder and no war, and TapTarget falls
// back to tile (600, 600).
std::shared_ptr<Model::World::Throne> CurrentThrone() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->WarOfThrone().Throne() : nullptr;
}

// A flat world canvas of `size` world units, drawn at `order`.
void AddFlatCanvas(Motor::GameObject& object, float size, int order) {
    // The size applies only to an object with a RectTransform, which is why markers and squares
    // are created through CreateUI.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(object.transform()))
        rect->SetSizeDelta(Motor::Vector2(size, size));
    auto* canvas = object.GetOrAddComponent<Motor::Canvas>();
    canvas->renderMode = Motor::RenderMode::WorldSpace;
    canvas->SetSortingOrder(order);
}

// A flat world image of `size` world units, drawn by a canvas of its own at `order`.
Motor::Image* AddFlatImage(Motor::GameObject& object, float size, int order) {
    AddFlatCanvas(object, size, order);
    auto* image = object.GetOrAddComponent<Motor::Image>();
    // The square takes no UI raycasts and is given no collider, so it does not become a tap target
    // of its own.
    image->raycastTarget = false;
    return image;
}

void ShowObject(Motor::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

} // namespace

// ---- marker ----

void MinimapMarker::Awake() {
    MonoObject::Awake();
    // The icon is 0.5 units, so a scale of 10 makes it 5 world units wide, which covers 25 tiles.
    // GenerateThroneMarker and Scale change this value afterwards.
    transform()->SetLocalScale(Motor::Vector3(10.0f, 10.0f, 0.0f));
    // The marker's canvas draws its icon on a node of its own, turned half round: the billboard points the
    // marker's forward axis at the camera, and an image shows its face against its forward axis, so
    // without the turn the camera would see the icon's back (its letters mirrored).
    AddFlatCanvas(*gameObject(), MarkerSize, MarkerOrder);
    Motor::GameObject* face = Motor::GameObject::CreateUI("Icon");
    face->transform()->SetParent(transform(), false);
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(face->transform()))
        rect->SetSizeDelta(Motor::Vector2(MarkerSize, MarkerSize));
    face->transform()->SetLocalEulerAngles(Motor::Vector3(0.0f, 180.0f, 0.0f));
    spriteRenderer = face->AddComponent<Motor::Image>();
    // Taps find a marker through the box collider added below, not through UI raycasts on its
    // icon.
    spriteRenderer->raycastTarget = false;
    // Without a main camera the marker is still built but does not turn to face the view.
    if (Motor::Camera* main = Motor::Camera::main()) {
        auto* billboard = gameObject()->AddComponent<Billboard>();
        billboard->SetCamera(main);
    }
    // The collider sits on the scaled object itself, so its tap area shrinks and grows together
    // with the icon. TapTarget gets from the hit object back to this component.
    auto* collider = gameObject()->AddComponent<Motor::BoxCollider>();
    collider->size = Motor::Vector3(MarkerSize, MarkerSize, 0.0f);
}

// Overwrites the whole position, including any offset a caller added. PlaceThroneMarker depends on
// that when it lifts its marker each frame.
void MinimapMarker::SetCoordinate(Model::World::Coordinate tile) {
    coordinate = tile;
    transform()->SetPosition(
        MinimapGeometry::ConvertToMinimapWorldVector(tile, MinimapGeometry::MarkerHeight));
}

// The name is stored even if there is no image yet. The sprite is set only once Awake has created
// the icon node, so GenerateMarker adds the component first.
void MinimapMarker::SetIconFilename(std::string_view name) {
    iconName = std::string(name);
    if (Motor::Image* image = spriteRenderer.Get()) image->SetSprite(AssetAssist::LoadIcon(name));
}

// ---- screen ----

void UIMinimap::Awake() {
    // Each part is looked up by its path in the prefab, and a part that is not found is skipped.
    // Later code therefore tests every cached reference before using it.
    PopupMenuBase::Awake();
    if (Motor::Transform* top = FindChild("Group_Top")) {
        backButton = FindButton("Btn", top);
        serverIDLabel = FindLabel("Bar/TextGroup/Text_Group1/Text1", top);
        serverNameLabel = FindLabel("Bar/TextGroup/Text_Group1/Text3", top);
        allianceShortNameLabel = FindLabel("Bar/TextGroup/Text_Group2/Text1", top);
        userNameLabel = FindLabel("Bar/TextGroup/Text_Group2/Text2", top);
        if (Motor::Transform* icon = FindChild("Bar/Icon", top)) {
            flagIcon = FindImage(icon);
            // Hidden until Setup finds a flag for the throne's holder.
            icon->gameObject()->SetActive(false);
        }
    }
    if (Button* back = backButton.Get()) back->SetAction([this](void*, EventArgs<>&) { OnBackButton(); });
    if (Button* server = FindButton("btn_ServerMap"))
        server->SetAction([this](void*, EventArgs<>&) { OpenServerList(); });
    if (Motor::Transform* select = FindChild("btn_ViewSelect")) {
        if (Button* button = FindButton(select))
            button->SetAction([this](void*, EventArgs<>&) { ToggleViewSelect(); });
        if (Motor::Transform* icon = FindChild("Icon_Node/Icon", select)) arrowIcon = icon->gameObject();
    }
    if (Motor::Transform* frame = FindChild("ViewSelect_Frame")) {
        viewSelectFrame = frame->gameObject();
        frame->gameObject()->SetActive(false);
        viewSelectFrameAnimAssist = frame->gameObject()->GetOrAddComponent<AnimationAssist>();
        // Every change flips the lists, whatever the switch's new value.
        if (Motor::Transform* toggle = FindChild("Content/Point1/Toggle", frame))
            if (auto* t = toggle->gameObject()->GetComponent<Motor::Toggle>())
                t->onValueChanged.AddListener([this](bool) {
                    // The callback is tested when the switch fires, not when the listener is
                    // added, because MinimapScene assigns it only after LoadUI has returned the
                    // screen.
                    if (ToggleAllianceMember) ToggleAllianceMember();
                });
        if (Motor::Transform* toggle = FindChild("Content/Point2/Toggle", frame))
            if (auto* t = toggle->gameObject()->GetComponent<Motor::Toggle>())
                t->onValueChanged.AddListener([this](bool) {
                    if (ToggleTerritory) ToggleTerritory();
                });
    }
    // Puts the arrow into its hidden state to match the frame switched off above, so that the
    // first press of the button opens the frame.
    AdjustArrowForHiding();
}

// Fills the top bar once from the current game state. With no running game the server number reads
// "#0" and its name is empty.
void UIMinimap::Setup() {
    Controller::GameController* game = Controller::RunningGame();
    const auto states = game != nullptr ? game->GameStates() : nullptr;
    const auto throne = CurrentThrone();
    if (Label* label = serverIDLabel.Get())
        label->SetLabel("#" + std::to_string(states ? states->ServerID() : 0));
    if (Label* label = serverNameLabel.Get())
        label->SetLabel(states ? states->ServerName().value_or("") : "");
    // Alliance id 0 stands for no holder. The name label then shows the translated placeholder,
    // and the flag stays hidden because no row is looked up.
    const int32_t holder = throne ? throne->ConqueredAllianceID() : 0;
    UI::UIHelper::ApplyAllianceShortNameToLabel(holder, allianceShortNameLabel.Get(), "", "");
    if (Label* label = userNameLabel.Get())
        label->SetLabel(holder != 0 && states ? states->KingName().value_or("")
                                              : Localization::Translator::Get("$$없음"));
    Image* flag = flagIcon.Get();
    if (flag == nullptr) return;
    // A holder whose flag id has no row also hides the icon, so a flag left from an earlier call
    // cannot remain visible.
    auto row = holder != 0 && states ? Model::NationalFlag::Get(states->FlagID()) : nullptr;
    flag->gameObject()->SetActive(row != nullptr);
    if (row) flag->SetImage(AssetAssist::LoadSprite("UI_Img/97_NationalFlag/" + row->Icon()));
}

void UIMinimap::OnBackButton() {
    if (MoveToWorldScene) MoveToWorldScene();
}

void UIMinimap::OpenServerList() {
    if (OpenServerListPopup) OpenServerListPopup();
}

// The arrow's y scale is the only record of whether the frame is open: -1 means hidden, anything
// else shown. The exact comparison works because AdjustArrowForHiding writes precisely -1. Without
// an arrow the answer is false.
bool UIMinimap::ViewSelectShown() const {
    Motor::GameObject* arrow = arrowIcon.Get();
    return arrow != nullptr && arrow->transform()->localScale().y != -1.0f;
}

void UIMinimap::ToggleViewSelect() {
    // The frame is activated before either branch because an inactive object cannot play the
    // opening animation. HideViewSelect switches it off again.
    ShowObject(viewSelectFrame.Get(), true);
    // Stops a running animation so that quick presses do not leave the previous one playing
    // against the new one.
    if (AnimationAssist* anim = viewSelectFrameAnimAssist.Get()) anim->Stop();
    if (ViewSelectShown())
        HideViewSelect();
    else
        ShowViewSelect();
}

// Does not activate the frame itself; ToggleViewSelect does so beforehand. A direct caller has to
// do the same.
void UIMinimap::ShowViewSelect() {
    if (AnimationAssist* anim = viewSelectFrameAnimAssist.Get())
        anim->Play("MiniWorldMap_ToggleContents_Visible");
    if (Motor::GameObject* arrow = arrowIcon.Get()) {
        // A y scale of 1 also marks the frame as open for ViewSelectShown.
        arrow->transform()->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
        arrow->transform()->SetLocalPosition(Motor::Vector3(0.0f, 0.0f, 0.0f));
    }
}

void UIMinimap::HideViewSelect() {
    if (AnimationAssist* anim = viewSelectFrameAnimAssist.Get())
        anim->Play("MiniWorldMap_ToggleContents_Invisible");
    // The sample content has no animation that would hide the frame at its end: hidden here.
    ShowObject(viewSelectFrame.Get(), false);
    // Besides flipping the picture this records the closed state. Without it the next press would
    // hide the frame again instead of opening it.
    AdjustArrowForHiding();
}

// Flips the arrow upside down and shifts it by 5. Any change to the -1 must be made in
// ViewSelectShown as well.
void UIMinimap::AdjustArrowForHiding() {
    if (Motor::GameObject* arrow = arrowIcon.Get()) {
        arrow->transform()->SetLocalScale(Motor::Vector3(1.0f, -1.0f, 1.0f));
        arrow->transform()->SetLocalPosition(Motor::Vector3(0.0f, 5.0f, 0.0f));
    }
}

// ---- scene ----

Coordinate& MinimapScene::DefaultTilePosition() {
    // A function-local static handed out by reference: a tile written here outlives each scene
    // object and is read at the end of Setup. Until something is written it is the map's centre.
    static Coordinate tile{600, 600};
    return tile;
}

void MinimapScene::Awake() {
    ClearLists();
    Scene::Awake();
}

// Runs as a coroutine, so Exit can happen while it is suspended. `exited` is therefore tested
// after each wait, before anything is created.
Motor::Routine MinimapScene::StartSequence() {
    co_await Scene::StartSequence();
    // Closed before the asset load was started, so there is nothing to unload.
    if (exited) co_return;
    co_await LoadSceneAssetAsync(std::string(SceneAssetName), true);
    // Closed (the back key) before its asset had loaded: the asset goes again instead of staying behind
    // with its camera.
    if (exited) {
        if (SceneManager::Verify()) SceneManager::Instance()->UnloadSceneAsync(SceneAssetName);
        co_return;
    }

    UILayer* layer = PopupLayer();
    if (UIManager::Verify() && layer != nullptr)
        screen = UIManager::Instance()->LoadUI<UIMinimap>(UIMinimap::AssetPath, layer->transform());
    // The callbacks below can outlive the scene. They hold this reference instead of `this`, and
    // do nothing once it yields null.
    Motor::Ref<MinimapScene> self(this);
    if (UIMinimap* ui = screen.Get()) {
        ui->Setup();
        ui->ToggleAllianceMember = [self] {
            if (MinimapScene* scene = self.Get()) scene->ToggleAllianceMember();
        };
        ui->ToggleTerritory = [self] {
            if (MinimapScene* scene = self.Get()) scene->ToggleTerritory();
        };
        ui->MoveToWorldScene = [self] {
            if (MinimapScene* scene = self.Get()) scene->MoveToWorldScene();
        };
    }
    // The popup is loaded on first request rather than with the minimap. The loader returns null
    // when the scene, its popup layer or the UI manager is gone, and the button then does nothing.
    auto serverList = DefineLazyPopup<UIServerListPopup>([self]() -> UIServerListPopup* {
        MinimapScene* scene = self.Get();
        UILayer* popups = scene != nullptr ? scene->PopupLayer() : nullptr;
        if (popups == nullptr || !UIManager::Verify()) return nullptr;
        return UIManager::Instance()->LoadUI<UIServerListPopup>(UIServerListPopup::AssetPath,
                                                                popups->transform());
    });
    if (UIMinimap* ui = screen.Get())
        ui->OpenServerListPopup = [serverList] {
            if (auto* popup = serverList ? serverList->ValueAs<UIServerListPopup>() : nullptr)
                popup->OpenPopupMenu();
        };

    // Looked up only after the load above, because the camera comes with the scene asset.
    Motor::GameObject* object = Motor::GameObject::Find(CameraObjectName);
    Camera = object != nullptr ? object->GetComponent<TouchCamera>() : nullptr;
    if (TouchCamera* camera = Camera.Get()) {
        camera->OnTouchDown = [self] {
            if (MinimapScene* scene = self.Get()) scene->OnTouchDown();
        };
        camera->OnTouchUp = [self](Motor::GameObject* touched) {
            if (MinimapScene* scene = self.Get()) scene->OnTouchUp(touched);
        };
    }
    // Must follow the camera lookup: Setup ends with FocusCamera, which does nothing while Camera
    // is empty.
    Setup();
    ReadyToHandler = true;
    LogAssist::Info("Minimap: ready");
}

// Destroys the listed objects and empties the lists; references whose object is already gone are
// skipped. The castle's and the throne's markers are held separately, and Exit destroys those.
void MinimapScene::ClearLists() {
    for (auto& list : {&allianceMemberMarkerList, &territoryList}) {
        for (auto& object : *list)
            if (Motor::GameObject* o = object.Get()) Motor::Object::Destroy(o);
        list->clear();
    }
    for (auto& [id, marker] : marchMarkers)
        if (MinimapMarker* m = marker.Get()) Motor::Object::Destroy(m->gameObject());
    marchMarkers.clear();
    for (auto& marker : siteMarkers)
        if (MinimapMarker* m = marker.Get()) Motor::Object::Destroy(m->gameObject());
    siteMarkers.clear();
}

namespace {

// Where a march is at `now`: on its way out or back, or at its destination while it stays there.
Coordinate MarchPlace(const Model::World::March& march, DateTime now) {
    using Model::World::MarchStatus;
    // A withdrawing march swaps the two end points, so its progress runs from the destination back
    // to the origin. Every status other than these two is placed at the destination.
    const double progress = march.GetProgress(now);
    if (march.Status() == MarchStatus::Marching)
        return Model::World::March::CalculateMovedCoordinate(march.Origin(), march.Destination(), progress);
    if (march.Status() == MarchStatus::Withdrawing)
        return Model::World::March::CalculateMovedCoordinate(march.Destination(), march.Origin(), progress);
    return march.Destination();
}

// Multiplies the current scale, so it must be applied once per marker: 10 * 0.45 gives 4.5, an
// icon 2.25 units wide, and a second call would shrink it to about 2.
void Scale(MinimapMarker* marker, float share) {
    if (marker == nullptr) return;
    const Motor::Vector3 scale = marker->transform()->localScale();
    marker->transform()->SetLocalScale(Motor::Vector3(scale.x * share, scale.y * share, scale.z));
}

} // namespace

void MinimapScene::GenerateMarchMarkers() {
    Controller::GameController* game = Controller::RunningGame();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (!user) return;
    for (const auto& [id, march] : user->World().Marches()) {
        if (!march) continue;
        const auto entry = MarchQueue::Get(march->Trait(), march->Status());
        // The icon depends on the march's trait and status at this moment. A missing row or an
        // empty icon name falls back to the attack icon.
        const std::string icon =
            entry && !entry->Icon().empty() ? entry->Icon() : std::string("Icon_March_Attack");
        MinimapMarker* marker = GenerateMarker(icon, MarchPlace(*march, user->Now()));
        Scale(marker, MarchMarkerScale);
        // The id is kept, not the march, so PlaceMarchMarkers can look it up each frame and notice
        // when it has gone.
        marchMarkers.emplace_back(id, marker);
    }
}

void MinimapScene::GenerateSiteMarkers() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    using Model::TileTrait;
    game->World().Map().ForEachTile([this](const std::shared_ptr<Model::World::Tile>& tile) {
        const TileTrait trait = tile->Trait();
        // Only these four kinds of tile get a marker. Tiles without a family or an icon name are
        // passed over as well.
        if (trait != TileTrait::NormalResource && trait != TileTrait::EliteResource &&
            trait != TileTrait::Dungeon && trait != TileTrait::HellGate)
            return;
        const auto family = tile->Family();
        if (!family || !family->Icon() || family->Icon()->empty()) return;
        MinimapMarker* marker = GenerateMarker(*family->Icon(), tile->Coordinate());
        Scale(marker, SiteMarkerScale);
        // Sites do not move, so their markers keep the place given here and Update leaves them
        // alone.
        siteMarkers.emplace_back(marker);
    });
}

void MinimapScene::PlaceMarchMarkers() {
    Controller::GameController* game = Controller::RunningGame();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    for (auto& [id, ref] : marchMarkers) {
        MinimapMarker* marker = ref.Get();
        if (marker == nullptr) continue;
        // With no current user the lookup gives null for every march, which hides all the markers.
        const auto march = user ? user->World().GetMarch(id) : nullptr;
        // A marker without a march is hidden, not removed, so the list keeps its entries until
        // ClearLists.
        marker->gameObject()->SetActive(march != nullptr);
        if (march) marker->SetCoordinate(MarchPlace(*march, user->Now()));
    }
}

void MinimapScene::Setup() {
    ClearLists();
    // Numbers this set-up. The union request below remembers the number and compares it when the
    // answer arrives.
    const uint64_t setup = ++setups;
    Controller::GameController* game = Controller::RunningGame();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    // The sites first: the castle's and the marches' markers are drawn over them.
    GenerateSiteMarkers();
    if (user) ownCityMarker = GenerateMarker("Map/Marker_01", user->World().CityLocation());
    // Raised from the -3 that GenerateMarker gives to -2, so a neighbouring member's or the
    // capital's marker cannot cover the player's own castle.
    if (MinimapMarker* own = ownCityMarker.Get())
        if (auto* canvas = own->gameObject()->GetComponent<Motor::Canvas>())
            canvas->SetSortingOrder(OwnCityMarkerOrder);
    GenerateMarchMarkers();
    GenerateThroneMarker();
    const auto alliance = game != nullptr ? game->CurrentAlliance() : nullptr;
    if (user && alliance) {
        // The master is drawn here with an icon of its own, unless the player is the master, whose
        // castle is already marked.
        const auto master = alliance->Member().Master();
        if (master && master->UserID() != user->ID())
            if (MinimapMarker* marker = GenerateMarker("Map/Marker_02", master->CityLocation()))
                allianceMemberMarkerList.emplace_back(marker->gameObject());
        const auto& territory = alliance->Territory();
        // The key may be absent, or present with an empty site; both are tested before the
        // location is read.
        if (const auto capital = territory.Sites().TryGet(territory.CapitalSiteKey()); capital && *capital)
            if (MinimapMarker* marker = GenerateMarker("Map/AllianceCapital", (*capital)->Location()))
                allianceMemberMarkerList.emplace_back(marker->gameObject());
        for (const auto& [id, member] : alliance->Member().Members()) {
            // The player and the master already have markers, and a second one would lie on the
            // same tile.
            if (!member || member->UserID() == user->ID() || (master && member->UserID() == master->UserID()))
                continue;
            if (MinimapMarker* marker = GenerateMarker("Map/Marker_03", member->CityLocation()))
                allianceMemberMarkerList.emplace_back(marker->gameObject());
        }
        const int32_t capitalFamily = Model::AllianceBuilding::CapitalFamilyID();
        // Captures the family id by value, because the lambda is copied into the union callback
        // and may run after Setup has returned.
        auto isCapital = [capitalFamily](const Model::World::AllianceSite& site) {
            return Model::AllianceBuilding::GetFamilyID(site.BuildingID()) == capitalFamily;
        };
        // The capital appears twice on purpose: as a marker among the members above and as an
        // enlarged square here. Each therefore follows its own switch.
        for (const auto& [key, site] : territory.Sites())
            if (site)
                if (Motor::GameObject* square =
                        GenerateTerritory(OwnTerritory, site->Location(), isCapital(*site)))
                    territoryList.emplace_back(square);
        Motor::Ref<MinimapScene> self(this);
        game->AllianceDiplomacy().GetUnionTerritory(
            [self, setup,
             isCapital](const Controller::AllianceDiplomacyController::UnionTerritoryPtr& table) {
                MinimapScene* scene = self.Get();
                // The answer is dropped if the scene is gone, the table is empty, or Setup has run
                // again. For example, an answer to set-up 1 arriving when `setups` is 2 would
                // otherwise add squares the second request also adds.
                if (scene == nullptr || scene->setups != setup || !table) return;
                for (const auto& [allianceID, sites] : *table) {
                    if (!sites) continue;
                    for (const auto& site : *sites)
                        if (site)
                            if (Motor::GameObject* square = scene->GenerateTerritory(
                                    UnionTerritory, site->Location(), isCapital(*site)))
                                scene->territoryList.emplace_back(square);
                }
            });
    }
    // Also runs without a user or an alliance, so the camera is centred even when few markers
    // exist.
    FocusCamera(DefaultTilePosition());
}

// Returns a full-size marker at MarkerOrder, and the caller must keep a reference to it so that
// ClearLists or Exit can destroy it. Scale and sorting order are adjusted afterwards where they
// differ.
MinimapMarker* MinimapScene::GenerateMarker(std::string_view iconName, Coordinate tile) {
    Motor::GameObject* object = Motor::GameObject::CreateUI("Marker");
    auto* marker = object->AddComponent<MinimapMarker>();
    marker->SetIconFilename(iconName);
    marker->SetCoordinate(tile);
    return marker;
}

void MinimapScene::GenerateThroneMarker() {
    throneMarker = GenerateMarker("Icon_128_pastKings", Coordinate(600, 600));
    if (MinimapMarker* marker = throneMarker.Get()) {
        // A scale of 7 instead of 10 makes this icon 3.5 world units wide.
        marker->transform()->SetLocalScale(Motor::Vector3(7.0f, 7.0f, 0.0f));
        if (auto* canvas = marker->gameObject()->GetComponent<Motor::Canvas>())
            canvas->SetSortingOrder(ThroneMarkerOrder);
        // Called at once so that outside a war the marker is hidden from the start, not only after
        // the first Update.
        PlaceThroneMarker();
    }
}

Motor::GameObject* MinimapScene::GenerateTerritory(Motor::Color color, Coordinate tile, bool isCapital) {
    Motor::GameObject* object = Motor::GameObject::CreateUI("Territory");
    Motor::Image* image = AddFlatImage(*object, SquareSize, TerritoryOrder);
    image->SetSprite(AssetAssist::LoadSprite("UI_Img/white"));
    // The alpha is always 0.5, whatever the given colour carries, so the ground shows through.
    image->color = Motor::Color(color.r, color.g, color.b, 0.5f);
    // 0.01 * 100 is 1 world unit, so an ordinary site covers 5 by 5 tiles. The capital's 2.6 units
    // cover 13 by 13.
    const float scale = 100.0f * (isCapital ? CapitalTerritoryScale : 1.0f);
    object->transform()->SetLocalScale(Motor::Vector3(scale, scale, 0.0f));
    // A quarter turn around x lays the upright image flat on the ground plane.
    object->transform()->SetLocalEulerAngles(Motor::Vector3(90.0f, 0.0f, 0.0f));
    object->transform()->SetPosition(MinimapGeometry::ConvertToMinimapWorldVector(tile, TerritoryHeight));
    return object;
}

void MinimapScene::Update() {
    Scene::Update();
    PlaceThroneMarker();
    PlaceMarchMarkers();
}

// Runs every frame and shows the marker only while the war is active. The flag stands at its own
// location unless a march carries it, in which case the tile comes from that march's progress at
// the current time.
void MinimapScene::PlaceThroneMarker() {
    MinimapMarker* marker = throneMarker.Get();
    if (marker == nullptr) return;
    const auto throne = CurrentThrone();
    const bool war = throne && throne->WarActive();
    marker->gameObject()->SetActive(war);
    if (!war) return;
    Coordinate tile = throne->FlagLocation();
    if (const auto& march = throne->MarchAppearance()) {
        const double progress = Model::World::March::CalculateProgress(march->Progress, TimeHelper::Now(),
                                                                       march->UpdateTime, march->EndTime);
        tile = Model::World::March::CalculateMovedCoordinate(march->Origin, march->Destination, progress);
    }
    // Has to come before the lift below. It resets the position, so the 15 units are added once;
    // without it the marker would drift further toward the camera on each frame.
    marker->SetCoordinate(tile);
    Motor::Transform* t = marker->transform();
    t->SetPosition(t->position() + t->forward() * ThroneMarkerLift);
}

void MinimapScene::FocusCamera(Coordinate tile) {
    TouchCamera* camera = Camera.Get();
    if (camera == nullptr) return;
    const Motor::Vector3 at = MinimapGeometry::ConvertToMinimapWorldVector(tile);
    camera->SetCameraPosition(at.x, at.z);
}

void MinimapScene::OnTouchDown() {
    // The starting point serves twice in OnTouchUp: to tell a tap from a drag, and as the point
    // that is picked.
    mousePos = TouchAssist::GetPoint(0);
    touchBegan = true;
}

std::optional<Coordinate> MinimapScene::TapTarget(Motor::GameObject* hit, Motor::Vector3 point) const {
    if (hit == nullptr) return std::nullopt;
    // The palace is recognised by its object name and answers with the throne's tile, not the
    // exact point touched.
    if (hit->name() == ThroneObjectName) {
        const auto throne = CurrentThrone();
        return MinimapGeometry::KeepOnMap(throne ? throne->Location() : Coordinate(600, 600));
    }
    // A marker answers with its stored tile. It floats above the ground and has width, so the
    // touched point could convert to a neighbouring tile.
    if (auto* marker = hit->GetComponentInParent<MinimapMarker>())
        return MinimapGeometry::KeepOnMap(marker->Coordinate());
    // Anything else counts as ground: a point at x 10.5, z -20 gives tile (652, 500).
    return MinimapGeometry::TapTarget(point);
}

void MinimapScene::OnTouchUp(Motor::GameObject*) {
    // The camera reports every touch's end, but its start only when the touch did not begin over the UI.
    const bool began = std::exchange(touchBegan, false);
    if (leaving || !began) return;
    // A touch that began on the map but ended over the UI is not a tap.
    if (TouchCamera::OverUI && TouchCamera::OverUI()) return;
    TouchCamera* camera = Camera.Get();
    if (camera == nullptr) return;
    const Motor::Vector3 now = TouchAssist::GetPoint(0);
    // A finger that moved at least the camera's own drag threshold has dragged the map, so no jump
    // follows. Without a move process the distance is not tested.
    if (CameraMoveProcess* drag = camera->MoveProcess();
        drag != nullptr && Motor::Vector3::Distance(mousePos, now) >= drag->MoveCriticalAmount())
        return;
    // Picks where the finger went down, so a small slip below the threshold does not change the
    // target.
    const auto hit = camera->Pick3DModel(mousePos);
    if (!hit) return;
    const auto tile = TapTarget(hit->gameObject(), hit->point);
    if (!tile) return;
    LogAssist::Info("Minimap: to " + tile->ToString());
    // The target is handed over before the overlay is removed. MoveToWorldScene then sets
    // `leaving`, which turns away further taps.
    SceneHelper::Content::MoveToWorldWithCoordinate(*tile);
    MoveToWorldScene();
}

// Flips each object's own state, so the list must start out uniform to stay in step. The master's
// and capital's markers are included; the player's castle, marches, sites and throne are not.
void MinimapScene::ToggleAllianceMember() {
    for (auto& object : allianceMemberMarkerList)
        if (Motor::GameObject* o = object.Get()) o->SetActive(!o->activeSelf());
}

void MinimapScene::ToggleTerritory() {
    for (auto& object : territoryList)
        if (Motor::GameObject* o = object.Get()) o->SetActive(!o->activeSelf());
}

void MinimapScene::MoveToWorldScene() {
    // Back button, escape key and taps all end here, and `leaving` lets only the first remove the
    // overlay. It stays unset when there is no scene manager, so a later call can still succeed.
    if (leaving || !SceneManager::Verify()) return;
    leaving = true;
    SceneManager::Instance()->RemoveOverlayScene();
}

// Destroys what Setup created, including the two markers outside the lists, and then ends the
// scene.
void MinimapScene::Exit() {
    ClearLists();
    for (auto* marker : {ownCityMarker.Get(), throneMarker.Get()})
        if (marker != nullptr) Motor::Object::Destroy(marker->gameObject());
    Scene::Exit();
    // Tells a suspended StartSequence to stop when it resumes.
    exited = true;
    // Not loaded yet: the start sequence unloads it once it has.
    if (SceneManager::Verify() && Motor::SceneManager::GetSceneByName(SceneAssetName).IsValid())
        SceneManager::Instance()->UnloadSceneAsync(SceneAssetName);
}

} // namespace Tarnwick::Skarvo::Client
