// What the controllers tell the world scene about marches and alliance territories, and the gauges of the
// alliance buildings under construction.
#include "world/scene/WorldScene.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/assets/AssetAssist.h"
#include "app/assets/MaterialAssets.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/UILayer.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Canvas.h"
#include "hud/HudSceneFx.h"
#include "hud/HudScreens.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/marches/UITimerGauges.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/objects/WorldModelTags.h"
#include "world/objects/WorldWarMarks.h"
#include "world/scene/WorldOverlayAreas.h"
#include "world/territory/AllianceTerritory.h"
#include <variant>

namespace Tarnwick::Skarvo::Client {

// ---- the player's and the alliance's changes ----

void WorldScene::UpdateResource() {
    // With no HUD or no user yet, the base scene's update is skipped as well, because the return
    // comes before HudScene::UpdateResource.
    UIBaseHUD* hud = HUD();
    if (hud == nullptr || CurrentUser() == nullptr) return;
    hud->UpdateResource();
    hud->UpdateCash();
    HudScene::UpdateResource();
}

void WorldScene::UpdateProfile() {
    if (HUD() == nullptr || CurrentUser() == nullptr) return;
    HudScene::UpdateProfile();
}

void WorldScene::EndExpeditionDungeon() {
    if (CloseDungeonExpedition) CloseDungeonExpedition();
}

// The cast target is an interface, so this scene tells the alliance screen about research without
// knowing its concrete class. A null result ends the call with nothing changed.
void WorldScene::UpdateAllianceResearch(std::int32_t researchFamilyID) {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI))
        alliance->UpdateResearch(researchFamilyID);
}

void WorldScene::UpdateDiplomacies(std::int32_t allianceID) {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI))
        alliance->OnUpdateDiplomacies();
    // This stands outside the if on purpose: the territory on the map is refreshed for the new
    // relations even when there is no alliance screen to tell.
    RefreshAllianceTerritory(allianceID);
}

void WorldScene::UpdateUnion() {
    if (auto* alliance = CreatedScreenOf<HudScreens::IAllianceUIBind>(AllianceUI)) alliance->OnUpdateUnion();
}

void WorldScene::UpdatePackage() {
    if (UIBaseHUD* hud = HUD()) {
        // The recommendation is a callable that may be unset. In that case the HUD is given an
        // empty optional, which differs from leaving its previous package in place.
        auto& recommended = RecommendedPackage();
        hud->SetPackage(recommended ? recommended() : std::nullopt);
    }
    // dynamic_cast on a null pointer gives null, so one test covers both a popup that isn't open
    // and one that doesn't offer IUpdateLayout.
    if (auto* shop = dynamic_cast<HudScreens::IUpdateLayout*>(OpenedPopup(CashShopPopup)))
        shop->UpdateLayout();
}

void WorldScene::UpdatePopup() {
    if (auto* shop = dynamic_cast<HudScreens::IUpdateLayout*>(OpenedPopup(CashShopPopup)))
        shop->UpdateLayout();
}

void WorldScene::UpdateCityBuff() {
    if (auto* buffs = dynamic_cast<HudScreens::IUpdateLayout*>(OpenedPopup(CityBuffPopup)))
        buffs->UpdateLayout();
}

void WorldScene::UpdateAlert() {
    HudScene::UpdateAlert();
    if (UIWorldHUD* hud = worldHUD.Get()) hud->UpdateAlert();
}

void WorldScene::OnNavigateFromMarchAlert(Coordinate coordinate) {
    MoveToWorldWithCoordinate(coordinate);
    if (PopupMenuBase* watchtower = OpenedPopup(WatchtowerInfoPopup)) watchtower->ClosePopupMenu();
}

// LevelUpLord is the one trigger that inserts an effect here; other triggers pass without effect,
// as does any trigger while sceneFx is unset.
void WorldScene::OnHudSceneFxTrigger(HudSceneFxTrigger trigger) {
    if (sceneFx && trigger == HudSceneFxTrigger::LevelUpLord)
        sceneFx->Insert(std::make_shared<LevelUpLordFxComponent>(*this));
}

// ---- the menus' information functions ----

