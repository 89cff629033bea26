// The world map's screens as a player opens them: a tile object tapped where the world camera draws it,
// then a button of its menu, a button of the screen that opened, a row of the HUD's march list. The view is
// brought over an object first when it is not drawn where a tap reaches it (as a player's drag would).

#include <cmath>
#include <functional>
#include <optional>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "data/ContextList.h"
#include "data/FunctionType.h"
#include "data/PlantationTrait.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "tests/client/AllianceOpeningSteps.h"
#include "tests/client/ScreensReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/TileModel.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {

namespace {

using Model::FunctionType;
using Model::World::Coordinate;

using WorldOpeningSteps::OnWorldHud;
using WorldOpeningSteps::Player;
using WorldOpeningSteps::World;

// A screen point where a tap reaches the tile object: the middle of its picture on the ground projected
// through the world camera, or a point near it, where the scene's tap reaches that object and no control of
// a canvas lies.
std::optional<Motor::Vector2> PointOnTile(Client::WorldScene& world, const Client::TileModel& model) {
    const Client::TouchCamera* touch = world.Camera.Get();
    const Motor::Camera* camera = touch != nullptr ? touch->CachedCamera() : nullptr;
    if (camera == nullptr) return std::nullopt;
    Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(
        model.Location().X, model.Location().Y, model.Size());
    at.y = 0.02f;
    const Motor::Vector3 centre = camera->WorldToScreenPoint(at);
    const float reach = model.Size() > 1 ? 2.0f : 1.0f;
    for (const float dy : {0.f, 6.f, -6.f, 12.f, -12.f, 18.f, -18.f})
        for (const float dx : {0.f, -6.f, 6.f, -12.f, 12.f, -18.f, 18.f}) {
            const Motor::Vector3 point(centre.x + dx * reach, centre.y + dy * reach, 0.f);
            // Clear of the HUD's bands at the top and the bottom of the screen.
            if (point.x < 8 || point.x > camera->pixelWidth() - 8 || point.y < camera->pixelHeight() * 0.2f ||
                point.y > camera->pixelHeight() * 0.8f)
                continue;
            const Motor::GameObject* reached = world.DrawnAt(point);
            const auto* picked =
                reached != nullptr ? reached->GetComponentInParent<Client::TileModel>() : nullptr;
            if (picked == nullptr || picked->Location() != model.Location()) continue;
            if (!Motor::EventSystem::RaycastAll(Motor::Vector2(point.x, point.y)).empty()) continue;
            return Motor::Vector2(point.x, point.y);
        }
    return std::nullopt;
}

// The shown map object of type M that `matches`, nearest to the player's castle (the sample world repeats
// its sites in every area).
template <class M> M* Nearest(Client::WorldScene& world, const std::function<bool(M&)>& matches = nullptr) {
    Model::User* user = Player();
    if (user == nullptr) return nullptr;
    const Coordinate castle = user->World().CityLocation();
    M* found = nullptr;
    int32_t best = 0;
    world.GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
        auto* typed = dynamic_cast<M*>(&model);
        if (typed == nullptr || !model.gameObject()->activeInHierarchy() || (matches && !matches(*typed)))
            return;
        const Coordinate d = model.Location() - castle;
        const int32_t distance = d.X * d.X + d.Y * d.Y;
        if (found == nullptr || distance < best) found = typed, best = distance;
    });
    return found;
}

// A tap on the object `find` gives: the view is brought over it first when no tap reaches it where it is.
using Find = std::function<Client::TileModel*(Client::WorldScene&)>;
ScreenOpening::Step TapObject(const ScreenTaps& tap, Find find) {
    return [tap, find](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Client::TileModel* model = world != nullptr ? find(*world) : nullptr;
        if (model == nullptr) return false;
        auto point = PointOnTile(*world, *model);
        if (!point) {
            world->MoveCameraTo(model->Location());
            point = PointOnTile(*world, *model);
        }
        if (!point) return false;
        tap.at(*point);
        return true;
    };
}

Client::UIWorldModelContextMenu* OpenMenu(Client::WorldScene& world) {
    Client::UIWorldModelContextMenu* menu = world.WorldModelContextMenu();
    return menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy() ? menu : nullptr;
}

// A tap on the button of `function` in the open tile menu.
ScreenOpening::Step TapFunction(const ScreenTaps& tap, FunctionType function) {
    return [tap, function](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Client::UIWorldModelContextMenu* menu = world != nullptr ? OpenMenu(*world) : nullptr;
        const auto row = menu != nullptr ? Model::ContextList::Get(world->OpenedContextID()) : nullptr;
        if (!row) return false;
        int32_t index = 0;
        for (FunctionType each : row->Functions()) {
            if (each == FunctionType::None || each == FunctionType::Max) continue;
            if (each == function) {
                Client::Label* name = menu->ActionName(index);
                return name != nullptr && tap.onVisible(name->transform()->parent());
            }
            ++index;
        }
        return false;
    };
}

