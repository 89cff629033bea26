#pragma once

// The staged world map of the first-time tutorial, opened by the city's world button while the tutorial is
// unfinished: the player's castle and one level-1 food tile side by side on the sample "WorldMap", the
// world HUD over them, and no area subscription or server march. A tap on either model offers a gather
// (and an information button that does nothing); the composer's confirm plays a scripted gathering march
// that arrives after 10 s whatever its troops or the distance and then shows as gathering without end; a
// tap on its row in the HUD shows its troops. Both models wear a name tag (the castle the lord's name). The
// tutorial that runs over the scene borrows its touch camera and learns when it has loaded through
// hud/TutorialStage.h. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "hud/HudScene.h"
#include "model/world/Coordinate.h"
#include "world/model/TutorialWorld.h"

namespace Tarnwick::Skarvo::Client {

class MarchLineIndicatorModel;
class MarchMarkersModel;
class MarchTroopInfoPopup;
class WorldModelTagManager;
class UIMarchQueueFactor;
class UIWorldHUD;
class UIWorldModelContextMenu;
namespace Marches {
class UIMarchTroopOrganizer;
struct UITroopMarchSetOutEventArgs;
} // namespace Marches

class TutorialWorldScene : public HudScene {
public:
    using Coordinate = Skarvo::Model::World::Coordinate;

    static constexpr const char* WorldModelName = "[WorldModel]";
    static constexpr const char* CameraObjectName = "Main Camera";
    static constexpr const char* MarkersName = "Marhing";
    static constexpr const char* LineIndicatorName = "[MarchLineIndicator]";
    // The castle wears the look of the level-2 city.
    static constexpr std::int32_t CastleLookLevel = 2;
    static constexpr std::int32_t FoodTileLevel = 1;
    static constexpr std::int32_t ContextButtons = 2;
    static constexpr Motor::Vector3 CastlePosition{-600.5f, 0.0f, -600.5f};
    static constexpr Motor::Vector3 FoodTilePosition{-597.5f, 0.0f, -599.5f};

    // The tile the next start centres on; (0, 0) is the player's (staged) castle. Read and reset by
    // LoadCamera.
    static Coordinate& DefaultTilePosition();
    // The change back to the city, installed by the client where the city is.
    static std::function<void()>& ChangeToCity();

    // ---- the scene's hooks ----
    void Awake() override;
    Motor::Routine StartSequence() override;
    void Update() override;
    void LoadCamera() override;
    bool OnLoadHUD() override;
    void OnLoadCollector() override {}
    UIBaseHUD* HUD() const override;
    void
    OnPutDownAllianceBuildingCapital(const std::shared_ptr<const Skarvo::Model::AllianceBuilding>&) override {
    }
    void OnPutDownAllianceBuildingFlag() override {}
    void OnWorldCameraMove(EventArgs<>&) override {}

    // ---- taps ----
    // A tap the camera's ray cast hit: a staged model opens the two-button menu and the camera centres on
    // it; anything else is ignored.
    void OnClickSceneObject(Motor::GameObject* touched);
    // The composer for a gathering at the model (nothing when no troops can march: the controller toasts).
    void OnClickGather(Client::Scenes::Model* target);
    void OnClickBuildingInfo(Client::Scenes::Model*) {}
    // The composer's confirm: the scripted march sets out (a second confirm starts a new one).
    void OnClickGatherNormalResource(const Marches::UITroopMarchSetOutEventArgs& args);
    void OnClickMoveToCity();
    // The HUD's row of the scripted march: its troops and the lord in the troop information popup
    // (nothing before the first march).
    void OnClickMarchQueue();

    // ---- what the tutorial and the tests read ----
    UIWorldHUD* WorldHUD() const { return worldHUD.Get(); }
    TutorialWorldModel* CastleModel() const { return castleModel.Get(); }
    TutorialWorldModel* ResourceModel() const { return resourceModel.Get(); }
    Motor::Transform* WorldModel() const { return worldModel.Get(); }
    UIWorldModelContextMenu* WorldModelContextMenu() const { return contextMenu.Get(); }
    Marches::UIMarchTroopOrganizer* MarchComposer();
    // Made on first use under the popup layer.
    MarchTroopInfoPopup* TroopInfoPopup();
    WorldModelTagManager* TagManager() const { return tagManager.Get(); }
    MarchMarkersModel* MarchMarkers() const { return markers.Get(); }
    MarchLineIndicatorModel* LineIndicator() const { return lineIndicator.Get(); }
    const std::shared_ptr<UIMarchQueueFactor>& QueueFactor() const { return queueFactor; }
    const TutorialMarchAppearance& Appearance() const { return appearance; }
    const TutorialGatheringMarch& March() const { return march; }

private:
    TutorialWorldModel* MakeModel(const std::string& path, Motor::Vector3 position);
    // The tags and the menu stand clear of the HUD, and the tags of the open menu, as on the world map.
    void KeepOverlaysClear();
    void RefreshHUD();
    void UpdateMarch();

    Motor::Ref<UIWorldHUD> worldHUD;
    Motor::Ref<Motor::Transform> worldModel;
    Motor::Ref<TutorialWorldModel> castleModel;
    Motor::Ref<TutorialWorldModel> resourceModel;
    Motor::Ref<UIWorldModelContextMenu> contextMenu;
    Motor::Ref<Marches::UIMarchTroopOrganizer> composer;
    Motor::Ref<WorldModelTagManager> tagManager;
    Motor::Ref<MarchTroopInfoPopup> troopInfo;
    // The troops of the last march set out.
    std::map<std::int32_t, std::int32_t> marchTroops;
    Motor::Ref<MarchMarkersModel> markers;
    Motor::Ref<MarchLineIndicatorModel> lineIndicator;
    std::shared_ptr<UIMarchQueueFactor> queueFactor;
    TutorialMarchAppearance appearance;
    TutorialGatheringMarch march;
};

} // namespace Tarnwick::Skarvo::Client
