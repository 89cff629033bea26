// The world map's popups as a returning player opens them: the city's world button first, then a tile object
// tapped where the world camera draws it (brought into view as a player's drag would), a button of its menu
// and a control of the screen that opened: the neighbour's attack and scout asked past the player's own
// shield, the march composer's empty team and locked hero seat, the monster's stamina and auto hunt, the
// attack and scout of a friendly and of a united alliance's castle, last the minimap's server list.

#include <functional>
#include <string>
#include <vector>

#include "alliance/AllianceManagePopup.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "data/AllianceContent.h"
#include "data/FunctionType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "heroes/hall/HeroPickers.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"
#include "tests/client/WorldTapPoints.h"
#include "ui/controls/Button.h"
#include "world/minimap/MinimapScene.h"
#include "world/model/UIWorldHUD.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/scene/WorldScene.h"
#include "world/serverlist/UIServerListPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using CityOpeningSteps::Back;
using CityOpeningSteps::FindActive;
using CityOpeningSteps::TapNamed;
using CityOpeningSteps::TapRow;
using CityOpeningSteps::Wait;
using Model::FunctionType;
using Model::World::Coordinate;

using WorldOpeningSteps::MoveToOtherServer;
using WorldOpeningSteps::OnMinimap;
using WorldOpeningSteps::OnWorldHud;
using WorldOpeningSteps::Player;
using WorldOpeningSteps::ToWorld;
using WorldOpeningSteps::World;

using WorldOpeningSteps::Find;
using WorldOpeningSteps::TapFunction;
using WorldOpeningSteps::TapObject;

// A tap on the node at `path` under the newest screen.
Step TapOnScreen(const ScreenTaps& tap, std::string path) {
    return [&tap, path](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? shown->transform()->Find(path) : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}

// The castle of the neighbour beside the player's own, who is of no alliance of his.
Client::TileModel* Neighbour(Client::WorldScene* world) {
    Model::User* user = Player();
    const int32_t alliance = user != nullptr ? user->Alliance().AllianceID() : 0;
    const Coordinate own = user != nullptr ? user->World().CityLocation() : Coordinate();
    return FirstHour::Shown<Client::UserCastleModel>(world, [alliance, own](Client::UserCastleModel& castle) {
        return castle.gameObject()->activeInHierarchy() && castle.Location() != own &&
               (alliance == 0 || castle.AllianceID() != alliance);
    });
}

// The view dragged over the tile that far from the player's castle (the map draws the objects in view).
Step LookAt(Coordinate offset) {
    return [offset](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Model::User* user = Player();
        if (world == nullptr || user == nullptr) return false;
        world->MoveCameraTo(user->World().CityLocation() + offset);
        return true;
    };
}

// The castle of the lord of that name.
Find CastleOf(std::string lord) {
    return [lord](Client::WorldScene* world) -> Client::TileModel* {
        return FirstHour::Shown<Client::UserCastleModel>(world, [lord](Client::UserCastleModel& castle) {
            const auto owner = castle.GetUserAppearance();
            return owner && owner->name == lord;
        });
    };
}

Client::TileModel* Monster(Client::WorldScene* world) {
    return FirstHour::Shown<Client::NormalMonsterModel>(
        world, [](Client::NormalMonsterModel& m) { return m.gameObject()->activeInHierarchy(); });
}

// A tap on the control at that path of the current scene's HUD (the alliance's button).
Step OnHud(const ScreenTaps& tap, std::string path) {
    return [&tap, path](Client::PopupMenuBase*) {
        if (!Client::SceneManager::Verify()) return false;
        auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
        Client::UIBaseHUD* hud = scene != nullptr && scene->ReadyToHandler ? scene->HUD() : nullptr;
        Motor::Transform* node = hud != nullptr ? hud->transform()->Find(path) : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}

// A tap on the node at that path of the `nth` shown part of kind T of the newest screen.
template <class T> Step OnPart(const ScreenTaps& tap, std::string path, int nth) {
    return [&tap, path, nth](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        int seen = 0;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (part->gameObject()->activeInHierarchy() && seen++ == nth) {
                Motor::Transform* node = part->transform()->Find(path);
                return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
            }
        return false;
    };
}

// A tap on the first shown node of that name in a part of kind T of the newest screen.
template <class T> Step OnNamedPart(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (Motor::Transform* node = FindActive(part->transform(), name))
                if (tap.onVisible(node)) return true;
        return false;
    };
}

// A tap on the alliance manage screen's entry of that kind.
Step OnManageEntry(const ScreenTaps& tap, Model::AllianceContentTrait trait) {
    return [&tap, trait](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* entry : shown->transform()->GetComponentsInChildren<Client::UIAllianceManageGridElement>())
            if (entry->gameObject()->activeInHierarchy() && entry->Content() != nullptr &&
                entry->Content()->Trait() == trait)
                if (Motor::Transform* node = FindActive(entry->transform(), "Btn"))
                    return tap.onVisible(node);
        return false;
    };
}