void WorldScene::OnClickPlayerInformation(Client::Scenes::Model* target) {
    // The menu hands over a general model, so the cast sorts out targets that aren't tiles. The
    // warning then has to cope with a null target too, hence the "no target" text.
    auto* tile = dynamic_cast<TileModel*>(target);
    if (tile == nullptr || !tile->Tile()) {
        LogAssist::Warning(std::string("World: OnClickPlayerInformation has no action for ") +
                           (target != nullptr ? target->gameObject()->name() : std::string("no target")));
        return;
    }
    // User ID 0 means nobody occupies the tile, and no popup is opened for it.
    const int32_t userID = tile->Tile()->OccupiedUserID();
    if (userID == 0) return;
    if (auto* popup = ScreenOf<UIPlayerInfoPopup>(PlayerInfoPopup)) popup->Open(userID, tile->Location());
}

void WorldScene::OnClickCityBuffInformation(Client::Scenes::Model*) {
    OpenPopupMenu(CityBuffPopup);
}

void WorldScene::OnClickDefenseAlly(Client::Scenes::Model*) {
    OpenPopupMenu(EmbassyPopupmenu);
}

// ---- the per-object pass ----

void WorldScene::UpdateTileModel(TileModel* model) {
    Skarvo::Model::User* user = CurrentUser();
    if (model == nullptr || !model->Tile() || user == nullptr) return;
    const auto& tile = model->Tile();
    if (Throne) Throne->BindThroneModel(*model);
    // The word class is needed here: inside WorldScene the plain name BubbleIndicator finds the
    // member function, which hides the type of the same name.
    auto* bubbles = dynamic_cast<class BubbleIndicator*>(BubbleIndicator());
    if (tile->BattleInfo()) {
        // The battle's mark takes the object; a castle's bubbles wait for a pass without a battle.
        if (UIWorldWarMarker* marker = WarMarker()) marker->Attach(model);
    } else if (tile->Settled()) {
        auto owner = tile->Settler();
        // 0 stands for no rally. The search stops at the first rally hosted by the castle's owner,
        // so a castle shows at most one rally bubble. Without an alliance the value stays 0 and an
        // earlier bubble is taken off below.
        int64_t rally = 0;
        if (Skarvo::Model::Alliance* alliance = CurrentAlliance(); alliance != nullptr && owner)
            for (const auto& [id, each] : alliance->World().CurrentRallies())
                if (each && each->HostUserID() == owner->UserID()) {
                    rally = id;
                    break;
                }
        if (rally != 0)
            AttachRallyIcon(model, rally);
        else if (bubbles != nullptr)
            bubbles->DetachImmediately(BubbleKey{model, BubbleTypes::HoldingFirst});
        // The comparison is strict: once the release time equals the user's present time, the
        // captive bubble goes. It has its own bubble type, so it is attached and detached
        // independently of the rally bubble.
        if (owner && owner->LastCaptiveReleaseTime() > user->Now())
            AttachStrangerJailIcon(model, *owner);
        else if (bubbles != nullptr)
            bubbles->DetachImmediately(BubbleKey{model, BubbleTypes::Functional});
    }
    // Outside the battle branch, so a building's gauge is kept up to date during a battle too. For
    // other kinds of model the cast gives null.
    if (auto* building = dynamic_cast<AllianceBuildingModel*>(model)) RefreshBuildingGauge(*building);
}

// Gives the bubble indicator two functions to ask for screen areas: the HUD, open menu and throne
// marks in the first, the map objects and their name tags in the second. Both gather the areas
// afresh at each call, so they follow what is drawn at that moment.
void WorldScene::OnLoadCollector() {
    auto* indicator = dynamic_cast<class BubbleIndicator*>(BubbleIndicator());
    if (indicator == nullptr) return;
    // The functions hold a Ref instead of this, because the indicator may call them after the
    // scene has gone. They then answer with an empty list.
    Motor::Ref<WorldScene> self(this);
    indicator->SetClearOf([self] {
        std::vector<Motor::Rect> areas;
        WorldScene* scene = self.Get();
        if (scene == nullptr) return areas;
        areas = HudDrawnAreas(scene->HUD());
        // A rectangle without width or height covers nothing, so it is left out of the list. The
        // throne's marks get the same test.
        if (const Motor::Rect menu = scene->OpenMenuArea(); menu.width > 0.0f && menu.height > 0.0f)
            areas.push_back(menu);
        if (scene->Throne)
            for (const auto& mark : scene->Throne->ShownMarks())
                if (mark.area.width > 0.0f && mark.area.height > 0.0f) areas.push_back(mark.area);
        return areas;
    });
    // The other objects' looks and their names.
    indicator->SetKeptOffOthers([self] {
        WorldScene* scene = self.Get();
        std::vector<std::pair<const Motor::Transform*, Motor::Rect>> areas;
        if (scene == nullptr) return areas;
        // Objects' looks and name tags share one list. Each entry is paired with a transform, so
        // the receiver can tell which object an area belongs to.
        areas = scene->ObjectPictureAreas();
        if (WorldModelTagManager* tags = scene->TagManager()) {
            const auto names = tags->ShownAreas();
            areas.insert(areas.end(), names.begin(), names.end());
        }
        return areas;
    });
    // A tap on a castle opens its menu, never its bubble: the castle's middle stays free for it.
    indicator->SetOwnMiddleFree(true);
}

