#pragma once

// The scene of the world map: the view of the shared 1200 x 1200 map around the world camera, with the
// player's castle, the other castles, sites, monsters, dungeons, the hell gate and the throne as tile
// objects (WorldModel), the marches between them, and the world HUD over it all. Its creation holds the
// loading screen and makes the world model; its start loads the HUD, the "WorldMap" scene asset and the
// camera (over the castle, or over the tile another scene asked for), opens the scene to the controllers'
// events and sends the world centre. Each frame, after every other object, it moves the world model's
// centre to the camera (which moves the area subscription too), advances the march views, and refreshes
// the tile objects and the HUD's coordinates and compass only in frames in which the camera moved, the
// model changed or someone asked for it. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/handlers/IAllianceSupportHandler.h"
#include "app/scenes/handlers/IContentControlHandler.h"
#include "app/scenes/handlers/IMarchHandler.h"
#include "app/scenes/handlers/IPaymentHandler.h"
#include "app/scenes/handlers/ITileModelHandler.h"
#include "controllers/AllianceTerritoryController.h"
#include "core/DateTime.h"
#include "core/Subscription.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "engine/Color.h"
#include "engine/Coroutine.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "hud/HudScene.h"
#include "hud/HudSceneFx.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"
#include "world/scene/WorldSceneContext.h"

namespace Motor {
class LineRenderer;
}

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
}