// The diplomacy's fourth group (the requests), opened to show its alliances.
constexpr int RequestedGroup = 3;

bool LockedSeat(Client::UITroopHeroItem& seat) {
    return seat.State() == Client::UITroopHeroItem::ItemState::Lock;
}

} // namespace

std::vector<PopupOpening> WorldPopupOpenings(const ScreenTaps& tap) {
    const Step world = ToWorld(tap);
    const Step neighbour = TapObject(tap, Neighbour);
    const Step attack = TapFunction(tap, FunctionType::Attack);
    // The attack's composer, opened past the shield's question.
    const Step composer = CityOpeningSteps::OnStackTop(tap, "02_Confirm");
    const Step monster = TapObject(tap, Monster);
    const Step stamina = CityOpeningSteps::TapPath(tap, "Stamina", "PlusBtn");
    return {
        // The returning player's city is shielded: an attack asks first whether to give the shield up.
        {"CancelShield", {"the neighbour's castle's attack", {world, neighbour, attack}}},
        {"CancelShield",
         {"the neighbour's castle's scout sent",
          {world, neighbour, TapFunction(tap, FunctionType::Scout), TapNamed(tap, "02_Confirm")}}},
        {"TeamSettingEmpty",
         {"the attack composer's empty team",
          {world, neighbour, attack, composer, TapOnScreen(tap, "Group_Layout/Group_Formation/01")}}},
        {"NoHeroMarchSlot",
         {"the attack composer's locked hero seat",
          {world, neighbour, attack, composer, TapRow<Client::UITroopHeroItem>(tap, "Btn", LockedSeat)}}},
        // The stamina items the lord holds (the potions, then the starter kit's flask) used up from the
        // monster's stamina button, then the button again.
        {"NoItemStamina",
         {"the monster's stamina button with no stamina item left",
          {world, monster, stamina, CityOpeningSteps::OnStackTop(tap, "02_Confirm"), Wait(), stamina,
           CityOpeningSteps::OnStackTop(tap, "02_Confirm"), Wait(), stamina}}},
        {"RequireVipLevel",
         {"the monster's auto hunt", {world, monster, CityOpeningSteps::TapPath(tap, "AutoHunt", "Off")}}},
        // Northwind's leader, east of the player's castle (the sample world's layout): his alliance is the
        // player's alliance's friend.
        {"AlertFriendlyAttack",
         {"a friendly alliance's castle's attack",
          {world, LookAt(Coordinate(8, 1)), TapObject(tap, CastleOf("Halvard")), attack}}},
        {"AlertFriendlyAttack",
         {"a friendly alliance's castle's scout",
          {world, LookAt(Coordinate(8, 1)), TapObject(tap, CastleOf("Halvard")),
           TapFunction(tap, FunctionType::Scout)}}},
        // EmberCourt's request for a union accepted in the alliance's diplomacy, the screens closed, then
        // its leader's castle, south of the player's, attacked.
        {"AlertUnionAttack",
         {"a united alliance's castle's attack",
          {world, OnHud(tap, "Group_Bottom/Group_Common/Group_Menu/05_btn"),
           TapOnScreen(tap, "Group_Bottom/Group_Btn/Btn3"),
           OnManageEntry(tap, Model::AllianceContentTrait::Diplomacy),
           OnPart<Client::AllianceDiplomacyListItem>(tap, "Alliance_Relationship_Item/Btn", RequestedGroup),
           OnNamedPart<Client::UIAllianceDiplomacyItem>(tap, "Btn2"),
           CityOpeningSteps::OnStackTop(tap, "02_Confirm"), Wait(), Back(tap), Back(tap), Back(tap),
           LookAt(Coordinate(1, -7)), TapObject(tap, CastleOf("Seline")), attack}}},
        // Last: the minimap leaves the world scene. The returning player leads an alliance, which a move to
        // another server must leave first.
        {"TeleportUnableAlliance",
         {"the server list's move to another server",
          {world, OnWorldHud(tap, "Btn_WorldMap"), OnMinimap(tap, "btn_ServerMap"), Wait(),
           MoveToOtherServer(tap)}}},
    };
}

} // namespace Tarnwick::Skarvo::Testing