// Pairs each active map object that has drawn pictures with the rectangle they cover as seen by
// the current camera. Without a camera or a world model the list is empty.
std::vector<std::pair<const Motor::Transform*, Motor::Rect>> WorldScene::ObjectPictureAreas() const {
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> areas;
    TouchCamera* touch = Camera.Get();
    const Motor::Camera* camera = touch != nullptr ? touch->CachedCamera() : nullptr;
    WorldModel* model = worldModel.Get();
    if (camera == nullptr || model == nullptr) return areas;
    model->ForeachModels([&](TileModel& object) {
        // ForeachModels may also visit objects that are switched off; they draw nothing and must
        // not claim any space.
        if (!object.gameObject()->activeInHierarchy()) return;
        if (const std::optional<Motor::Rect> look = DrawnPicturesArea(*object.transform(), *camera))
            areas.emplace_back(object.transform(), *look);
    });
    return areas;
}

// Puts the rally bubble on a castle under the type HoldingFirst. UpdateTileModel and
// RemoveRallyIcon detach by that same type, so the three must stay in step.
void WorldScene::AttachRallyIcon(TileModel* model, int64_t rallyMarchID) {
    auto* bubbles = dynamic_cast<class BubbleIndicator*>(BubbleIndicator());
    Skarvo::Model::Alliance* alliance = CurrentAlliance();
    if (bubbles == nullptr || alliance == nullptr) return;
    const int32_t allianceID = alliance->ID();
    UIBubble* bubble = bubbles->Attach(
        AssetAssist::LoadIcon("Icon_128_Rally"), model, BubbleTypes::HoldingFirst,
        [rallyMarchID, allianceID] {
            // The rally of the alliance the bubble was attached for.
            Skarvo::Model::Alliance* current =
                Controller::GameController::Verify()
                    ? Controller::GameController::Instance()->CurrentAlliance().get()
                    : nullptr;
            if (current == nullptr || current->ID() != allianceID) return;
            ScreenOpeners::Current().Open(AllianceBattleMemberListScreen, std::to_string(rallyMarchID));
        });
    if (bubble == nullptr) return;
    auto rallies = alliance->World().CurrentRallies();
    // The bubble counts down to the rally's departure and is set to detach at that time. If the
    // rally isn't in the list, the bubble stays without a timer until it is detached by key.
    if (const auto* rally = rallies.TryGet(rallyMarchID); rally != nullptr && *rally) {
        bubble->SetDetachTime((*rally)->DepartureTime());
        bubble->ShowTimer();
    }
}

void WorldScene::AttachStrangerJailIcon(TileModel* model, const Skarvo::Model::UserAppearance& owner) {
    auto* bubbles = dynamic_cast<class BubbleIndicator*>(BubbleIndicator());
    Skarvo::Model::User* user = CurrentUser();
    if (bubbles == nullptr || user == nullptr) return;
    // Chooses between the two jail icons. A hero counts when this owner is recorded as its captor
    // and its status is still Captured; a captor entry alone isn't enough.
    bool holdsOwnHero = false;
    for (const auto& [heroID, captor] : user->Hero().PillageUserIDs()) {
        auto hero = user->Hero().Get(heroID);
        if (captor == owner.UserID() && hero && hero->Status() == Skarvo::Model::HeroStatus::Captured)
            holdsOwnHero = true;
    }
    // The ID is copied out because the function below can run long after the reference to the
    // owner has ended.
    const int32_t ownerID = owner.UserID();
    Motor::Ref<WorldScene> self(this);
    // The scene's own captive list of that lord (the world's feature popups install it with the scene).
    bubbles->Attach(AssetAssist::LoadIcon(holdsOwnHero ? "Icon_128_Jail2" : "Icon_128_Jail"), model,
                    BubbleTypes::Functional, [self, ownerID] {
                        WorldScene* scene = self.Get();
                        if (scene != nullptr && scene->OpenStrangerJail) scene->OpenStrangerJail(ownerID);
                    });
}