// A tap on a button of the open tile menu's information group.
ScreenOpening::Step TapMenuButton(const ScreenTaps& tap,
                                  std::function<Client::Button*(Client::UIWorldModelContextMenu&)> button) {
    return [tap, button](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Client::UIWorldModelContextMenu* menu = world != nullptr ? OpenMenu(*world) : nullptr;
        Client::Button* face = menu != nullptr ? button(*menu) : nullptr;
        return face != nullptr && face->gameObject()->activeInHierarchy() && tap.onVisible(face->transform());
    };
}

// A tap on the node at `path` under the newest screen.
ScreenOpening::Step TapOnScreen(const ScreenTaps& tap, std::string path) {
    return [tap, path](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? shown->transform()->Find(path) : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}

// A tap on the OK of the question a step asked (the shield's warning before an attack, the empty team's
// offer to compose one); nothing to tap when none was asked.
ScreenOpening::Step ConfirmIfAsked(const ScreenTaps& tap) {
    return [tap](Client::PopupMenuBase*) {
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        Motor::Transform* ok = top != nullptr && top->IsOpen ? top->FindChild("02_Confirm") : nullptr;
        if (ok != nullptr && ok->gameObject()->activeInHierarchy()) tap.onVisible(ok);
        return true;
    };
}

// The row of the world HUD's march list that shows the player's first running march.
Client::UIMarchQueue* MarchRow() {
    Client::WorldScene* world = World();
    Client::UIWorldHUD* hud = world != nullptr ? world->WorldHUD() : nullptr;
    if (hud == nullptr || hud->MarchQueueList() == nullptr) return nullptr;
    for (Client::UIMarchQueue* row :
         hud->MarchQueueList()->transform()->GetComponentsInChildren<Client::UIMarchQueue>())
        if (row->MarchID() > 0 && row->gameObject()->activeInHierarchy()) return row;
    return nullptr;
}

// The castle of the neighbour beside the player's own, who is of no alliance of his.
Client::TileModel* Neighbour(Client::WorldScene& world) {
    Model::User* user = Player();
    const int32_t alliance = user != nullptr ? user->Alliance().AllianceID() : 0;
    const Coordinate own = user != nullptr ? user->World().CityLocation() : Coordinate();
    return Nearest<Client::UserCastleModel>(world, [alliance, own](Client::UserCastleModel& castle) {
        return castle.Location() != own && (alliance == 0 || castle.AllianceID() != alliance);
    });
}
// The castle of the player's ally beside his own (a member of his alliance).
Client::TileModel* Ally(Client::WorldScene& world) {
    Model::User* user = Player();
    const int32_t alliance = user != nullptr ? user->Alliance().AllianceID() : 0;
    const Coordinate own = user != nullptr ? user->World().CityLocation() : Coordinate();
    return Nearest<Client::UserCastleModel>(world, [alliance, own](Client::UserCastleModel& castle) {
        return alliance != 0 && castle.Location() != own && castle.AllianceID() == alliance;
    });
}
// The farm nearest the castle (the mines beside it may ask for a castle of higher level).
Client::TileModel* Farm(Client::WorldScene& world) {
    return Nearest<Client::NormalResourceModel>(world, [](Client::NormalResourceModel& site) {
        return site.PlantationTrait() == static_cast<int32_t>(Model::PlantationTrait::Food);
    });
}
Client::TileModel* EliteSite(Client::WorldScene& world) {
    return Nearest<Client::EliteResourceModel>(world);
}
// The capital of the player's alliance, standing in his castle's area.
Client::TileModel* Capital(Client::WorldScene& world) {
    return Nearest<Client::AllianceCapitalModel>(world);
}

} // namespace

