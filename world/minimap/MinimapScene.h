#pragma once

// The minimap: an overview of the whole world opened over the world scene as an overlay scene. It shows the
// player's city, the player's marches where they are now (moving as they go), the sites the client's map
// knows (resource sites, elite sites, dungeons and hell gates), the alliance's master, capital and members,
// the territory of the alliance (green) and of its union allies (blue), and during the throne war the flag's
// way. A tap on a marker or the ground jumps the world view to that tile and closes the overlay; its screen
// names the server and the throne's holder, switches the member markers and the territories, and opens the
// server list.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/Scene.h"
#include "core/scene/MonoObject.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "model/world/Coordinate.h"
#include "ui/popups/PopupMenuBase.h"

namespace Motor {
class Image;
}

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class Button;
class Image;
class Label;
class TouchCamera;

// One marker: a flat icon facing the camera, standing over its tile, hit by taps.
class MinimapMarker : public MonoObject {
public:
    MinimapMarker() = default;
    MinimapMarker(const MinimapMarker& other) : MonoObject(other) {}

    void Awake() override;
    Model::World::Coordinate Coordinate() const { return coordinate; }
    // Stores the tile and stands the marker over its minimap point.
    void SetCoordinate(Model::World::Coordinate tile);
    // The sprite "UI_Img/Icon/" + the name.
    void SetIconFilename(std::string_view name);
    const std::string& IconFilename() const { return iconName; }

private:
    Model::World::Coordinate coordinate;
    Motor::Ref<Motor::Image> spriteRenderer;
    std::string iconName;
};

// A coordinate a scene asset carries; nothing reads it.
class DummyWorldPositionMove : public MonoObject {
public:
    DummyWorldPositionMove() = default;
    DummyWorldPositionMove(const DummyWorldPositionMove& other) : MonoObject(other) {}
    int32_t X = 0;
    int32_t Y = 0;
};

// The screen over the minimap: the top bar, the back button, the view switches and the server button.
class UIMinimap : public PopupMenuBase {
public:
    static constexpr std::string_view AssetPath = "UI_Prefabs/World/Mini_WorldMap";

    UIMinimap() = default;
    UIMinimap(const UIMinimap& other) : PopupMenuBase(other) {}

    void Awake() override;
    // Binds the top bar: the server, the throne holder's tag and name, the holder's national flag.
    void Setup();
    void OnBackButton();
    void OpenServerList();
    void ToggleViewSelect();
    void ShowViewSelect();
    void HideViewSelect();
    void AdjustArrowForHiding();

    std::function<void()> ToggleAllianceMember;
    std::function<void()> ToggleTerritory;
    std::function<void()> MoveToWorldScene;
    std::function<void()> OpenServerListPopup;

    Motor::GameObject* ViewSelectFrame() const { return viewSelectFrame.Get(); }
    bool ViewSelectShown() const;
    Label* ServerIDLabel() const { return serverIDLabel.Get(); }
    Label* ServerNameLabel() const { return serverNameLabel.Get(); }
    Label* AllianceShortNameLabel() const { return allianceShortNameLabel.Get(); }
    Label* UserNameLabel() const { return userNameLabel.Get(); }
    Image* FlagIcon() const { return flagIcon.Get(); }

private:
    UICache<Button> backButton;
    UICache<Motor::GameObject> viewSelectFrame;
    UICache<AnimationAssist> viewSelectFrameAnimAssist;
    UICache<Motor::GameObject> arrowIcon;
    UICache<Label> serverIDLabel;
    UICache<Label> serverNameLabel;
    UICache<Label> allianceShortNameLabel;
    UICache<Label> userNameLabel;
    UICache<Image> flagIcon;
};

class MinimapScene : public Scene {
public:
    static constexpr std::string_view SceneAssetName = "Minimap";
    static constexpr const char* CameraObjectName = "Main Camera";
    static constexpr const char* ThroneObjectName = "holy_palace";
    static constexpr float ViewScale = 5.0f;
    static constexpr float CapitalTerritoryScale = 2.6f;
    // Own alliance's sites and the union allies' sites.
    static constexpr Motor::Color OwnTerritory{0.0f, 1.0f, 0.0f, 0.5f};
    static constexpr Motor::Color UnionTerritory{0.0f, 0.0f, 1.0f, 0.5f};

    // The tile the camera is centred on when the minimap opens; the world scene sets it before opening.
    static Model::World::Coordinate& DefaultTilePosition();

    void Awake() override;
    Motor::Routine StartSequence() override;
    void Update() override;
    void Exit() override;
    void OnInputEscape() override { MoveToWorldScene(); }

    void Setup();
    void OnTouchDown();
    void OnTouchUp(Motor::GameObject* touched);
    void ToggleAllianceMember();
    void ToggleTerritory();
    void MoveToWorldScene();
    void FocusCamera(Model::World::Coordinate tile);

    MinimapMarker* GenerateMarker(std::string_view iconName, Model::World::Coordinate tile);
    void GenerateThroneMarker();
    Motor::GameObject* GenerateTerritory(Motor::Color color, Model::World::Coordinate tile, bool isCapital);

    // The tile a tap on `hit` at `point` jumps to (a marker's own tile, the throne's, or the ground's),
    // kept on the map; none off it.
    std::optional<Model::World::Coordinate> TapTarget(Motor::GameObject* hit, Motor::Vector3 point) const;

    Motor::Ref<TouchCamera> Camera;
    UIMinimap* Screen() const { return screen.Get(); }
    MinimapMarker* OwnCityMarker() const { return ownCityMarker.Get(); }
    // The marker of each of the player's marches, by march id, and of each known site.
    const std::vector<std::pair<int64_t, Motor::Ref<MinimapMarker>>>& MarchMarkers() const {
        return marchMarkers;
    }
    const std::vector<Motor::Ref<MinimapMarker>>& SiteMarkers() const { return siteMarkers; }
    // A marker's size against the castle's (1): marches and sites are drawn smaller.
    static constexpr float MarchMarkerScale = 0.45f;
    static constexpr float SiteMarkerScale = 0.25f;
    MinimapMarker* ThroneMarker() const { return throneMarker.Get(); }
    const std::vector<Motor::Ref<Motor::GameObject>>& AllianceMemberMarkers() const {
        return allianceMemberMarkerList;
    }
    const std::vector<Motor::Ref<Motor::GameObject>>& Territories() const { return territoryList; }

private:
    void ClearLists();
    void PlaceThroneMarker();
    void GenerateMarchMarkers();
    void GenerateSiteMarkers();
    // Each march's marker stands where its march is now; a march gone hides its marker.
    void PlaceMarchMarkers();

    UICache<UIMinimap> screen;
    Motor::Vector3 mousePos{};
    bool touchBegan = false;
    Motor::Ref<MinimapMarker> ownCityMarker;
    Motor::Ref<MinimapMarker> throneMarker;
    std::vector<Motor::Ref<Motor::GameObject>> allianceMemberMarkerList;
    std::vector<Motor::Ref<Motor::GameObject>> territoryList;
    std::vector<std::pair<int64_t, Motor::Ref<MinimapMarker>>> marchMarkers;
    std::vector<Motor::Ref<MinimapMarker>> siteMarkers;
    // Counts the set-ups, so that a union answer for an earlier one is dropped.
    uint64_t setups = 0;
    bool leaving = false;
    bool exited = false;
};

} // namespace Tarnwick::Skarvo::Client