// The rally is matched to its castle by place: a shown tile whose location equals the rally's
// origin loses its HoldingFirst bubble. Its other bubbles stay.
void WorldScene::RemoveRallyIcon(const std::shared_ptr<Skarvo::Model::World::WarRally>& rally) {
    WorldModel* model = worldModel.Get();
    auto* bubbles = dynamic_cast<class BubbleIndicator*>(BubbleIndicator());
    if (!rally || model == nullptr || bubbles == nullptr) return;
    model->ForeachModels([&](TileModel& shown) {
        if (shown.Location() == rally->Origin())
            bubbles->DetachImmediately(BubbleKey{&shown, BubbleTypes::HoldingFirst});
    });
}

void WorldScene::RefreshTileModel(const std::shared_ptr<const Skarvo::Model::World::Tile>& tile) {
    WorldModel* model = worldModel.Get();
    if (!tile || model == nullptr) return;
    // UpdateTileModel reports through this flag, but the refresh has no use for the answer.
    bool created = false;
    model->UpdateTileModel(tile->Coordinate().X, tile->Coordinate().Y, created);
}

// Castles and alliance buildings are the two kinds of model whose box colliders are renewed; the
// walk passes over the others.
void WorldScene::RefreshUserCastleModelCollider() {
    if (WorldModel* model = worldModel.Get())
        model->ForeachModels([](TileModel& shown) {
            if (auto* castle = dynamic_cast<UserCastleModel*>(&shown))
                castle->RefreshBoxCollider();
            else if (auto* building = dynamic_cast<AllianceBuildingModel*>(&shown))
                building->RefreshBoxCollider();
        });
}

// ---- territory lines ----

Motor::Color WorldScene::TerritoryLineColor(const std::string& prefabPath) {
    // The relation is read from the end of the path by cutting off the length of the base path;
    // the base itself isn't compared. With the base path followed by "Hostility", the suffix is
    // "Hostility" and the line is red. std::min keeps the start within the string, since substr
    // throws when it starts past the end. A shorter path thus gives an empty suffix.
    const std::string_view suffix =
        std::string_view(prefabPath)
            .substr(std::min(prefabPath.size(), std::string_view(AllianceTerritory::PrefabBasePath).size()));
    if (suffix == "Hostility") return Motor::Color(0.9f, 0.2f, 0.15f, 1.0f);
    if (suffix == "Neutral") return Motor::Color(0.85f, 0.85f, 0.85f, 1.0f);
    if (suffix == "Friendly") return Motor::Color(0.95f, 0.8f, 0.2f, 1.0f);
    if (suffix == "Alliance") return Motor::Color(0.3f, 0.6f, 1.0f, 1.0f);
    // Any suffix not named above ends here, including an empty one, and gets green.
    return Motor::Color(0.3f, 0.9f, 0.35f, 1.0f);
}

const std::vector<Motor::Ref<Motor::LineRenderer>>& WorldScene::TerritoryLines(int32_t allianceID) const {
    // The method returns a reference, so an unknown alliance needs an empty list that outlives the
    // call. Using find also avoids adding an entry for it.
    static const std::vector<Motor::Ref<Motor::LineRenderer>> none;
    auto found = territoryLines.find(allianceID);
    return found != territoryLines.end() ? found->second : none;
}