std::vector<ScreenOpening> WorldScreenOpenings(const ScreenTaps& tap) {
    std::vector<ScreenOpening> openings;
    // The lord's information over the map: the map's marks stay under its background.
    openings.push_back({"the lord information over the map",
                        {[tap](Client::PopupMenuBase*) {
                            Client::WorldScene* world = World();
                            Client::UIWorldHUD* hud = world != nullptr ? world->WorldHUD() : nullptr;
                            Motor::Transform* profile =
                                hud != nullptr ? hud->transform()->Find("Group_Top/btn_User_Profile")
                                               : nullptr;
                            return profile != nullptr && profile->gameObject()->activeInHierarchy() &&
                                   tap.onVisible(profile);
                        }},
                        nullptr,
                        nullptr,
                        true});
    // The troops' list opened with no march out: its caption stands in the left column under the
    // territory map's button, not over it. The list stays open, as the HUD's round left it.
    // The list opened (or closed) by a tap on its troops' button, when it is not so already; the HUD's
    // skill bar, left open by the HUD's own round, closed first so that the HUD reads as a player left it.
    const auto troops = [tap](bool open) {
        return [tap, open](Client::PopupMenuBase*) {
            Client::WorldScene* world = World();
            Client::UIWorldHUD* hud = world != nullptr ? world->WorldHUD() : nullptr;
            Client::UIMarchQueueList* list = hud != nullptr ? hud->MarchQueueList() : nullptr;
            if (list == nullptr || list->ListParent() == nullptr) return false;
            if (list->ListParent()->activeInHierarchy() == open) return true;
            Motor::Transform* button = list->transform()->Find("Btn");
            return button != nullptr && tap.onVisible(button);
        };
    };
    // The lord's skill bar brought open or closed by a tap on its icon, as a finger does; closing a bar the
    // HUD does not have, or that will not close, does not stop the opening.
    const auto skillBar = [tap](bool open) {
        return [tap, open](Client::PopupMenuBase*) {
            Client::WorldScene* world = World();
            Client::UIWorldHUD* hud = world != nullptr ? world->WorldHUD() : nullptr;
            Motor::Transform* bar =
                hud != nullptr ? hud->transform()->Find("Group_Left/Group_Common/Group_LordSkill/Skill_Bar")
                               : nullptr;
            if (bar == nullptr) return !open;
            if (bar->gameObject()->activeInHierarchy() == open) return true;
            Motor::Transform* icon = hud->transform()->Find("Group_Left/Group_Common/Group_LordSkill/Icon");
            return (icon != nullptr && tap.onVisible(icon)) || !open;
        };
    };
    const auto hud = []() -> Motor::Component* {
        Client::WorldScene* world = World();
        return world != nullptr ? world->WorldHUD() : nullptr;
    };
    // The HUD with the skill bar open: the bar's set number stands between the arrows that turn it.
    openings.push_back({"the HUD with its skill bar open", {skillBar(true)}, hud, nullptr, true});
    openings.push_back(
        {"the troops' list with no march out", {skillBar(false), troops(true)}, hud, nullptr, true});
    // The neighbour's castle's menu, its five buttons read over the map where it opens: they stand between
    // the HUD's columns, not over their buttons.
    openings.push_back({"the neighbour's castle's menu",
                        {TapObject(tap, Neighbour)},
                        []() -> Motor::Component* {
                            Client::WorldScene* world = World();
                            return world != nullptr ? OpenMenu(*world) : nullptr;
                        },
                        nullptr,
                        true});
    openings.push_back({"the neighbour's castle's player information",
                        {TapObject(tap, Neighbour), TapFunction(tap, FunctionType::PlayerInfo)}});
    openings.push_back({"the neighbour's castle's scout",
                        {TapObject(tap, Neighbour), TapFunction(tap, FunctionType::Scout)}});
    openings.push_back({"the neighbour's castle's attack",
                        {TapObject(tap, Neighbour), TapFunction(tap, FunctionType::Attack)}});
    openings.push_back(
        {"the neighbour's castle's attack past the shield's warning",
         {TapObject(tap, Neighbour), TapFunction(tap, FunctionType::Attack), ConfirmIfAsked(tap)}});
    openings.push_back({"the attack's team icon",
                        {TapObject(tap, Neighbour), TapFunction(tap, FunctionType::Attack),
                         ConfirmIfAsked(tap), TapOnScreen(tap, "Group_Layout/Group_Formation/01"),
                         ConfirmIfAsked(tap), TapOnScreen(tap, "Group_TopBar/TeamIcon/Btn_TeamIcon")}});
    openings.push_back({"the ally's castle's reinforcements",
                        {TapObject(tap, Ally), TapFunction(tap, FunctionType::Reinforce)}});
    openings.push_back(
        {"the farm's information", {TapObject(tap, Farm), TapFunction(tap, FunctionType::BuildingInfo)}});
    openings.push_back({"the elite site's information",
                        {TapObject(tap, EliteSite), TapFunction(tap, FunctionType::BuildingInfo)}});
    // The capital's own menu, read where it opens over the map (no screen of its own opens).
    openings.push_back({"the alliance capital's menu", {TapObject(tap, Capital)}, []() -> Motor::Component* {
                            Client::WorldScene* world = World();
                            return world != nullptr ? OpenMenu(*world) : nullptr;
                        }});
    openings.push_back({"the alliance capital's alliance city",
                        {TapObject(tap, Capital), TapFunction(tap, FunctionType::AllianceCity)}});
    openings.push_back({"the farm's bookmark",
                        {TapObject(tap, Farm), TapMenuButton(tap, [](Client::UIWorldModelContextMenu& m) {
                             return m.BookmarkButton();
                         })}});
    // The farm kept as a bookmark, and the list in its edit mode: each row's check box and the delete
    // button below the list.
    openings.push_back(
        {"the bookmark list's edit mode",
         {TapObject(tap, Farm),
          TapMenuButton(tap, [](Client::UIWorldModelContextMenu& m) { return m.BookmarkButton(); }),
          TapOnScreen(tap, "Group/Pupup_Bg/03_Btn/Btn_Confirm"), OnWorldHud(tap, "Bookmark_Btn"),
          TapOnScreen(tap, "Group/Pupup_Bg/01_Title/Normal/Btn_Checked")},
         nullptr,
         nullptr,
         true});
    openings.push_back({"the farm's share in the alliance's chat",
                        {TapObject(tap, Farm), TapMenuButton(tap, [](Client::UIWorldModelContextMenu& m) {
                             return m.ShareButton();
                         })}});
    // A rally declared on the neighbour's castle from its menu: its row joins the march list while the
    // castle stays in sight, and the HUD read then holds the castle clear of the list's rows. The rally
    // takes the player's one march: declared before the gathering march below, and disbanded from the
    // alliance's war screen (past its question) once read.
    openings.push_back({"the march list beside a rally's target",
                        {TapObject(tap, Neighbour), TapFunction(tap, FunctionType::Rally),
                         ConfirmIfAsked(tap), ConfirmIfAsked(tap),
                         [tap](Client::PopupMenuBase*) {
                             // The composer opens past the shield's question, which was the newest screen.
                             Client::WorldScene* world = World();
                             Client::Marches::UIMarchTroopOrganizer* composer =
                                 world != nullptr ? world->MarchComposer() : nullptr;
                             Motor::Transform* confirm =
                                 composer != nullptr && composer->IsOpen
                                     ? AllianceOpeningSteps::ShownNamed(composer->transform(), "Btn_Confirm")
                                     : nullptr;
                             return confirm != nullptr && tap.onVisible(confirm);
                         },
                         ConfirmIfAsked(tap),
                         [](Client::PopupMenuBase*) {
                             Client::UIMarchQueue* row = MarchRow();
                             Model::User* user = Player();
                             if (row == nullptr || user == nullptr) return false;
                             // The rally's own row stands in the list.
                             for (const auto& [id, march] : user->World().Marches())
                                 if (march && (march->RallyHostMarchID() != 0 || march->Rally())) return true;
                             return false;
                         }},
                        []() -> Motor::Component* {
                            Client::WorldScene* world = World();
                            return world != nullptr ? world->WorldHUD() : nullptr;
                        },
                        nullptr,
                        true,
                        true});
    openings.push_back(
        {"the rally's disband from the war screen",
         {AllianceOpeningSteps::OnTheAllianceButton(tap), AllianceOpeningSteps::OnTheWarEntry(tap),
          AllianceOpeningSteps::OnTheRallyRow(tap, "Disband_Btn"), ConfirmIfAsked(tap)}});
    // A gathering march sent to the farm: its row in the march list speeds it up, and the row brings the
    // view to the march, whose menu shows its troops.
    openings.push_back({"the gathering march row's speed-up",
                        {TapObject(tap, Farm), TapFunction(tap, FunctionType::Gather),
                         TapOnScreen(tap, "Group_Bottom/Btn_Confirm"), [tap](Client::PopupMenuBase*) {
                             Client::UIMarchQueue* row = MarchRow();
                             Motor::Transform* button =
                                 row != nullptr ? row->transform()->Find("Button") : nullptr;
                             return button != nullptr && tap.onVisible(button);
                         }}});
    // The menu the row opens, read over the map where it opens: it leaves the march's site seen.
    openings.push_back({"the march row's menu",
                        {[tap](Client::PopupMenuBase*) {
                            Client::UIMarchQueue* row = MarchRow();
                            return row != nullptr && tap.onVisible(row->transform());
                        }},
                        []() -> Motor::Component* {
                            Client::WorldScene* world = World();
                            return world != nullptr ? OpenMenu(*world) : nullptr;
                        },
                        nullptr,
                        true});
    openings.push_back({"the march row's troop information",
                        {[tap](Client::PopupMenuBase*) {
                             Client::UIMarchQueue* row = MarchRow();
                             return row != nullptr && tap.onVisible(row->transform());
                         },
                         TapFunction(tap, FunctionType::TroopInfo)}});
    return openings;
}

} // namespace Tarnwick::Skarvo::Testing
