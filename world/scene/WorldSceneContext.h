#pragma once

// What the world scene keeps for its selection and context menus: the six menu layouts (0 to 5 buttons),
// the one shown last, the castle preview of a teleport with the payment waiting for the server's
// confirmation, and the openers of the screens other parts of the world map own (the scout and
// reinforcement popups, the monster popup), which stay unset until those parts are wired. The march
// composer is the HUD's own (WorldScene::MarchComposer).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FunctionType.h"
#include "data/ModifierTrait.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"

namespace Tarnwick::Skarvo::Client::Scenes {
class Model;
}

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
namespace World {
class Tile;
}
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class PutDownModel;
class TileModel;

// The context ids of marches, in their declaration order.
struct MarchContextID {
    static constexpr int32_t GoTargetContextID = 1310001;
    static constexpr int32_t ReturnCastleContextID = 1310002;
    static constexpr int32_t HuntContextID = 1310003;
    static constexpr int32_t ReturnFromHuntContextID = 1310004;
    static constexpr int32_t OrthersMarchContextID = 1310005;
    static constexpr int32_t ScoutContextID = 1310006;
    static constexpr int32_t ReturnScoutContextID = 1310007;
};

struct WorldContextID {
    static constexpr int32_t DungeonIdle = 1320004;
    static constexpr int32_t DungeonExploring = 1320005;
    static constexpr int32_t HellGateOpen = 1320006;
    static constexpr int32_t HellGateResetting = 1320007;
    static constexpr int32_t EmptyTileInAlliance = 1320102;
    static constexpr int32_t EmptyTile = 1320103;
    static constexpr int32_t CityMove = 1320109;
    static constexpr int32_t CityMoveInTerritory = 1320110;
    static constexpr int32_t BuildingPlacement = 1320309;
    static constexpr int32_t OwnGathering = 1320201;
    static constexpr int32_t EmptySite = 1320202;
    static constexpr int32_t EliteSite = 1320204;
    static constexpr int32_t OthersSite = 1320205;
    static constexpr int32_t OtherAllianceEliteSite = 1320206;
};

class WorldSceneContext {
public:
    using Coordinate = Skarvo::Model::World::Coordinate;

    // The scout popup for a tile (the target's owner when known); its confirmation runs `confirm`.
    std::function<void(std::shared_ptr<Skarvo::Model::UserAppearance>, int32_t, Coordinate,
                       std::function<void()>)>
        OpenScoutPopup;
    // The reinforcements popup for a target.
    std::function<void(Client::Scenes::Model*)> OpenReinforcements;
    // The monster popup for a roaming monster.
    std::function<void(TileModel*)> OpenMonsterPopup;
    // The march buff popup (speed-up or recall items of that modifier) and the troop information popup.
    std::function<void(Skarvo::Model::ModifierTrait, int64_t)> OpenMarchBuff;
    std::function<void(int64_t)> OpenTroopInfo;
    // The dungeon screens: information, the hero picker (with what to do once heroes are chosen) and the
    // running expedition (march id, tile); the hell gate's information.
    std::function<void(TileModel*)> OpenDungeonInfo;
    std::function<void(TileModel*)> OpenDungeonHeroPicker;
    std::function<void(int64_t, TileModel*)> OpenDungeonExpedition;
    std::function<void(TileModel*)> OpenHellGateInfo;
    // Closes the running expedition's popup (an expedition ended).
    std::function<void()> CloseDungeonExpedition;
    // The information of a resource site (normal or elite), and what the site popups follow of a changed
    // tile.
    std::function<void(TileModel*)> OpenResourceInfo;
    std::function<void(const std::shared_ptr<Skarvo::Model::World::Tile>&)> EliteResourceTileChanged;
    std::function<void(const std::shared_ptr<Skarvo::Model::World::Tile>&)> DungeonExpeditionTileChanged;
    // The captives another lord holds (the jail bubble over his castle), by his user id.
    std::function<void(int32_t)> OpenStrangerJail;
    // The newest scout report of a tile.
    std::function<void(Coordinate)> OpenScoutReport;

    // The throne's marks over the map (the flag and the titles' indicators, the war's countdown) and its
    // menu functions; installed by the throne screens, absent in a client without them.
    class ThroneMarks {
    public:
        virtual ~ThroneMarks() = default;
        virtual void Function(Skarvo::Model::FunctionType function, Client::Scenes::Model* target) = 0;
        // Which indicator follows the object, by the war's state (each object in a full refresh).
        virtual void BindThroneModel(TileModel& model) = 0;
        // One world update: outside a war the flag's indicator goes.
        virtual void WorldUpdated() = 0;
        virtual void CarryFlag(Motor::Transform* target, bool needCrown) = 0;
        virtual void WarStarted() = 0;
        virtual void FlagReleased() = 0;
        // The marks shown over their objects now: the object each follows and the box it draws, in screen
        // pixels.
        struct ShownMark {
            Motor::Transform* target = nullptr;
            Motor::Rect area;
        };
        virtual std::vector<ShownMark> ShownMarks() const = 0;
    };
    std::unique_ptr<ThroneMarks> Throne;
    void OnThroneTip(Client::Scenes::Model* target) {
        ThroneFunction(Skarvo::Model::FunctionType::ThroneTip, target);
    }
    void OnPastKings(Client::Scenes::Model* target) {
        ThroneFunction(Skarvo::Model::FunctionType::PastKings, target);
    }
    void OnTitle(Client::Scenes::Model* target) {
        ThroneFunction(Skarvo::Model::FunctionType::Title, target);
    }
    void OnOffer(Client::Scenes::Model* target) {
        ThroneFunction(Skarvo::Model::FunctionType::Offer, target);
    }
    void OnAppointInfo(Client::Scenes::Model* target) {
        ThroneFunction(Skarvo::Model::FunctionType::AppointInfo, target);
    }

    // The longest wait for the server's confirmation of a teleport, in seconds: an unanswered move is then
    // forgotten (nothing was paid).
    static constexpr int64_t TeleportConfirmSeconds = 60;

    // The context row of the menu opened last (0 before any).
    int32_t OpenedContextID() const { return openedContextID; }

protected:
    void ThroneFunction(Skarvo::Model::FunctionType function, Client::Scenes::Model* target) {
        if (Throne) Throne->Function(function, target);
    }
    // A teleport sent and not yet confirmed: what it pays when the server moves the city there.
    struct PendingTeleport {
        Coordinate location;
        Skarvo::Model::ModifierTrait itemModifier{};
        std::string costKey;
        int64_t sentTicks = 0;
    };

    std::array<Motor::Ref<UIWorldModelContextMenu>, 6> contextMenus;
    Motor::Ref<UIWorldModelContextMenu> openMenu;
    Motor::Ref<PutDownModel> teleportPreview;
    bool teleportInTerritory = false;
    std::optional<PendingTeleport> pendingTeleport;
    int32_t openedContextID = 0;
};

} // namespace Tarnwick::Skarvo::Client