namespace {

// A private instance of the dotted look's material asset for one line: the asset's colour, texture and
// texture scale, its texture scrolled by the line's style.
std::shared_ptr<Motor::Material> MakeTerritoryDotMaterial() {
    // The material is named after its asset path, and ApplyTerritoryLook recognises it by that
    // name. Each line needs its own, since the texture offset is stored in the material and a
    // shared one would scroll all its lines together.
    auto material = std::make_shared<Motor::Material>(std::string(WorldScene::TerritoryDotMaterialPath));
    ApplyMaterialAsset(*material, WorldScene::TerritoryDotMaterialPath);
    return material;
}

// The line's look by its style: the dotted material scrolled to the style's offset, or the solid look.
void ApplyTerritoryLook(Motor::LineRenderer& line, const AllianceTerritoryLineRenderer& style) {
    // Turning solid drops the dotted material, so a line that becomes dotted again is given a new
    // one.
    if (!style.IsDisconnected) {
        line.SetSharedMaterial(nullptr);
        return;
    }
    // This runs at every step for a dotted line. The name test means the material is made once and
    // afterwards just has its offset moved.
    if (!line.sharedMaterial() || line.sharedMaterial()->name != WorldScene::TerritoryDotMaterialPath)
        line.SetSharedMaterial(MakeTerritoryDotMaterial());
    line.sharedMaterial()->SetMainTextureOffset(Motor::Vector2(style.TextureOffsetX, 0.0f));
}

} // namespace

// Keeps one line renderer per area of the territory, in the same order, and redraws them all.
// Renderers are reused between calls and never removed here: when areas disappear, the surplus
// ones are switched off and wait for later use.
void WorldScene::DrawTerritoryLines(AllianceTerritory& territory) {
    WorldModel* model = worldModel.Get();
    if (model == nullptr) return;
    auto& lines = territoryLines[territory.AllianceID()];
    auto& areas = territory.Areas();
    while (lines.size() < areas.size()) {
        Motor::GameObject* object = Motor::GameObject::Create("[TerritoryLine]");
        object->transform()->SetParent(model->transform(), false);
        auto* line = object->AddComponent<Motor::LineRenderer>();
        line->textureMode = Motor::LineRenderer::TextureMode::Tile;
        lines.emplace_back(line);
    }
    // After the loop above there are at least as many lines as areas, so this walk reaches every
    // area and also the leftover lines that have to be hidden.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Motor::LineRenderer* line = lines[i].Get();
        if (line == nullptr) continue;
        const std::vector<OutlinePoint>* points = i < areas.size() ? &areas[i].Area.Vectors() : nullptr;
        // An outline the walk gave up on (or an area gone) draws nothing.
        if (points == nullptr || points->size() < 3) {
            line->gameObject()->SetActive(false);
            continue;
        }
        // Closed: the first corner again at the end.
        const int32_t count = static_cast<int32_t>(points->size());
        line->SetPositionCount(count + 1);
        for (int32_t j = 0; j <= count; ++j) {
            const OutlinePoint& p = (*points)[static_cast<std::size_t>(j % count)];
            line->SetPosition(j, Motor::Vector3(p.X, p.Y, p.Z));
        }
        // Indexing is valid here because points is non-null only when i is below areas.size(), and
        // the null case has already gone on to the next line.
        const AllianceTerritoryLineRenderer& style = areas[i].Style;
        line->startWidth = line->endWidth = TerritoryLineWidth * style.WidthMultiplier;
        line->startColor = line->endColor = TerritoryLineColor(style.PrefabPath);
        ApplyTerritoryLook(*line, style);
        line->gameObject()->SetActive(true);
    }
}

// Advances the style of each territory line and passes it to the renderer. The look is renewed at
// each step, while width and colour are set in DrawTerritoryLines, so a full redraw is needed when
// a line changes between solid and dotted.
void WorldScene::StepTerritoryLines(DateTime now, float deltaSeconds) {
    for (auto& [allianceID, territory] : territories) {
        if (!territory) continue;
        bool turned = false;
        // A territory that hasn't been drawn yet has no entry. Its styles still advance, so their
        // timing doesn't depend on the renderers.
        const auto drawn = territoryLines.find(allianceID);
        auto& areas = territory->Areas();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            AllianceTerritory::Line& line = areas[i];
            // Must be read before Update, which may flip the flag; comparing afterwards is how the
            // change is noticed.
            const bool dotted = line.Style.IsDisconnected;
            line.Style.Update(now, deltaSeconds);
            turned = turned || dotted != line.Style.IsDisconnected;
            // The dots run along the line.
            if (drawn != territoryLines.end() && i < drawn->second.size())
                if (Motor::LineRenderer* renderer = drawn->second[i].Get())
                    ApplyTerritoryLook(*renderer, line.Style);
        }
        // Waits until all areas have been stepped, so several changes in one territory cost a
        // single redraw.
        if (turned) DrawTerritoryLines(*territory);
    }
}