namespace Tarnwick::Skarvo::Model::World {
class WarRally;
class March;
class MarchParameter;
class MarchAppearance;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class AllianceTerritory;
class UIBookMarkListPopup;
class UICoordinateSearchPopup;
namespace HudScreens {
class IVipFinderPopup;
} // namespace HudScreens
class UIWorldHUD;
class UIWorldWarMarker;
class WorldModelTagManager;
class MarchTroopInfoPopup;
class UIMarchBuffPopup;
class UIMarchQueue;
class UIMarchScoutPopup;
class UIReinforcementsPopup;
class UITimerGauges;
class AllianceBuildingModel;
namespace Marches {
class UIMarchTroopOrganizer;
struct UITroopMarchSetOutEventArgs;
} // namespace Marches
struct MonsterHuntEventArgs;
class NormalMonsterModel;
class PutDownModel;
class TileModel;
class WorldModel;

class WorldScene : public HudScene,
                   public WorldSceneContext,
                   public Controller::IContentControlHandler,
                   public IAllianceSupportHandler,
                   public Controller::IMarchHandler,
                   public Controller::ITileModelHandler,
                   public Controller::IAllianceTerritoryHandler,
                   public Controller::IPaymentHandler {
public:
    using Coordinate = Skarvo::Model::World::Coordinate;

    static constexpr const char* SceneAssetName = "WorldMap";
    static constexpr const char* CameraObjectName = "Main Camera";
    static constexpr std::int64_t QuestThrottleTicks = 3'000'000;

    WorldScene();
    ~WorldScene() override;

    // The tile the next world scene opens at instead of the castle; read and cleared by LoadCamera. Every
    // tile is a target, (0, 0) too: no value means none.
    static std::optional<Coordinate>& DefaultTilePosition();
    // The change back to the city, installed by the client where the city is.
    static std::function<void()>& ChangeToCity();
    // The screens the world scene makes itself on first use (beside the HUD's slots): the overlays under
    // its main layer and the popups under its popup layer. Each is declared beside its class.
    static const std::vector<const ScreenDeclaration*>& OwnScreens();

    // ---- the scene's hooks ----
    void Awake() override;
    Motor::Routine StartSequence() override;
    void LateUpdate() override;
    void LoadCamera() override;
    bool OnLoadHUD() override;
    // The castles' bubbles (a lord's rally, his captives) stand clear of the HUD, of the open tile menu and
    // of the throne holders' marks, off the pictures and names of the objects around their castle where
    // there is room near it, and off their own castle's middle, which a tap meant for the castle (its menu)
    // takes.
    void OnLoadCollector() override;
    UIBaseHUD* HUD() const override;
    // The placement of the alliance's capital (other kinds are ignored) or of a first-level flag; it replaces
    // a castle move being placed.
    void OnPutDownAllianceBuildingCapital(
        const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building) override;
    void OnPutDownAllianceBuildingFlag() override;
    void OnWorldCameraMove(EventArgs<>& e) override;
    void Exit() override;
    void SetUnder() override;
    void Restore() override;
    void OnMainLayerRestored(void* sender, EventArgs<>& e) override;
    void OnMainLayerMinimized(void* sender, EventArgs<>& e) override;
    bool CheckReadyToFx() override { return ScreenUncovered(); }
    void Destroy() override;

    // ---- the world update ----
    void UpdateWorldModel();
    void UpdateQuest();
    // A tile the world controller changed (null: gone): a menu over it closes, its object is brought in
    // line at once and the open elite-site and expedition popups follow it.
    void UpdateAfterTileChanged(Coordinate coordinate,
                                const std::shared_ptr<Skarvo::Model::World::Tile>& tile);
    // The elite-site and expedition popups follow the tile.
    void UpdatePopup(const std::shared_ptr<Skarvo::Model::World::Tile>& tile);
    // The object at the tile refreshed; an elite-site popup showing it is refreshed, or closed once the tile
    // lost its site.
    void UpdateEliteResourcePopup(const std::shared_ptr<Skarvo::Model::World::Tile>& tile);
    // An open expedition of the dungeon at the tile closes when its march withdraws, else refreshes.
    void OpenedDungeonExpeditionMenu(const std::shared_ptr<Skarvo::Model::World::Tile>& tile);
    // Only the object at the tile refreshed (a castle whose skin ran out).
    void UpdateUserCastle(const std::shared_ptr<Skarvo::Model::World::Tile>& tile);

    // ---- navigation ----
    void OnClickMoveToCity();
    void OnFocusOnHome();
    void OnFindAndClick(Coordinate coordinate);
    void MoveToWorldWithCoordinate(Coordinate coordinate) override;
    void OnClickedThroneAlarm(void* sender, EventArgs<Skarvo::Model::World::ThroneStateTrait>& e) override;
    // Puts the camera over the tile (keeping its height).
    void MoveCameraTo(Coordinate tile);
    // The coordinate search (made on first use under the popup layer): its confirm moves the view there.
    // Opens the minimap over the world, centred on the tile in view.
    void OpenMinimap();
    void OpenCoordinateSearch();
    UICoordinateSearchPopup* CoordinateSearchPopup() const { return coordinateSearchPopup.Get(); }
    // The bookmark list (made on first use under the popup layer): a row's jump moves the view there.
    void OpenBookmarkList();
    UIBookMarkListPopup* BookmarkListPopup() const { return bookmarkListPopup.Get(); }
    // The VIP finder (the shop's, made on first use under the popup layer): plainly from the world-search
    // button, or on a monster level for the next-level monster search. Its answers move the view there.
    // With a quest guidance asking for a world object, the finder opens on that object.
    void OpenVipFinder();
    // The level searched for a monster of `monsterLevel`: one above the highest killed when that is lower.
    static int32_t NextMonsterSearchLevel(int32_t monsterLevel, int32_t killedMaxLevel);
    void SearchNextLevelMonster(const NormalMonsterModel& monster);
    void SearchNextLevelMonster(int32_t monsterLevel);
    Motor::Component* VipFinder() const { return vipFinder.Get(); }
    HudScreens::IVipFinderPopup* MakeVipFinder();
    // The events' screen (made on first use under the popup layer), as the HUD's event button opens it.
    void OpenEvents();
    Motor::Component* MakeEvents();
    Motor::Component* Events() const { return events.Get(); }
    void UpdatedVIP() override;

    // ---- marches ----
    // The march composer for a target, opened for `trait`; its set-out sends the march through the world
    // controller.
    void OpenMarchComposer(const std::string& targetName, Coordinate target,
                           Skarvo::Model::World::MarchTrait trait, int32_t tileFamilyID);
    // The HUD's march composer (its "UIMarchTroopOrganizer" slot, made on first use).
    Marches::UIMarchTroopOrganizer* MarchComposer();
    // A hunt asked for by the monster popup: the composer opens for the monster, and its set-out sends the
    // hunt (registering the automatic hunt when it was asked for).
    void CallTroopMarchUIForAttckMonster(const MonsterHuntEventArgs& args);
    void OnClickAttackNormalMonster(const Marches::UITroopMarchSetOutEventArgs& args);
    UIMarchBuffPopup* MarchBuffPopup();
    // The popups the tile menus and the reinforcement rows open (WorldScenePopups.cpp), each made on first
    // use under the popup layer.
    MarchTroopInfoPopup* TroopInfoPopup();
    UIMarchScoutPopup* ScoutPopup();
    UIReinforcementsPopup* ReinforcementsPopup();
    // The march list's taps: a row moves the view to its march; an action button speeds up or returns.
    void OnClickMarchQueue(UIMarchQueue* row);
    void OnClickMarchShortcut(UIMarchQueue* row);
    // ---- selection, context menus and their handlers (WorldSceneContext.cpp) ----
    // A tap the world camera's ray cast hit: what is drawn under the finger opens its menu (the tile object
    // standing on the ground tile under it or a march over it), else that empty tile opens the empty-tile
    // menu (unless the tap closed a menu). A tap on a throne mark is a tap on the object the mark follows.
    void OnClickSceneObject(Motor::GameObject* touched);
    // The object whose throne mark is drawn at the screen point, else null.
    Motor::Transform* ThroneMarkAt(Motor::Vector3 point) const;
    // The map's tile under a screen point (where the camera's ray meets the ground), none without a ray.
    std::optional<Coordinate> GroundTileAt(Motor::Vector3 point) const;
    // What a tap at the screen point reaches: the nearer of the shown tile object whose footprint holds the
    // ground tile under it and the figures of a march its ray passes through; null over bare ground.
    Motor::GameObject* DrawnAt(Motor::Vector3 point) const;
    void OnClickTileModel(TileModel* model);
    // A march's figure group with the march it shows.
    void OnClickMarchAppearanceModel(Client::Scenes::Model* figureGroup,
                                     const std::shared_ptr<Skarvo::Model::World::MarchAppearance>& march);
    void OpenContextMenu(int32_t contextID, Client::Scenes::Model* target, bool isMarch,
                         std::shared_ptr<Skarvo::Model::World::MarchAppearance> march = nullptr);
    // A closed menu or a tap on empty floor.
    void CloseContext();
    UIWorldModelContextMenu* WorldModelContextMenu() const { return openMenu.Get(); }
    UIWorldModelContextMenu* ContextMenuLayout(int32_t buttons) const;
    // The part of the screen a tile menu keeps inside, in screen pixels: between the HUD's top and bottom
    // bands (the whole screen without a HUD).
    Motor::Rect MenuFreeArea() const;
    // The free area less the HUD's side columns of buttons, where a menu that fits across keeps.
    Motor::Rect MenuClearArea() const;
    // Pans the view so that the open menu's object is drawn `by` screen pixels from where it is (the
    // menu's room above and below it); nothing while the camera glides.
    void MoveMenuTargetBy(Motor::Vector2 by);
    // What each of the HUD's buttons covers of the map, in screen pixels: the box of its face and what it
    // shows, less the margin its art keeps inside it.
    std::vector<Motor::Rect> HudButtonAreas() const;
    // The looks of the shown tile objects as the world camera draws them, in screen pixels, each with the
    // object's node: the marks over the objects (bubbles, the throne holders' marks) keep off the others'.
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> ObjectPictureAreas() const;

    void OnClickAttack(Client::Scenes::Model* target);
    void OnClickAttackUser(TileModel* target);
    void OnClickRally(Client::Scenes::Model* target);
    void OnClickReinforce(Client::Scenes::Model* target);
    void OnClickScout(Client::Scenes::Model* target);
    void BeginScout(Coordinate location);
    void OnClickGather(Client::Scenes::Model* target);
    bool Gatherable(Skarvo::Model::PlantationTrait trait);
    // The diplomacy check of attacks, rallies and scouts: false when it stopped (a popup is shown; a
    // friendly target's popup runs `continuation` on its OK).
    bool CheckCanMarchToDestination(const Skarvo::Model::World::Tile& tile,
                                    const std::function<void()>& continuation);

    bool ValidateTeleportCity();
    void OnClickTeleportCity(Client::Scenes::Model* target);
    void OnClickTeleportTerritroy(Client::Scenes::Model* target);
    void OnClickTeleportCityConfirm(Client::Scenes::Model* target);
    void OnClickTeleportTerritoryConfirm(Client::Scenes::Model* target);
    // Checks a teleport from the preview and what it costs; true when it may be sent. Nothing is paid here:
    // the move is paid when the server confirms it.
    bool ConfirmTeleportCity(Client::Scenes::Model* target, Skarvo::Model::ModifierTrait itemModifier,
                             const char* costKey);
    void CancelConstructAllianceBuilding(Client::Scenes::Model* target);
    // Builds the placed alliance building where its preview stands ("Territory/Locate").
    void ConstructAllianceBuilding(Client::Scenes::Model* target);
    // The server moved the city ("World/MoveCity"): a teleport waiting for it is paid now, and the camera
    // flies to the castle's new place.
    void MoveCityComplete(Coordinate coordinate) override;
    // The alliance's territory screen (through the screen openers; "coming soon" while none is wired).
    void OnClickAlliaceCapital(Client::Scenes::Model* target);
    // Actions on running marches: the target is the march's figure group (the open menu holds its march),
    // or for a withdrawal the tile the march went to.
    void OnClickWithdraw(Client::Scenes::Model* target);
    void OnClickMarchAcc(Client::Scenes::Model* target);
    void OnClickMarchReturn(Client::Scenes::Model* target);
    void OnClickAutoHuntCancel(Client::Scenes::Model* target);
    void OnClickTroopInformation(Client::Scenes::Model* target);
    void OnClickEnterToCity(Client::Scenes::Model* target);
    void OnClickLordInfo(Client::Scenes::Model* target);
    // Dungeons and the hell gate.
    void OnClickDungeonInfo(Client::Scenes::Model* target);
    void OnClickExploreDungeon(Client::Scenes::Model* target);
    void OnClickDungeonExpedition(Client::Scenes::Model* target);
    void OnClickHellGateInfo(Client::Scenes::Model* target);
    // The dungeon picker's set-out: the exploring march goes out and its start is toasted.
    void OnExploreDungeon(const std::string& targetName, Coordinate destination,
                          std::shared_ptr<Skarvo::Model::World::MarchParameter> parameter);
    // A resource site's information popup (normal or elite).
    void OnClickWorldBuildingInformation(Client::Scenes::Model* target);
    // Selects the object shown at a tile, or the march's figures, as a tap would.
    void OnForceClick(Coordinate coordinate);
    void OnForceClick(int64_t marchID);
    // A pushed tile change: a menu over a tile object that is gone closes.
    void CheckContextMenu(Coordinate coordinate, const std::shared_ptr<Skarvo::Model::World::Tile>& tile);
    // Asks the world model to bring the object at the coordinate in line with its tile.
    void RefreshTileModel(Coordinate coordinate);
    // A march's view finished: every menu showing it closes.
    void CloseMenusOfMarch(int64_t marchID);
    void AllianceJoinedOrCreated(std::int32_t allianceID) override;
    void LeaveAlliance(std::int32_t allianceID) override;

    // ---- what the controllers tell the scene (WorldSceneHandlers.cpp) ----
    void UpdateResource() override;
    void UpdateProfile() override;
    void UpdateAllianceMember() override { HudScene::UpdateAllianceMember(); }
    void CheckJailCollector() override {}
    void AttachItemCraft() override {}
    void OnCompleteItemCraft(void* sender, EventArgs<>& e) override {
        HudScene::OnCompleteItemCraft(sender, e);
    }
    // An expedition ended: its popup closes.
    void EndExpeditionDungeon() override;
    void UpdateAllianceResearch(std::int32_t researchFamilyID) override;
    // The alliance screens and that alliance's territory line follow the new relation.
    void UpdateDiplomacies(std::int32_t allianceID) override;
    void UpdateUnion() override;
    void UpdatePackage() override;
    void UpdateCityBuff() override;
    // IPaymentHandler: a purchase re-lays out the open cash shop.
    void UpdatePopup() override;
    // Alliance help changed (a help all, a member's new request, a help received): an open help list is
    // filled again and the alliance badge counts anew. The map has no embassy, so no help bubble.
    void UpdateAllianceSupportList() override { HudScene::UpdateAllianceSupportList(); }
    void UpdateEmpassyCollect() override {}
    void ChangedChatChannel(Skarvo::Model::Chatting::ChatChannelTrait trait) override {
        HudScene::ChangedChatChannel(trait);
    }
    // A row of the incoming-march alerts: the view goes there and the watchtower's list closes.
    // The incoming-march alerts changed: an open watchtower list, then the HUD's alert mark.
    void UpdateAlert() override;
    void OnNavigateFromMarchAlert(Coordinate coordinate) override;
    // A lord's level-up plays its show on the map too; a castle's does not.
    void OnHudSceneFxTrigger(HudSceneFxTrigger trigger) override;
    // The menus' information functions.
    void OnClickPlayerInformation(Client::Scenes::Model* target);
    void OnClickCityBuffInformation(Client::Scenes::Model* target);
    void OnClickDefenseAlly(Client::Scenes::Model* target);
    // A march of the player's changed: its row in the HUD's list follows.
    void UpdateMarch(std::int64_t marchID) override;
    // A march returned at once: its row and its view finish now.
    void InstantMarchQueue(std::int64_t marchID) override;
    // The throne's flag carrier: the flag's indicator follows it while it carries the flag.
    void OnUpdateCarryThroneFlag(Motor::Transform* transform, bool needCrown) override;
    // The war started (every title indicator goes) or the flag was released (the flag's goes).
    void ThroneWarStarted() override;
    void ThroneFlagReleased() override;
    void RefreshAllianceTerritory(int32_t allianceID) override;
    // The site is about to be removed: its construction gauge goes.
    void DestroyAlliaceBuilding(int32_t siteKey) override;
    // The gauges under alliance buildings whose construction runs (made on first use under the main layer).
    UITimerGauges* TimerGauges();
    // A building's view was refreshed: a running construction shows its gauge, any other hides it.
    void RefreshBuildingGauge(AllianceBuildingModel& building);
    // The pass over one shown object in each full refresh: a castle's rally bubble (its owner leads a rally
    // of the player's alliance) and jail bubble (its owner holds captives), a building's gauge.
    void UpdateTileModel(TileModel* model);
    void AttachRallyIcon(TileModel* model, int64_t rallyMarchID);
    void AttachStrangerJailIcon(TileModel* model, const Skarvo::Model::UserAppearance& owner);
    // The host's castle loses its rally bubble when the rally ends.
    void RemoveRallyIcon(const std::shared_ptr<Skarvo::Model::World::WarRally>& rally);
    void RefreshTileModel(const std::shared_ptr<const Skarvo::Model::World::Tile>& tile) override;
    void RefreshUserCastleModelCollider() override;
    // The castle preview of a teleport, while one is placed.
    PutDownModel* TeleportPreview() const { return teleportPreview.Get(); }

    // ---- placement of alliance buildings and castle moves (WorldScenePlacement.cpp) ----
    // The placement mode: the HUD slides out, a preview of the building or castle stands on the map over
    // the selection frame (green where it may stand, red where not) with the placement menu over it; taps
    // and drags that start on the preview move it, and the menu's confirm or cancel ends the mode.
    class EditBuildingSystem {
    public:
        static constexpr int32_t ContextID = WorldContextID::BuildingPlacement;
        static constexpr int32_t LocateContextID = WorldContextID::CityMove;
        static constexpr int32_t LocateTerritoryContextID = WorldContextID::CityMoveInTerritory;

        explicit EditBuildingSystem(WorldScene& world) : World(world) {}

        bool IsEditing() const { return Building() != nullptr; }
        PutDownModel* Building() const;
        // Ends an earlier placement, slides the HUD out and then shows the preview.
        void StartConstruction(const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building);
        void StartLocateCity(Coordinate at, bool inTerritory);
        // A tap during the placement: the preview goes to the ground under the finger.
        void OnClick();
        void Locate(Motor::Vector3 worldPosition);
        // Ends the placement without bringing the HUD back.
        void Release();
        // Ends the placement and slides the HUD back in; nothing when no placement runs.
        void Exit();
        // Places the frame on the preview and colours it by the preview's spot.
        void PlaceFrame();

        WorldScene& World;

    private:
        Motor::Routine Start(std::function<void()> action);
        Motor::Routine PlayHUDIn();
        void BeginConstruction(const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building);
        void BeginLocateCity(Coordinate at, bool inTerritory);
        PutDownModel* MakePreview(const std::string& path, const char* fallbackName, int32_t size);

        Motor::Coroutine starting;
    };
    EditBuildingSystem& BuildingEditor() { return *buildingEditor; }
    // The footprint rules of a preview: an alliance building (free, touching the own territory unless it
    // is the capital, inside no other alliance's), a free castle move (off the castle's own place) and a
    // move into the own or a union alliance's territory.
    bool IsBuildableAllianceArea(const PutDownModel* model) const;
    bool IsMovableCity(const PutDownModel* model) const;
    bool IsMovableCityInAllianceTerritory(const PutDownModel* model) const;
    // A building's preview stands in the own alliance's territory while it is placed.
    void UpdatePutDownModelToAllianceTerritory(PutDownModel* model);
    void ReleasePutDownModelArea(PutDownModel* model);
    // The world camera's touch start: one on the preview drags the preview, not the map.
    void TouchDown();
    void TouchPutDonwModleUpdate(void* sender);
    bool DraggingPreview() const { return static_cast<bool>(previewDrag); }

    // The castle-move effect: input blocked, every popup closed, the camera glides to the tile, waits for
    // the castle to show (at most MoveCityWaitSeconds), lands it and toasts. A second effect cancels the
    // first (its input blocks are released).
    static constexpr float MoveCityWaitSeconds = 10.0f;
    void PlayMovedUserCastle(Coordinate coordinate, std::function<void()> completion = nullptr);
    bool PlayingMovedUserCastle() const { return static_cast<bool>(fxMoveCityCanceler); }

    // ---- alliance territories ----
    // The territory of each alliance whose capital or flags are on the map (made on first use).
    AllianceTerritory* GetAllianceTerritory(int32_t allianceID) const;
    const std::map<int32_t, std::unique_ptr<AllianceTerritory>>& AllianceTerritories() const {
        return territories;
    }
    // The drawn outline of each area of an alliance's territory (WorldSceneHandlers.cpp): one closed line a
    // area, in the colour of the alliance's relation to the player; lines of areas gone are hidden.
    static constexpr float TerritoryLineWidth = 0.3f;
    // The dotted look of a territory line (a line off the connected territory, or under construction).
    static constexpr std::string_view TerritoryDotMaterialPath = "Materials/alliance_territory_dot";
    void DrawTerritoryLines(AllianceTerritory& territory);
    // Once a frame: every line's dots scroll, and a line dotted for a construction turns solid once it is
    // built (its territory is drawn again then).
    void StepTerritoryLines(DateTime now, float deltaSeconds);
    const std::vector<Motor::Ref<Motor::LineRenderer>>& TerritoryLines(int32_t allianceID) const;
    static Motor::Color TerritoryLineColor(const std::string& prefabPath);

    // ---- what the scene shows ----
    WorldModel* GetWorldModel() const { return worldModel.Get(); }
    UIWorldHUD* WorldHUD() const { return worldHUD.Get(); }
    // The name and bubble tags over the tile objects, and the battle marks over tiles with a fight.
    WorldModelTagManager* TagManager() const { return tagManager.Get(); }
    UIWorldWarMarker* WarMarker() const { return warMarker.Get(); }
    HudSceneFx* SceneFx() const { return sceneFx.get(); }
    Coordinate CurrentLocation() const { return currentLocation; }
    int32_t QuestCount() const { return questCount; }
    // Tile-object refreshes so far (frames that ran the full update).
    int64_t RefreshCount() const { return refreshCount; }
    // The tile of the object the player looks at: the one the view was brought to (the castle at the start
    // view, a searched or bookmarked tile) or whose menu he opened; none once he drags the map. When the
    // HUD's march list opens, grows or shrinks, or the HUD shows again over the map, an object it or
    // another part of the HUD now covers is brought to the middle of what the HUD leaves clear.
    const std::optional<Coordinate>& LookedAt() const { return lookedAt; }
    // Set by anyone who wants the next frame to refresh every tile object.
    bool needUpdate = false;

    // The signed angle in degrees between two vectors, negative when the cross product's y is negative...
    // positive otherwise, as the compass turns.
    static float GetAngleBetween3DVector(Motor::Vector3 a, Motor::Vector3 b);

private:
    void InstallPresenterHooks(bool install);
    // A capital or flag object bound to its tile or returned to its pool: its territory follows.
    void OnBoundWorldTileData(void* sender);
    void OnEnteredPoolWorldTileModel(void* sender);
    void RefreshTerritory(AllianceTerritory& territory);

    void InstallContextMenus();
    // The tag overlay and the battle marks, under the main layer.
    void LoadOverlays();
    // The tile menus' openers of the march popups.
    void InstallPopupOpeners();
    template <class T> T* LoadPopup(Motor::Ref<T>& slot, const char* path);
    void ComingSoon(Client::Scenes::Model* target);
    void EndPlacement();
    void StartLocateCity(Client::Scenes::Model* target, bool inTerritory);
    Motor::Routine FxMovedUserCastle(Coordinate coordinate, std::function<void()> completion);
    void CloseMenuOfAlliance(int32_t allianceID);
    std::shared_ptr<Skarvo::Model::World::March> OwnMarchOfMenu(Client::Scenes::Model* target) const;

    Motor::Ref<WorldModel> worldModel;
    Motor::Ref<UIWorldHUD> worldHUD;
    Motor::Ref<WorldModelTagManager> tagManager;
    Motor::Ref<UIWorldWarMarker> warMarker;
    Motor::Ref<UICoordinateSearchPopup> coordinateSearchPopup;
    Motor::Ref<UIBookMarkListPopup> bookmarkListPopup;
    Motor::Ref<Motor::Component> vipFinder;
    Motor::Ref<Motor::Component> events;
    Motor::Ref<UIMarchBuffPopup> marchBuffPopup;
    Motor::Ref<MarchTroopInfoPopup> troopInfoPopup;
    Motor::Ref<UIMarchScoutPopup> scoutPopup;
    Motor::Ref<UIReinforcementsPopup> reinforcementsPopup;
    Motor::Ref<UITimerGauges> timerGauges;
    std::map<int32_t, std::unique_ptr<AllianceTerritory>> territories;
    std::map<int32_t, std::vector<Motor::Ref<Motor::LineRenderer>>> territoryLines;
    // The alliance each capital or flag object was last added under.
    std::map<const void*, int32_t> territoryOf;
    std::unique_ptr<HudSceneFx> sceneFx;
    std::unique_ptr<EditBuildingSystem> buildingEditor = std::make_unique<EditBuildingSystem>(*this);
    Subscription previewDrag;
    Motor::Coroutine fxMoveCity;
    std::function<void()> fxMoveCityCanceler;
    Coordinate currentLocation;
    int32_t questCount = -1;
    DateTime lastUpdateTime = DateTime::MinValue;
    bool firstQuest = true;
    // The screen box the open tile menu draws (empty when none is open).
    Motor::Rect OpenMenuArea() const;
    int64_t refreshCount = 0;
    // Where the open tile menu stood when the tags last gave way to it: a menu that has moved since (it
    // follows its object while the camera glides to it) makes the view refresh again.
    Motor::Rect menuAreaKept;
    std::optional<Coordinate> lookedAt;
    // What the HUD showed over the map when the looked-at object was last held clear of it: its march
    // list's open rows (-1 while the list is closed, -2 while the HUD is hidden).
    int32_t hudLayoutKept = -3;
    int32_t hudLayoutSeen = -3; // in the frame before

    int32_t HudLayout() const;
    void KeepLookedAtClear();
};

} // namespace Tarnwick::Skarvo::Client