// ---- marches ----

void WorldScene::UpdateMarch(std::int64_t marchID) {
    if (UIWorldHUD* hud = worldHUD.Get(); hud != nullptr && hud->HasMarchQueueList())
        hud->UpdateMarch(marchID);
}

void WorldScene::InstantMarchQueue(std::int64_t marchID) {
    if (UIWorldHUD* hud = worldHUD.Get(); hud != nullptr && hud->HasMarchQueueList())
        hud->InstantReturnMarch(marchID);
    // The march is finished on the map even when the HUD has no march list.
    if (WorldModel* model = worldModel.Get()) model->FinishMarching(marchID, true);
}

void WorldScene::OnUpdateCarryThroneFlag(Motor::Transform* transform, bool needCrown) {
    if (Throne) Throne->CarryFlag(transform, needCrown);
}

// The base scene is told first, then the world model is brought up to date, and the throne reacts
// after that. ThroneFlagReleased keeps the same order.
void WorldScene::ThroneWarStarted() {
    HudScene::ThroneWarStarted();
    UpdateWorldModel();
    if (Throne) Throne->WarStarted();
    needUpdate = true;
}

void WorldScene::ThroneFlagReleased() {
    HudScene::ThroneFlagReleased();
    UpdateWorldModel();
    if (Throne) Throne->FlagReleased();
    needUpdate = true;
}

void WorldScene::RefreshAllianceTerritory(int32_t allianceID) {
    if (AllianceTerritory* territory = GetAllianceTerritory(allianceID)) RefreshTerritory(*territory);
}

void WorldScene::DestroyAlliaceBuilding(int32_t siteKey) {
    WorldModel* model = worldModel.Get();
    UITimerGauges* gauges = timerGauges.Get();
    if (model == nullptr || gauges == nullptr) return;
    // The key packs X into the upper 16 bits and Y into the lower 16: 0x00120034 gives X 18 and Y
    // 52. The mask after the shift matters for X of 32768 and above, where the key is negative and
    // the shift would bring in sign bits.
    const Coordinate at((siteKey >> 16) & 0xFFFF, siteKey & 0xFFFF);
    // If another kind of object, or none, is showing at that place, the cast gives null and no
    // gauge is touched.
    if (auto* building = dynamic_cast<AllianceBuildingModel*>(model->GetShowingTile(at)))
        gauges->Hide(building);
}

// Loads the gauges at first need and keeps them. While the UI manager or the main layer is missing
// it returns null, and the next call tries again.
UITimerGauges* WorldScene::TimerGauges() {
    if (timerGauges.Get() == nullptr && UIManager::Verify() && MainLayer() != nullptr) {
        if (auto* gauges = UIManager::Instance()->LoadUI<UITimerGauges>(UITimerGauges::AssetPath,
                                                                        MainLayer()->transform())) {
            if (Motor::Canvas* canvas = gauges->UICanvas()) canvas->SetSortingOrder(-10);
            timerGauges = gauges;
        }
    }
    return timerGauges.Get();
}

void WorldScene::RefreshBuildingGauge(AllianceBuildingModel& building) {
    Skarvo::Model::User* user = CurrentUser();
    const auto& tile = building.Tile();
    const auto* detail = tile ? tile->Territory().get() : nullptr;
    // DateTime::MaxValue counts as having no completion time, so such a building gets no gauge.
    // The strict comparison with the user's time ends the gauge at the moment of completion.
    const bool constructing = user != nullptr && detail != nullptr &&
                              detail->BuildCompleteTime() < DateTime::MaxValue &&
                              detail->BuildCompleteTime() > user->Now();
    if (!constructing) {
        // Asks the stored reference and not TimerGauges(), so that hiding never loads the gauges
        // just to hide nothing.
        if (UITimerGauges* gauges = timerGauges.Get()) gauges->Hide(&building);
        return;
    }
    if (UITimerGauges* gauges = TimerGauges())
        gauges->Show(&building, "", detail->BuildStartTime(), detail->BuildCompleteTime());
}

} // namespace Tarnwick::Skarvo::Client
