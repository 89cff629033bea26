// The world scene's selection: a tap through the world camera's ray cast becomes a context row, a menu of
// its functions over the tapped object, and the handlers behind the buttons, each checked here before
// anything is sent.
#include "world/scene/WorldSceneContext.h"

#include <algorithm>
#include <cmath>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/UILayer.h"
#include "app/sound/SoundManager.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/BuildingTrait.h"
#include "data/ContextList.h"
#include "data/Dungeon.h"
#include "data/Item.h"
#include "data/TileFamily.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIBaseHUD.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchGathering.h"
#include "model/world/MarchParameter.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "ui/popups/UIManager.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/marches/MarchFigures.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/PutDownModel.h"
#include "world/model/TileModel.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/objects/WorldWarMarks.h"
#include "world/scene/WorldOverlayAreas.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Skarvo::Model::FunctionType;
using Skarvo::Model::ToastTrait;
using Skarvo::Model::World::MarchStatus;
using Skarvo::Model::World::MarchTrait;

// Without a running game, or while the presenter has no ShowToast callback, the toast is dropped,
// so callers may call this at any point without checking first.
void Toast(ToastTrait trait, const std::string& target = std::string()) {
    if (Controller::GameController* game = Controller::RunningGame())
        if (auto& show = game->Presenter().ShowToast) show(trait, target, "", 0);
}

// The popup gets the callback as its confirmation. If there is no running game or no
// CreateBasicPopup callback, ok is dropped without running, so an action that waits for the
// player's consent does not go ahead without it. Callers pass nullptr where the popup only
// informs.
void BasicPopup(const std::string& id, std::function<void()> ok) {
    if (Controller::GameController* game = Controller::RunningGame())
        if (auto& show = game->Presenter().CreateBasicPopup) show(id, std::move(ok));
}

// A handler given a target it cannot act on stops with this line.
bool Unexpected(const Client::Scenes::Model* target, const char* handler) {
    // The log carries the object's name so that a context row offering a function to the wrong
    // kind of object can be traced.
    LogAssist::Warning(std::string("World: ") + handler + " has no action for " +
                       (target != nullptr ? target->gameObject()->name() : std::string("no target")));
    // The constant true lets handlers write the failed cast and this call in one condition: the
    // warning is logged only when the cast failed, and the handler then returns. Code after such a
    // line relies on the cast pointer being set.
    return true;
}

// The manager is asked for first, so a scene running without sound stays silent instead of
// reaching for a missing instance.
void PlaySound(std::string_view name) {
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop(name, 1.0f);
}

// The first alliance whose territory covers the square of `size` tiles from `at`; 0 when none does.
int32_t FirstOwner(Skarvo::Model::World::Coordinate at, int32_t size) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return 0;
    // Where several alliances overlap on the square, the order in which the map returns them
    // decides; the others are ignored.
    const auto owners = game->World().Map().GetOwnerAllianceIDs(at, size);
    return owners.empty() ? 0 : owners.front();
}

// Unlike FirstOwner this looks through every owner. With owners 7 and 12 on the square, FirstOwner
// gives 7, while this is true for 7 and for 12. Alliance 0 stands for no alliance and is refused
// before the map is asked, so a player without one owns nothing.
bool OwnedBy(Skarvo::Model::World::Coordinate at, int32_t size, int32_t allianceID) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || allianceID == 0) return false;
    for (int32_t owner : game->World().Map().GetOwnerAllianceIDs(at, size))
        if (owner == allianceID) return true;
    return false;
}

} // namespace

// ---- the menus ----

void WorldScene::InstallContextMenus() {
    // Without the UI manager nothing at all is installed, the camera and presenter callbacks
    // further down included.
    if (!UIManager::Verify()) return;
    Motor::Transform* main = MainLayer() != nullptr ? MainLayer()->transform() : nullptr;
    // The callbacks below capture this reference instead of the bare pointer and resolve it on
    // each call, so one that fires after the scene has ended finds null and does nothing, or
    // answers with a neutral value.
    Motor::Ref<WorldScene> self(this);
    // The menus draw above the map's tags and timers and above the HUD, whose side buttons would cut
    // them, and under the popups.
    const UIBaseHUD* hud = HUD();
    const Motor::Canvas* hudCanvas =
        hud != nullptr ? hud->gameObject()->GetComponent<Motor::Canvas>() : nullptr;
    // The menus start one step above the HUD's canvas. With the HUD at 20, the layout without
    // buttons gets 21, the one with three buttons 24. When the HUD or its canvas is missing, 10 is
    // taken in its place, which gives 11 and up.
    const int32_t above = (hudCanvas != nullptr ? hudCanvas->sortingOrder() : 10) + 1;
    // There is one layout for each number of buttons, from none to MaxButtons inclusive, and the
    // slot's index is that number. ContextMenuLayout relies on this, so contextMenus needs
    // MaxButtons + 1 slots.
    for (int32_t count = 0; count <= UIWorldModelContextMenu::MaxButtons; ++count) {
        // A slot that is already filled is left alone, so calling this again loads only the
        // missing layouts and does not subscribe twice to the same menu's events.
        if (contextMenus[count].Get() != nullptr) continue;
        auto* menu = UIManager::Instance()->LoadUI<UIWorldModelContextMenu>(
            UIWorldModelContextMenu::AssetPath(count), main);
        // A layout that fails to load leaves its slot empty; a later call tries it again, and
        // until then OpenContextMenu opens nothing for that number of buttons.
        if (menu == nullptr) continue;
        if (Motor::Canvas* canvas = menu->UICanvas()) canvas->SetSortingOrder(above + count);
        Subscribe(menu->Closed, [self](void*, EventArgs<>&) {
            if (WorldScene* scene = self.Get()) scene->CloseContext();
        });
        // The menu asks for its areas through callbacks rather than being given fixed rectangles,
        // because the HUD and the march list can change while it is open. With the scene gone the
        // whole screen counts as free.
        menu->FreeArea = [self] {
            WorldScene* scene = self.Get();
            return scene != nullptr ? scene->MenuFreeArea()
                                    : Motor::Rect(0, 0, static_cast<float>(Motor::Screen::width()),
                                                  static_cast<float>(Motor::Screen::height()));
        };
        menu->ClearArea = [self] {
            WorldScene* scene = self.Get();
            return scene != nullptr ? scene->MenuClearArea()
                                    : Motor::Rect(0, 0, static_cast<float>(Motor::Screen::width()),
                                                  static_cast<float>(Motor::Screen::height()));
        };
        menu->SideAreas = [self] {
            WorldScene* scene = self.Get();
            return scene != nullptr ? Client::HudDrawnAreas(scene->HUD()) : std::vector<Motor::Rect>();
        };
        menu->MoveTargetBy = [self](Motor::Vector2 by) {
            if (WorldScene* scene = self.Get()) scene->MoveMenuTargetBy(by);
        };
        Subscribe(menu->OpenScoutMail, [self](void*, EventArgs<Coordinate>& e) {
            WorldScene* scene = self.Get();
            if (scene != nullptr && scene->OpenScoutReport) scene->OpenScoutReport(e.Value());
        });
        contextMenus[count] = menu;
    }
    // These callbacks are assigned, not added, so a repeated install replaces them. They are the
    // two ways a tap enters this code: one that met a 3D object is resolved in OnClickSceneObject,
    // and one on empty floor just closes the context.
    if (TouchCamera* camera = Camera.Get()) {
        camera->OnClick3DModel = [self](Motor::GameObject* touched) {
            if (WorldScene* scene = self.Get()) scene->OnClickSceneObject(touched);
        };
        camera->OnClickEmptyFloor = [self] {
            if (WorldScene* scene = self.Get()) scene->CloseContext();
        };
    }
    // The presenter belongs to the running game and not to the scene, so its callback looks the
    // scene up when the city's move completes.
    if (Controller::GameController* game = Controller::RunningGame())
        game->Presenter().MoveCityComplete = [self](Coordinate coordinate) {
            if (WorldScene* scene = self.Get()) scene->MoveCityComplete(coordinate);
        };
}

Motor::Rect WorldScene::MenuFreeArea() const {
    Motor::Rect free = HudFreeArea(HUD());
    // The open list of marches stands at the screen's left: a tile menu keeps right of its rows, whose
    // action buttons (a gathering's Return) it would cover.
    UIWorldHUD* hud = WorldHUD();
    // Only an open list narrows the area. When the list, its parent object or the parent's
    // visibility is missing, the HUD's free area is returned as it is.
    UIMarchQueueList* list = hud != nullptr ? hud->MarchQueueList() : nullptr;
    if (list == nullptr || list->ListParent() == nullptr || !list->ListParent()->activeInHierarchy())
        return free;
    // Only the left edge moves. It starts at the free area's own edge and is pushed right to the
    // furthest right end among the rows that count.
    float right = free.xMin();
    for (UIMarchQueue* row : list->Rows())
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(row->transform());
            rect != nullptr && row->gameObject()->activeInHierarchy()) {
            // A row counts when it overlaps the free area vertically and begins left of its
            // centre. With a free area from 0 to 1000 across and visible rows reaching 240 and
            // 260, the menu's area becomes 260 to 1000.
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*rect);
            if (r.yMax() > free.yMin() && r.yMin() < free.yMax() && r.xMin() < free.center().x)
                right = std::max(right, r.xMax());
        }
    // If the rows reach the right edge or beyond, the shrunk rectangle would have no width, so the
    // area is kept whole and the menu may then cover the list.
    if (right > free.xMin() && right < free.xMax())
        free = Motor::Rect::MinMaxRect(right, free.yMin(), free.xMax(), free.yMax());
    return free;
}

Motor::Rect WorldScene::MenuClearArea() const {
    // The HUD's side columns of buttons stay to be tapped while a menu is open: it keeps between them
    // where it fits.
    const Motor::Rect free = MenuFreeArea();
    // A button belongs to a side column by its place on the screen: it ends before 30 percent of
    // the width or begins after 70 percent. On a width of 1000, buttons spanning 20 to 120 and 880
    // to 980 narrow a full-width area to 120 to 880, while one spanning 250 to 400 belongs to
    // neither side and changes nothing.
    const float width = static_cast<float>(Motor::Screen::width());
    float left = free.xMin(), right = free.xMax();
    for (const Motor::Rect& button : Client::HudButtonAreas(HUD())) {
        // Buttons wholly above or below the free area cannot collide with a menu inside it, so
        // they do not narrow it. Touching edges do not count as an overlap.
        if (button.yMax() <= free.yMin() || button.yMin() >= free.yMax()) continue;
        if (button.xMax() < width * 0.3f) left = std::max(left, button.xMax());
        if (button.xMin() > width * 0.7f) right = std::min(right, button.xMin());
    }
    // When the two columns leave no width between them, the menu gets the free area back and may
    // overlap the buttons.
    return right > left ? Motor::Rect::MinMaxRect(left, free.yMin(), right, free.yMax()) : free;
}

// The object stays where it is on the map and the camera moves instead, so that the object appears
// shifted by the given number of pixels and the menu over it fits the screen.
void WorldScene::MoveMenuTargetBy(Motor::Vector2 by) {
    TouchCamera* camera = Camera.Get();
    UIWorldModelContextMenu* menu = openMenu.Get();
    Client::Scenes::Model* target = menu != nullptr ? menu->TargetModel.Get() : nullptr;
    const Motor::Camera* view = camera != nullptr ? camera->CachedCamera() : nullptr;
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    // A glide under way brings the object where it goes; the menu is pushed in until it rests.
    if (target == nullptr || view == nullptr || camera->Hold() || width <= 0 || height <= 0) return;
    const Motor::Vector3 at = target->transform()->position();
    const Motor::Vector3 drawn = view->WorldToScreenPoint(at);
    // Only an object in sight is brought: a menu over one off the free part stays pushed in.
    if (drawn.z <= 0 || !MenuFreeArea().Contains(Motor::Vector2(drawn.x, drawn.y))) return;
    // The wanted place is given to the camera as a fraction of the screen, not in pixels. On a
    // screen 1000 wide, an object drawn at 900 with a shift of -100 is to appear at 0.8. The zero
    // sizes refused above would make this a division by zero.
    const Motor::Vector3 anchor =
        camera->AnchorShowing(at, Motor::Vector2((drawn.x + by.x) / width, (drawn.y + by.y) / height));
    // Only x and z are handed over, so this moves the camera along the ground. The flag set next
    // has the refresh redo what depends on the view.
    camera->SetCameraPosition(anchor.x, anchor.z);
    needUpdate = true;
}

std::vector<Motor::Rect> WorldScene::HudButtonAreas() const {
    return Client::HudButtonAreas(HUD());
}

UIWorldModelContextMenu* WorldScene::ContextMenuLayout(int32_t buttons) const {
    // Null comes back both for a number outside the layouts' range and for a layout that did not
    // load, so callers have to test the result.
    if (buttons < 0 || buttons > UIWorldModelContextMenu::MaxButtons) return nullptr;
    return contextMenus[buttons].Get();
}

// ---- taps ----

Motor::Transform* WorldScene::ThroneMarkAt(Motor::Vector3 point) const {
    // The throne's marks exist only where the scene has a throne. The marks are tested in the
    // order they are shown, and the first one whose area holds the point takes the tap; marks
    // without a target object are passed over.
    if (!Throne) return nullptr;
    for (const auto& mark : Throne->ShownMarks())
        if (mark.target != nullptr && mark.area.Contains(point)) return mark.target;
    return nullptr;
}

// The tile under a screen point is where the camera's ray meets the plane of height 0. Objects
// standing on the map play no part in it, which is what lets DrawnAt tell the tile being looked at
// from a box that rises in front of it.
std::optional<WorldScene::Coordinate> WorldScene::GroundTileAt(Motor::Vector3 point) const {
    TouchCamera* camera = Camera.Get();
    const std::optional<Motor::Ray> ray = camera != nullptr ? camera->ScreenPointToRay(point) : std::nullopt;
    // A ray almost level with the ground would divide by a value near zero and land absurdly far
    // away. The negated comparison also refuses a direction that is not a number, which a plain
    // less-or-equal test would let through.
    if (!ray || !(std::abs(ray->direction.y) > 1e-6f)) return std::nullopt;
    // The distance to the plane follows from the height and the slope. An origin at height 10 with
    // a downward direction of -0.5 gives 20 steps along the ray.
    const float along = -ray->origin.y / ray->direction.y;
    // A negative distance means the plane lies behind the origin, as when the ray points up from
    // above the ground; such a point has no tile.
    if (!(along >= 0.0f)) return std::nullopt;
    const Motor::Vector3 at = ray->origin + ray->direction * along;
    return Coordinate(TileModel::ConvertTileIndexX(at.x - 0.5f), TileModel::ConvertTileIndexY(at.z - 0.5f));
}

Motor::GameObject* WorldScene::DrawnAt(Motor::Vector3 point) const {
    TouchCamera* camera = Camera.Get();
    WorldModel* model = worldModel.Get();
    if (camera == nullptr) return nullptr;
    const std::optional<Coordinate> ground = GroundTileAt(point);
    // A point without a ground tile, or a scene without a world model, leaves this null. Then only
    // march figures can be hit, and without any the result is null.
    TileModel* under = ground && model != nullptr ? model->ShownOver(*ground) : nullptr;
    // Of what the ray meets, only what is drawn there counts: the object standing on that ground tile and a
    // march's figures (they stand over the ground they cross); the nearer one takes the tap.
    if (const auto hits = camera->PickAll3DModel(point)) {
        const Motor::RaycastHit* nearest = nullptr;
        // The hits are searched for the smallest distance among those that count, so their order
        // does not matter. If the ray meets a dungeon's box at 12 and a goblin at 15 while the
        // ground point is the goblin's tile, the dungeon is dropped and the goblin is taken
        // although it is further away.
        for (const Motor::RaycastHit& hit : *hits) {
            Motor::GameObject* touched = hit.gameObject();
            if (touched == nullptr) continue;
            // March figures qualify wherever the ray meets them. A tile's part qualifies only when
            // its TileModel is the very one shown over the ground tile; comparing coordinates is
            // not needed.
            const bool drawn = touched->GetComponentInParent<MarchMarkersModel>() != nullptr ||
                               (under != nullptr && touched->GetComponentInParent<TileModel>() == under);
            if (drawn && (nearest == nullptr || hit.distance < nearest->distance)) nearest = &hit;
        }
        if (nearest != nullptr) return nearest->gameObject();
    }
    // A tap on an object's picture may miss its box altogether. The object shown over that ground
    // tile still gets the tap.
    return under != nullptr ? under->gameObject() : nullptr;
}

// A tap passes a fixed order of tests: the menu's own button press, a running placement, the
// closing of an open menu, a throne mark, the drawn object, and last the bare ground. Each earlier
// one that applies keeps the tap from the later ones, except that closing a menu still lets the
// tap select another object.
void WorldScene::OnClickSceneObject(Motor::GameObject* touched) {
    // The lift of a finger that pressed a menu button reaches the map too when the button's action has
    // already hidden the menu (nothing of the UI is under the finger any more): it is no tap on the map.
    for (const auto& menu : contextMenus)
        if (menu.Get() != nullptr && menu->PressedFrame() == Motor::Time::frameCount()) return;
    bool closedMenu = false;
    TouchCamera* camera = Camera.Get();
    // During a placement a tap only moves the preview, and the placement menu stays.
    if (buildingEditor->IsEditing()) {
        // The editor gets the tap and everything below is skipped, so no menu is closed and no
        // object is selected while something is being placed.
        buildingEditor->OnClick();
        return;
    }
    if (UIWorldModelContextMenu* menu = openMenu.Get();
        menu != nullptr && menu->gameObject()->activeInHierarchy()) {
        menu->Hide(false);
        // This is remembered for the end of the method: with a menu open, a tap on another object
        // opens that object's menu at once, while a tap on bare ground only closes the menu and
        // does not select the tile.
        closedMenu = true;
    }
    const Motor::Vector3 point = TouchAssist::GetPoint(0);
    const std::optional<Coordinate> ground = GroundTileAt(point);
    // A throne mark (the king's crown, a title's badge, the flag) floats above the object it stands for,
    // over ground that is not the object's: a tap on it is a tap on that object. Else the tap reaches what
    // is drawn under the finger, not the first tap box its ray meets: the map's pictures lie on the ground
    // while their boxes stand above it, so the box of an object nearer the camera (the dungeon's) reaches
    // over the pictures of the tiles behind it (the goblin's).
    Motor::GameObject* reached = touched;
    // The mark is looked for before anything else and even when the ray met no object, because
    // marks float in the air. Only without a mark does DrawnAt replace the object the camera
    // reported; if no ground tile is known, the reported object stands.
    if (Motor::Transform* marked = ThroneMarkAt(point))
        reached = marked->gameObject();
    else if (touched != nullptr && ground)
        reached = DrawnAt(point);
    if (reached != nullptr) {
        // The touched object is usually a part of a larger one, so the owner is looked for among
        // its parents. Tiles are tested before march figures.
        if (auto* tile = reached->GetComponentInParent<TileModel>()) {
            OnClickTileModel(tile);
            return;
        }
        if (auto* figures = reached->GetComponentInParent<MarchMarkersModel>()) {
            // Figures whose appearance is not set still use up the tap, so the ground beneath them
            // is not selected by mistake.
            if (figures->MarchAppearance) OnClickMarchAppearanceModel(figures, figures->MarchAppearance);
            return;
        }
    }
    // From here on the tap is for vacant ground. A null object ends it here, as does a menu that
    // was just closed.
    if (closedMenu || touched == nullptr || camera == nullptr || !ground) return;
    const int32_t x = ground->X, y = ground->Y;
    WorldModel* model = worldModel.Get();
    // The ray can meet the ground plane outside the map; such a tile cannot be selected.
    if (model == nullptr || !model->ContainsLocation(x, y)) return;
    // The selection frame is one shared object. It is activated, moved under the world model and
    // placed over the single tapped tile, and it then serves as the menu's target, since vacant
    // ground has no model of its own.
    SelectedTileModel* frame = SelectedTileModel::Instance();
    frame->gameObject()->SetActive(true);
    frame->transform()->SetParent(model->transform(), true);
    frame->SetPosition(Coordinate(x, y), 1);
    frame->SetColor(Motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
    Skarvo::Model::User* user = CurrentUser();
    // Alliance ID 0 means the player has none. The two rows differ in what they offer on vacant
    // ground, so membership is read at each tap.
    const bool inAlliance = user != nullptr && user->Alliance().AllianceID() != 0;
    OpenContextMenu(inAlliance ? WorldContextID::EmptyTileInAlliance : WorldContextID::EmptyTile, frame,
                    false);
}

// The kind of object decides the context row, and the object's state refines it. This is also the
// entry for OnForceClick, so it repeats the placement test and the closing of an open menu instead
// of counting on the tap code to have done so.
void WorldScene::OnClickTileModel(TileModel* model) {
    if (model == nullptr || buildingEditor->IsEditing()) return;
    if (UIWorldWarMarker* marker = warMarker.Get()) marker->ShowBattleStatusBoard();
    if (UIWorldModelContextMenu* menu = openMenu.Get(); menu != nullptr && menu->IsShow) menu->Hide(false);
    Skarvo::Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const int32_t ownAlliance = user->Alliance().AllianceID();
    int32_t id = 0;
    const auto& tile = model->Tile();
    if (dynamic_cast<NormalMonsterModel*>(model) != nullptr) {
        // Monsters have a popup of their own in place of a context menu. The ID stays 0, so no
        // menu opens below, but the select sound still plays.
        if (OpenMonsterPopup) OpenMonsterPopup(model);
    } else if (dynamic_cast<NormalResourceModel*>(model) != nullptr) {
        // A missing tile or plantation counts as nobody stationed. An ID below 1 gives the empty
        // site, the player's own ID the own gathering, and any other ID someone else's site.
        const int32_t stationed = tile && tile->Plantation() ? tile->Plantation()->StationedUserID() : 0;
        id = stationed < 1
                 ? WorldContextID::EmptySite
                 : (stationed == user->ID() ? WorldContextID::OwnGathering : WorldContextID::OthersSite);
    } else if (auto* castle = dynamic_cast<UserCastleModel*>(model)) {
        id = castle->GetContextID();
    } else if (dynamic_cast<DungeonModel*>(model) != nullptr) {
        // The dungeon is idle unless one of the player's marches is headed for its location. The
        // same comparison finds the expedition later in OnClickDungeonExpedition.
        id = WorldContextID::DungeonIdle;
        for (const auto& [marchID, march] : user->World().Marches())
            if (march && march->Destination() == model->Location()) id = WorldContextID::DungeonExploring;
    } else if (auto* gate = dynamic_cast<HellGateModel*>(model)) {
        auto detail = gate->Detail();
        // The gate counts as resetting only while the reset's end lies in the future. At the exact
        // end, or without details, it counts as open.
        id = detail && user->Now() < detail->ResetEndTime() ? WorldContextID::HellGateResetting
                                                            : WorldContextID::HellGateOpen;
    } else if (dynamic_cast<EliteResourceModel*>(model) != nullptr) {
        id = WorldContextID::EliteSite;
        if (tile && tile->ElitePlantation()) {
            // The first gathering that settles the question ends the search. For a player of
            // alliance 5, entries from an ally in 5 and then from the player give the own
            // gathering; an entry from alliance 9 met first gives the other alliance's site.
            // Allies' entries decide nothing, so a site held only by them keeps the plain elite
            // row. Entries without an appearance or an alliance are skipped.
            for (const auto& [key, gathering] : tile->ElitePlantation()->Gatherings()) {
                auto appearance = gathering ? gathering->MarchAppearance : nullptr;
                if (!appearance || appearance->AllianceID == 0) continue;
                if (appearance->AllianceID != ownAlliance) {
                    id = WorldContextID::OtherAllianceEliteSite;
                    break;
                }
                if (appearance->UserID() == user->ID()) {
                    id = WorldContextID::OwnGathering;
                    break;
                }
            }
        }
    } else if (auto* building = dynamic_cast<AllianceBuildingModel*>(model)) {
        id = building->ContextMenuID(ownAlliance);
    } else if (auto* throne = dynamic_cast<ThroneModel*>(model)) {
        id = throne->GetContextID();
    } else if (auto* post = dynamic_cast<ThronePostModel*>(model)) {
        id = post->GetContextID(ownAlliance);
    }
    // ID 0 means that no menu belongs to the object, or that a popup has already been opened. The
    // sound follows in either case.
    if (id != 0) OpenContextMenu(id, model, false);
    auto family = tile ? tile->Family() : nullptr;
    // A family without a select sound of its own (none or an empty name) plays the common one.
    PlaySound(family && family->SelectSound() && !family->SelectSound()->empty()
                  ? std::string_view(*family->SelectSound())
                  : "Scene_SelectWorldObject");
}

// Marches have their own context rows and a moving target, so the menu is opened with the march's
// appearance, from which the march handlers later take its ID.
void WorldScene::OnClickMarchAppearanceModel(
    Client::Scenes::Model* figureGroup, const std::shared_ptr<Skarvo::Model::World::MarchAppearance>& march) {
    Skarvo::Model::User* user = CurrentUser();
    if (figureGroup == nullptr || !march || user == nullptr) return;
    if (UIWorldModelContextMenu* menu = openMenu.Get(); menu != nullptr && menu->IsShow) menu->Hide(false);
    // This row stands for somebody else's march. It is replaced only when the march's user is the
    // player, so the trait and status of foreign marches do not matter here.
    int32_t id = MarchContextID::OrthersMarchContextID;
    if (march->UserID() == user->ID()) {
        id = MarchContextID::GoTargetContextID;
        Controller::GameController* game = Controller::RunningGame();
        if (march->Trait == MarchTrait::AttackMonster && game != nullptr &&
            game->World().AutoHuntMarchs().ContainsKey(march->ID))
            id = MarchContextID::HuntContextID;
        if (march->Trait == MarchTrait::ScoutUser) id = MarchContextID::ScoutContextID;
        // The row for a withdrawing march directly follows the row for the same march on its way
        // out. This holds for all three base rows above, so their IDs must keep that spacing, and
        // the increment must come after the base row has been chosen.
        if (march->Status == MarchStatus::Withdrawing) ++id;
    }
    OpenContextMenu(id, figureGroup, true, march);
    PlaySound("Scene_March");
}

// This handler serves every function for which OpenContextMenu's switch has no case. It also lets
// the camera stop following the menu's target.
void WorldScene::ComingSoon(Client::Scenes::Model*) {
    Toast(ToastTrait::ComingSoon);
    if (UIWorldModelContextMenu* menu = openMenu.Get()) menu->UseAutoHide = true;
    if (TouchCamera* camera = Camera.Get()) camera->TraceModel(nullptr, 0.0f, false);
}

void WorldScene::OpenContextMenu(int32_t contextID, Client::Scenes::Model* target, bool isMarch,
                                 std::shared_ptr<Skarvo::Model::World::MarchAppearance> march) {
    auto row = Skarvo::Model::ContextList::Get(contextID);
    if (!row || target == nullptr) {
        LogAssist::Warning("World: no context row " + std::to_string(contextID));
        return;
    }
    // The last tile looked at is remembered here. A march or any other target that is not a
    // TileModel leaves the earlier value in place.
    if (auto* tile = dynamic_cast<TileModel*>(target)) lookedAt = tile->Location();
    Skarvo::Model::User* user = CurrentUser();
    // One march on its way out is enough to set this, whichever target it has; marches that stay,
    // fight or withdraw do not. It is worked out once here because the loop below may need it.
    bool anyMarching = false;
    if (user != nullptr)
        for (const auto& [id, each] : user->World().Marches())
            if (each && each->Status() == MarchStatus::Marching) anyMarching = true;
    Motor::Ref<WorldScene> self(this);
    using Handler = void (WorldScene::*)(Client::Scenes::Model*);
    UIWorldModelContextMenu::ActionMap actions;
    for (FunctionType function : row->Functions()) {
        // None and Max are entries of the enumeration that stand for no button, so they take no
        // place in the menu.
        if (function == FunctionType::None || function == FunctionType::Max) continue;
        if (function == FunctionType::DuringExpedition && anyMarching &&
            dynamic_cast<TileModel*>(target) != nullptr)
            continue;
        // Each function starts with this handler, and the switch replaces it where an action
        // exists. A new function in the data therefore shows a button with a toast until it gets a
        // case here.
        Handler handler = &WorldScene::ComingSoon;
        switch (function) {
        case FunctionType::Attack:
            handler = &WorldScene::OnClickAttack;
            break;
        case FunctionType::Rally:
            handler = &WorldScene::OnClickRally;
            break;
        case FunctionType::Reinforce:
            handler = &WorldScene::OnClickReinforce;
            break;
        case FunctionType::Scout:
            handler = &WorldScene::OnClickScout;
            break;
        case FunctionType::Gather:
            handler = &WorldScene::OnClickGather;
            break;
        case FunctionType::TeleportCity:
            handler = &WorldScene::OnClickTeleportCity;
            break;
        case FunctionType::TerritoryTeleport:
            handler = &WorldScene::OnClickTeleportTerritroy;
            break;
        case FunctionType::TeleportCityConfirm:
            handler = &WorldScene::OnClickTeleportCityConfirm;
            break;
        case FunctionType::TerritoryTeleportConfirm:
            handler = &WorldScene::OnClickTeleportTerritoryConfirm;
            break;
        case FunctionType::Withdraw:
            handler = &WorldScene::OnClickWithdraw;
            break;
        case FunctionType::MarchAcc:
            handler = &WorldScene::OnClickMarchAcc;
            break;
        case FunctionType::MarchReturn:
            handler = &WorldScene::OnClickMarchReturn;
            break;
        case FunctionType::AutoHuntingCancel:
            handler = &WorldScene::OnClickAutoHuntCancel;
            break;
        case FunctionType::TroopInfo:
            handler = &WorldScene::OnClickTroopInformation;
            break;
        case FunctionType::EnterToCity:
            handler = &WorldScene::OnClickEnterToCity;
            break;
        case FunctionType::LordInfo:
            handler = &WorldScene::OnClickLordInfo;
            break;
        case FunctionType::DungeonInfo:
            handler = &WorldScene::OnClickDungeonInfo;
            break;
        case FunctionType::ExploreDungeon:
            handler = &WorldScene::OnClickExploreDungeon;
            break;
        case FunctionType::DuringExpedition:
            handler = &WorldScene::OnClickDungeonExpedition;
            break;
        case FunctionType::HellgateInfo:
            handler = &WorldScene::OnClickHellGateInfo;
            break;
        case FunctionType::BuildingInfo:
            handler = &WorldScene::OnClickWorldBuildingInformation;
            break;
        case FunctionType::Construct:
            handler = &WorldScene::ConstructAllianceBuilding;
            break;
        case FunctionType::Cancel:
        case FunctionType::Tip:
            handler = &WorldScene::CancelConstructAllianceBuilding;
            break;
        case FunctionType::AllianceCity:
            handler = &WorldScene::OnClickAlliaceCapital;
            break;
        case FunctionType::PlayerInfo:
            handler = &WorldScene::OnClickPlayerInformation;
            break;
        case FunctionType::CityBuff:
            handler = &WorldScene::OnClickCityBuffInformation;
            break;
        case FunctionType::DefenseAlly:
            handler = &WorldScene::OnClickDefenseAlly;
            break;
        case FunctionType::ThroneTip:
            handler = &WorldScene::OnThroneTip;
            break;
        case FunctionType::PastKings:
            handler = &WorldScene::OnPastKings;
            break;
        case FunctionType::Title:
            handler = &WorldScene::OnTitle;
            break;
        case FunctionType::Offer:
            handler = &WorldScene::OnOffer;
            break;
        case FunctionType::AppointInfo:
            handler = &WorldScene::OnAppointInfo;
            break;
        default:
            break;
        }
        // The button holds the scene reference and a member pointer, and the target is handed in
        // when it is pressed. The actions keep the row's order, which is the order the menu
        // receives.
        actions.emplace_back(function, [self, handler](Client::Scenes::Model* model) {
            if (WorldScene* scene = self.Get()) (scene->*handler)(model);
        });
    }
    if (actions.size() > static_cast<std::size_t>(UIWorldModelContextMenu::MaxButtons)) {
        // There is no layout for more buttons than MaxButtons. The list is cut rather than
        // refused, so the functions listed first in the row are the ones that stay usable.
        LogAssist::Warning("World: context row " + std::to_string(contextID) + " has " +
                           std::to_string(actions.size()) + " functions; the first five are shown");
        actions.resize(UIWorldModelContextMenu::MaxButtons);
    }
    // The number counts the actions left after filtering, not the row's entries: a row of four
    // functions with one dropped uses the layout for three.
    UIWorldModelContextMenu* menu = ContextMenuLayout(static_cast<int32_t>(actions.size()));
    if (menu == nullptr) return;
    // Both are set only once a layout is known to exist, so a failed opening leaves the previous
    // values. The march handlers read the target and the march from openMenu.
    openMenu = menu;
    openedContextID = contextID;
    menu->SetContextMenu(target, actions, isMarch ? std::move(march) : nullptr);
    // The tags under the menu give way to it in the next refresh.
    needUpdate = true;
    // A march moves, so the camera keeps tracing it while its menu is open; a standing target is
    // picked once.
    if (TouchCamera* camera = Camera.Get()) {
        if (isMarch)
            camera->TraceModel(target, 0.0f, false);
        else
            camera->PickModel(target, 1.5f, false, 0.1f);
    }
}

// This runs when a menu reports that it closed and when empty floor is tapped. It ends a placement
// in progress and releases the camera from the object it was tracing, so nothing of the old
// selection goes on after the menu.
void WorldScene::CloseContext() {
    if (UIWorldWarMarker* marker = warMarker.Get()) marker->ShowBattleStatusBoard();
    buildingEditor->Exit();
    if (TouchCamera* camera = Camera.Get()) camera->TraceModel(nullptr, 0.0f, false);
    needUpdate = true;
}

// ---- march actions ----

bool WorldScene::CheckCanMarchToDestination(const Skarvo::Model::World::Tile& tile,
                                            const std::function<void()>& continuation) {
    using Skarvo::Model::TileTrait;
    // The result is a contract with the caller. True means that it goes on by itself, normally by
    // running the very continuation it passed in. False means that it must stop, because a popup
    // has taken over and will run the continuation if the player agrees.
    Skarvo::Model::User* user = CurrentUser();
    if (user == nullptr || user->Alliance().AllianceID() == 0) return true;
    // The holder is the alliance the march would turn against. For a city it is the settler's
    // alliance, for a marker the territory's, and for an elite site the first alliance whose
    // territory covers its square. Other kinds of tile have no holder to respect and pass at once.
    int32_t holder = 0;
    switch (tile.Trait()) {
    case TileTrait::UserCity:
        holder = tile.Settler() ? tile.Settler()->AllianceID() : 0;
        break;
    case TileTrait::TerritoryMarker:
        holder = tile.Territory() ? tile.Territory()->AllianceID() : 0;
        break;
    case TileTrait::EliteResource:
        holder = FirstOwner(tile.Coordinate(), tile.Size());
        break;
    default:
        return true;
    }
    if (holder == 0) return true;
    auto alliance = CurrentAlliance();
    // Without the alliance's data no relationship can be looked up, and the march is let through
    // rather than held back.
    if (!alliance) return true;
    // A union partner cannot be marched against at all, so this popup has nothing to confirm. The
    // friendly case below only warns, and hands the continuation to the popup.
    if (alliance->Diplomacy().IsUnion(holder)) {
        BasicPopup("AlertUnionAttack", nullptr);
        return false;
    }
    if (alliance->Diplomacy().GetRelationship(holder) == Skarvo::Model::AllianceDiplomacyTrait::Friendly) {
        BasicPopup("AlertFriendlyAttack", continuation);
        return false;
    }
    return true;
}

// An attack passes up to three checks before the troop composer opens: the target's shield, the
// diplomacy with its alliance, and the player's own shield. Nothing is sent from here.
void WorldScene::OnClickAttack(Client::Scenes::Model* target) {
    auto* tile = dynamic_cast<TileModel*>(target);
    Skarvo::Model::User* user = CurrentUser();
    if ((tile == nullptr || !tile->Tile()) && Unexpected(target, "OnClickAttack")) return;
    if (user == nullptr) return;
    if (auto* castle = dynamic_cast<UserCastleModel*>(tile)) {
        // Only castles carry a shield that is tested here. An owner whose appearance is not known
        // counts as unshielded, and a shield ending exactly now no longer protects.
        auto owner = castle->GetUserAppearance();
        if (owner && user->Now() < owner->ShieldEndTime) {
            Toast(ToastTrait::NoActionWithShield);
            return;
        }
    }
    // The continuation may run much later, when the player answers a popup. By then the tile may
    // have scrolled out or the scene ended, so both are held by reference and tested again.
    Motor::Ref<TileModel> held(tile);
    Motor::Ref<WorldScene> self(this);
    auto open = [self, held] {
        WorldScene* scene = self.Get();
        if (scene != nullptr && held.Get() != nullptr) scene->OnClickAttackUser(held.Get());
    };
    if (!CheckCanMarchToDestination(*tile->Tile(), open)) return;
    // While the player's own shield still runs, the player is asked first, and the composer opens
    // only on consent. Without a shield it opens straight away.
    if (user->Now() < user->Buff().GetShieldTime())
        BasicPopup("CancelShield", open);
    else
        open();
}

void WorldScene::OnClickAttackUser(TileModel* target) {
    Controller::GameController* game = Controller::RunningGame();
    // The conditions are tested here and not before the popups, since this is the moment the
    // composer really opens and a march slot may have been used up meanwhile.
    if (worldModel.Get() == nullptr || target == nullptr || game == nullptr ||
        !game->World().AvailalbleMarching())
        return;
    OpenMarchComposer(target->Name(), target->Location(), MarchTrait::AttackUser, target->ID());
}

void WorldScene::OnClickRally(Client::Scenes::Model* target) {
    auto* tile = dynamic_cast<TileModel*>(target);
    Skarvo::Model::User* user = CurrentUser();
    if (tile == nullptr && Unexpected(target, "OnClickRally")) return;
    if (user == nullptr) return;
    // The order of the checks decides which reason the player sees: one without an alliance is
    // told about that first, even if the obelisk is not unlocked either.
    if (user->Alliance().AllianceID() == 0) {
        Toast(ToastTrait::NoUseRally);
        return;
    }
    if (!user->City().Unlocked(Skarvo::Model::BuildingTrait::HolyObelisk)) {
        Toast(ToastTrait::RallyLocked);
        return;
    }
    // The composer leads the rally: it checks the free troops, the target's shield and the own one, and its
    // confirmation declares the rally with the waiting time chosen.
    if (auto* gate = dynamic_cast<HellGateModel*>(tile)) {
        // The gate belongs to no alliance that could be a partner or a friend, so it goes to its
        // own rally composer without the diplomacy check used for other targets.
        if (Marches::UIMarchTroopOrganizer* composer = MarchComposer())
            composer->OpenAttackHellGateRally(gate);
        return;
    }
    // A target that does not allow a rally ends here without a message.
    if (!tile->PossibleRally() || !tile->Tile()) return;
    Motor::Ref<TileModel> held(tile);
    Motor::Ref<WorldScene> self(this);
    auto open = [self, held] {
        WorldScene* scene = self.Get();
        TileModel* at = held.Get();
        if (scene == nullptr || at == nullptr) return;
        if (Marches::UIMarchTroopOrganizer* composer = scene->MarchComposer())
            composer->OpenAttackUserRally(at);
    };
    if (CheckCanMarchToDestination(*tile->Tile(), open)) open();
}

void WorldScene::OnClickReinforce(Client::Scenes::Model* target) {
    // Alliance buildings and throne posts have no castle whose level could refuse troops, so their
    // reinforcement screen opens without a question to the controller.
    if (dynamic_cast<AllianceBuildingModel*>(target) != nullptr ||
        dynamic_cast<ThronePostModel*>(target) != nullptr) {
        if (OpenReinforcements) OpenReinforcements(target);
        return;
    }
    auto* tile = dynamic_cast<TileModel*>(target);
    Controller::GameController* game = Controller::RunningGame();
    if (tile == nullptr && Unexpected(target, "OnClickReinforce")) return;
    if (game == nullptr) return;
    Motor::Ref<TileModel> held(tile);
    Motor::Ref<WorldScene> self(this);
    // The castle's level is not known from the tile, so the player's information is asked for
    // first. The reply may come after the tile or the scene is gone, hence the references tested
    // in it.
    game->World().GetUserPlayerInfo(
        tile->Location(), [self, held](std::shared_ptr<Skarvo::Model::PlayerInfo> info) {
            WorldScene* scene = self.Get();
            if (scene == nullptr || held.Get() == nullptr) return;
            if (!info) {
                LogAssist::Warning("World: no player information for a reinforcement");
                return;
            }
            // Level 4 is the lowest castle that can take reinforcements; at level 3 the toast
            // tells that the target's embassy is still locked.
            if (info->CastleLevel() > 3) {
                if (scene->OpenReinforcements) scene->OpenReinforcements(held.Get());
            } else {
                Toast(ToastTrait::TargetEmbassyLocked);
            }
        });
}

// Scouting runs in stages: the diplomacy check, the target's shield and fog, the scout popup, and
// only on its confirmation BeginScout. Each stage is a callback given to the next, because a popup
// or a reply may lie between them.
void WorldScene::OnClickScout(Client::Scenes::Model* target) {
    auto* tile = dynamic_cast<TileModel*>(target);
    Skarvo::Model::User* user = CurrentUser();
    if ((tile == nullptr || !tile->Tile()) && Unexpected(target, "OnClickScout")) return;
    if (user == nullptr) return;
    Motor::Ref<TileModel> held(tile);
    Motor::Ref<WorldScene> self(this);
    auto scout = [self, held] {
        WorldScene* scene = self.Get();
        TileModel* at = held.Get();
        Skarvo::Model::User* current = scene != nullptr ? scene->CurrentUser() : nullptr;
        if (at == nullptr || current == nullptr) return;
        // From here on the coordinate is carried by value. The confirmation therefore still works
        // when the tile's model has been removed while the popup was open.
        const Coordinate location = at->Location();
        auto confirm = [self, location] {
            if (WorldScene* s = self.Get()) s->BeginScout(location);
        };
        // The owner's look may come in a reply, after the scene has ended: it holds the scene weakly.
        auto open = [self, location, confirm](std::shared_ptr<Skarvo::Model::UserAppearance> owner,
                                              int32_t alliance) {
            WorldScene* scene = self.Get();
            if (scene == nullptr) return;
            if (scene->OpenScoutPopup)
                scene->OpenScoutPopup(std::move(owner), alliance, location, confirm);
            else
                LogAssist::Info("World: the scout popup is not part of this client yet");
        };
        if (auto* castle = dynamic_cast<UserCastleModel*>(at)) {
            auto owner = castle->GetUserAppearance();
            // The shield is tested before the fog, so a castle with both gets the shield's
            // message.
            if (owner && current->Now() < owner->ShieldEndTime) {
                Toast(ToastTrait::NoActionWithShield);
            } else if (owner && current->Now() < owner->FogEndTime) {
                Toast(ToastTrait::NoScoutWithWarFog);
            } else {
                open(owner, 0);
            }
        } else if (auto* building = dynamic_cast<AllianceBuildingModel*>(at)) {
            // An alliance building has no single owner, so the popup gets the alliance's ID in
            // place of an appearance. For the other targets it is the other way round, with 0 as
            // the alliance.
            open(nullptr, building->AllianceID());
        } else if (dynamic_cast<ResourceTileModel*>(at) != nullptr ||
                   dynamic_cast<ThronePostModel*>(at) != nullptr) {
            // For these targets the appearance has to be asked for, and the popup opens with the
            // reply. A target of any other kind falls through all branches and nothing opens.
            if (Controller::GameController* game = Controller::RunningGame())
                game->World().GetUserAppearance(location,
                                                [open](std::shared_ptr<Skarvo::Model::UserAppearance> owner) {
                                                    open(std::move(owner), 0);
                                                });
        }
    };
    if (CheckCanMarchToDestination(*tile->Tile(), scout)) scout();
}

void WorldScene::BeginScout(Coordinate location) {
    Skarvo::Model::User* user = CurrentUser();
    if (user == nullptr) return;
    // A scout march needs no troops chosen, so its parameter holds just the trait and no composer
    // is involved. The game is looked up when this runs, not when the popup is created.
    auto send = [location] {
        Controller::GameController* game = Controller::RunningGame();
        if (game == nullptr) return;
        auto parameter = std::make_shared<Skarvo::Model::World::MarchParameter>(MarchTrait::ScoutUser);
        game->World().BeginMarch(location, parameter, nullptr);
    };
    if (user->Now() < user->Buff().GetShieldTime())
        BasicPopup("CancelShield", send);
    else
        send();
}

// A refusal shows a toast for mana and iron only; any other locked resource gives false without a
// message. Callers just stop.
bool WorldScene::Gatherable(Skarvo::Model::PlantationTrait trait) {
    Skarvo::Model::User* user = CurrentUser();
    if (user == nullptr) return false;
    if (user->Inventory().CanGather(trait)) return true;
    if (trait == Skarvo::Model::PlantationTrait::Mana) Toast(ToastTrait::LockedMana);
    if (trait == Skarvo::Model::PlantationTrait::Iron) Toast(ToastTrait::LockedIron);
    return false;
}

void WorldScene::OnClickGather(Client::Scenes::Model* target) {
    Controller::GameController* game = Controller::RunningGame();
    Skarvo::Model::User* user = CurrentUser();
    if (game == nullptr || user == nullptr || !game->World().AvailalbleMarching()) return;
    auto* site = dynamic_cast<ResourceTileModel*>(target);
    // The tile is needed further down for the occupying alliance of an elite site, so a model
    // without one is refused here together with a wrong kind of target.
    if ((site == nullptr || !site->Tile()) && Unexpected(target, "OnClickGather")) return;
    const auto trait = static_cast<Skarvo::Model::PlantationTrait>(site->PlantationTrait());
    int32_t amount = 0, weight = 0;
    if (auto* elite = dynamic_cast<EliteResourceModel*>(site)) {
        if (!Gatherable(trait)) return;
        const int32_t own = user->Alliance().AllianceID();
        // An elite site can be worked only by an alliance whose territory covers part of its
        // square. Any of the overlapping owners is enough here, not just the first.
        if (!OwnedBy(site->Location(), site->Size(), own)) {
            Toast(ToastTrait::ElitePlantationInactive);
            return;
        }
        if (elite->IsIdle()) {
            Toast(ToastTrait::ElitePlantationRecovering);
            return;
        }
        auto alliance = CurrentAlliance();
        // An occupier of 0 means the site is free. A partner in the union may not be driven off,
        // so such a site is refused before its capacity is looked at.
        const int32_t occupier = site->Tile()->OccupiedAllianceID();
        if (alliance && occupier != 0 && alliance->Diplomacy().IsUnion(occupier)) {
            Toast(ToastTrait::NoAttackUnion);
            return;
        }
        if (elite->IsFulled()) {
            Toast(ToastTrait::ElitePlantationFull);
            return;
        }
        // An elite site's amount depends on the time and is worked out for this moment; a normal
        // site reports what remains.
        amount = elite->GetCurrentAmount(user->Now());
        weight = elite->ResourceLoad();
    } else if (auto* normal = dynamic_cast<NormalResourceModel*>(site)) {
        if (!Gatherable(trait)) return;
        amount = normal->RemainingAmount();
        weight = normal->ResourceLoad();
    } else {
        return;
    }
    // A player sends one march to a site. A second one is refused while any of the player's
    // marches, in whatever status, still has this location as its destination.
    for (const auto& [id, march] : user->World().Marches())
        if (march && march->Destination() == site->Location()) {
            Toast(ToastTrait::NoAddMarching);
            return;
        }
    Marches::UIMarchTroopOrganizer* composer = MarchComposer();
    if (composer == nullptr) return;
    composer->OpenGatheringMarchOrganizer(site->Name(), site->Location(), amount, site->ID(), weight);
    // The site may have changed while the troops were chosen: an elite site idle or full meanwhile takes
    // none.
    Motor::Ref<WorldScene> self(this);
    Motor::Ref<ResourceTileModel> held(site);
    // The event must be set after the composer has been opened for this site, and it takes the
    // sending over: the march goes out with the destination and the parameter the composer hands
    // back. A normal site, or one whose model is gone, skips the elite checks, since the cast then
    // yields null.
    composer->SetConfirmEvent([self, held](void*, const Marches::UITroopMarchSetOutEventArgs& args) {
        WorldScene* scene = self.Get();
        if (scene == nullptr) return;
        if (auto* elite = dynamic_cast<EliteResourceModel*>(held.Get())) {
            if (elite->IsIdle()) {
                Toast(ToastTrait::ElitePlantationRecovering);
                return;
            }
            if (elite->IsFulled()) {
                Toast(ToastTrait::ElitePlantationFull);
                return;
            }
        }
        Controller::GameController* game = Controller::RunningGame();
        if (scene->worldModel.Get() == nullptr || game == nullptr) return;
        game->World().BeginMarch(args.Destination, args.Parameter, nullptr);
    });
}

// ---- running marches ----

std::shared_ptr<Skarvo::Model::World::March> WorldScene::OwnMarchOfMenu(Client::Scenes::Model* target) const {
    UIWorldModelContextMenu* menu = openMenu.Get();
    Skarvo::Model::User* user = CurrentUser();
    // The menu must belong to the object the handler was called for, so that a press cannot act on
    // a march whose menu has since been replaced.
    if (menu == nullptr || user == nullptr || !menu->March() || menu->TargetModel.Get() != target)
        return nullptr;
    // The menu holds only the march's appearance. The march itself is looked up by ID among the
    // player's own, so callers get null and stop when it has ended meanwhile.
    return user->World().GetMarch(menu->March()->ID);
}

void WorldScene::OnClickWithdraw(Client::Scenes::Model* target) {
    auto* tile = dynamic_cast<TileModel*>(target);
    Skarvo::Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (tile == nullptr && Unexpected(target, "OnClickWithdraw")) return;
    if (user == nullptr || game == nullptr) return;
    for (const auto& [id, march] : user->World().Marches())
        if (march && march->Destination() == tile->Location()) {
            // The controller leaves only a staying march; the first march there decides.
            game->World().Leave(id, nullptr);
            return;
        }
}

void WorldScene::OnClickMarchAcc(Client::Scenes::Model* target) {
    auto march = OwnMarchOfMenu(target);
    if (!march) return;
    if (OpenMarchBuff) OpenMarchBuff(Skarvo::Model::ModifierTrait::ShortenMarchRate, march->ID());
    if (UIWorldModelContextMenu* menu = openMenu.Get()) menu->UseAutoHide = true;
    if (TouchCamera* camera = Camera.Get()) camera->TraceModel(nullptr, 0.0f, false);
}

void WorldScene::OnClickMarchReturn(Client::Scenes::Model* target) {
    auto march = OwnMarchOfMenu(target);
    if (!march) return;
    // A march that has a rally but did not join one is the one leading it. Its return calls the
    // whole rally back and needs a different item from that of a single march; a march that joined
    // a rally uses the ordinary return.
    const bool leadsRally = march->Rally() && march->Trait() != MarchTrait::JoinRally;
    if (OpenMarchBuff)
        OpenMarchBuff(leadsRally ? Skarvo::Model::ModifierTrait::RecallRally
                                 : Skarvo::Model::ModifierTrait::MarchReturn,
                      march->ID());
    if (UIWorldModelContextMenu* menu = openMenu.Get()) menu->UseAutoHide = true;
    if (TouchCamera* camera = Camera.Get()) camera->TraceModel(nullptr, 0.0f, false);
}

void WorldScene::OnClickTroopInformation(Client::Scenes::Model* target) {
    auto march = OwnMarchOfMenu(target);
    if (!march) return;
    if (OpenTroopInfo) OpenTroopInfo(march->ID());
    if (UIWorldModelContextMenu* menu = openMenu.Get()) menu->UseAutoHide = true;
    if (TouchCamera* camera = Camera.Get()) camera->TraceModel(nullptr, 0.0f, false);
}

void WorldScene::OnClickAutoHuntCancel(Client::Scenes::Model* target) {
    UIWorldModelContextMenu* menu = openMenu.Get();
    Controller::GameController* game = Controller::RunningGame();
    // The hunt is stopped by the ID in the menu's appearance, without looking the march up among
    // the player's, but the menu must still belong to the pressed target.
    if (menu == nullptr || game == nullptr || !menu->March() || menu->TargetModel.Get() != target) return;
    game->World().StopAutoHunt(menu->March()->ID);
}

void WorldScene::OnClickEnterToCity(Client::Scenes::Model*) {
    OnClickMoveToCity();
}

void WorldScene::OnClickLordInfo(Client::Scenes::Model*) {
    CallLordUI();
}

// This selects a tile as if it had been tapped, without a ray cast. Only a tile that the world
// model shows at the moment can be selected; for any other place the open menu is closed and
// nothing else happens.
void WorldScene::OnForceClick(Coordinate coordinate) {
    if (UIWorldModelContextMenu* menu = openMenu.Get(); menu != nullptr && menu->IsShow) menu->Hide(false);
    if (WorldModel* model = worldModel.Get())
        if (TileModel* shown = model->GetShowingTile(coordinate)) OnClickTileModel(shown);
}

void WorldScene::OnForceClick(int64_t marchID) {
    if (UIWorldModelContextMenu* menu = openMenu.Get(); menu != nullptr && menu->IsShow) menu->Hide(false);
    WorldModel* model = worldModel.Get();
    // The march needs its model, its figures and its appearance before a menu can stand over it;
    // if one is missing, only the earlier menu is closed.
    MarchAppearanceModel* march = model != nullptr ? model->GetMarchAppearanceModel(marchID) : nullptr;
    MarchMarkersModel* figures = march != nullptr ? march->MarchMarkers() : nullptr;
    if (figures == nullptr || !march->MarchAppearance()) return;
    OnClickMarchAppearanceModel(figures, march->MarchAppearance());
}

void WorldScene::CheckContextMenu(Coordinate coordinate,
                                  const std::shared_ptr<Skarvo::Model::World::Tile>& tile) {
    UIWorldModelContextMenu* menu = openMenu.Get();
    // This reacts only when the tile passed in is null, that is, when nothing stands at the
    // coordinate any more. A menu over an object there would then offer actions on something that
    // is gone.
    if (menu == nullptr || !menu->IsShow || tile) return;
    if (TileModel* shown = menu->GetTileModel(); shown != nullptr && shown->Location() == coordinate)
        menu->Hide(false);
}

void WorldScene::CloseMenusOfMarch(int64_t marchID) {
    // All layouts are searched, not just the last one opened, so no menu for the march is left
    // behind once the march is over.
    for (const auto& layout : contextMenus)
        if (UIWorldModelContextMenu* menu = layout.Get();
            menu != nullptr && menu->IsShow && menu->March() && menu->March()->ID == marchID)
            menu->Hide(false);
}

void WorldScene::CloseMenuOfAlliance(int32_t allianceID) {
    UIWorldModelContextMenu* menu = openMenu.Get();
    if (menu == nullptr || !menu->IsShow) return;
    // Only menus over alliance buildings depend on the alliance here; a null tile model or any
    // other kind makes the cast null and the menu stays.
    auto* building = dynamic_cast<AllianceBuildingModel*>(menu->GetTileModel());
    if (building != nullptr && building->AllianceID() == allianceID) menu->Hide(false);
}

void WorldScene::AllianceJoinedOrCreated(std::int32_t allianceID) {
    HudScene::AllianceJoinedOrCreated(allianceID);
    // The buttons over an alliance building were chosen by the player's alliance at the time of
    // the tap. After joining they no longer fit, so the menu is closed and the next tap chooses
    // the row afresh.
    CloseMenuOfAlliance(allianceID);
    needUpdate = true;
    UpdateWorldModel();
}

void WorldScene::LeaveAlliance(std::int32_t allianceID) {
    HudScene::LeaveAlliance(allianceID);
    CloseMenuOfAlliance(allianceID);
    // The flag comes before the update so that buildings and territory are drawn again from the
    // player's new standing.
    needUpdate = true;
    UpdateWorldModel();
}

// ---- dungeons and the hell gate ----

void WorldScene::OnClickDungeonInfo(Client::Scenes::Model* target) {
    LogAssist::Info("OnClickDungeonInfo");
    auto* dungeon = dynamic_cast<DungeonModel*>(target);
    if (dungeon == nullptr && Unexpected(target, "OnClickDungeonInfo")) return;
    if (OpenDungeonInfo) OpenDungeonInfo(dungeon);
}

void WorldScene::OnClickExploreDungeon(Client::Scenes::Model* target) {
    Skarvo::Model::User* user = CurrentUser();
    if (dynamic_cast<DungeonModel*>(target) == nullptr && Unexpected(target, "OnClickExploreDungeon")) return;
    if (user == nullptr) return;
    // The limit on dungeon marches is tested before the heroes, so a player with no march left is
    // told so whether or not a hero is ready.
    if (user->World().IsMarchFull(MarchTrait::Dungeon)) {
        BasicPopup("WorldHeroDungeonMarchLimitSoft", nullptr);
        return;
    }
    auto* dungeon = dynamic_cast<DungeonModel*>(target);
    // The way from the object to its dungeon row leads through the tile and its family. If any
    // link is missing the row is null, and the handler ends without opening anything.
    auto family = dungeon != nullptr && dungeon->Tile() ? dungeon->Tile()->Family() : nullptr;
    auto row = family ? Skarvo::Model::Dungeon::Get(family->DungeonID()) : nullptr;
    if (!row) return;
    // The row's required level decides which heroes count. The picker opens only when at least one
    // could be sent, so it does not come up empty.
    if (!user->Hero().HasPreparedDungeonMarching(row->RequierHeroLevel())) {
        Toast(ToastTrait::NoHeroesAvailableDungeon);
        return;
    }
    if (OpenDungeonHeroPicker)
        OpenDungeonHeroPicker(dungeon);
    else
        LogAssist::Info("World: the dungeon hero picker is not part of this client yet");
}

void WorldScene::OnClickDungeonExpedition(Client::Scenes::Model* target) {
    auto* dungeon = dynamic_cast<DungeonModel*>(target);
    Skarvo::Model::User* user = CurrentUser();
    if (dungeon == nullptr && Unexpected(target, "OnClickDungeonExpedition")) return;
    if (user == nullptr) return;
    // 0 stands for no march found. The menu may have been opened before the expedition ended, so
    // the march is searched again at the press.
    int64_t marchID = 0;
    for (const auto& [id, march] : user->World().Marches())
        if (march && march->Destination() == dungeon->Location()) {
            marchID = id;
            break;
        }
    if (marchID <= 0) {
        LogAssist::Error("World: no expedition to the dungeon at " + dungeon->Location().ToString());
        return;
    }
    if (OpenDungeonExpedition) OpenDungeonExpedition(marchID, dungeon);
}

void WorldScene::OnClickHellGateInfo(Client::Scenes::Model* target) {
    auto* gate = dynamic_cast<HellGateModel*>(target);
    if (gate == nullptr && Unexpected(target, "OnClickHellGateInfo")) return;
    if (OpenHellGateInfo) OpenHellGateInfo(gate);
}

void WorldScene::OnClickWorldBuildingInformation(Client::Scenes::Model* target) {
    // Normal and elite sites share this base class, so one handler serves both.
    auto* site = dynamic_cast<ResourceTileModel*>(target);
    if (site == nullptr && Unexpected(target, "OnClickWorldBuildingInformation")) return;
    if (OpenResourceInfo) OpenResourceInfo(site);
}

// ---- teleports ----

bool WorldScene::ValidateTeleportCity() {
    // Moving the city is refused while any of the player's marches is fighting or takes part in a
    // rally; other marches do not hinder it. The first one found decides the toast, so only one
    // message appears. This runs when a placement starts and again at its confirmation, as marches
    // may have changed in between.
    Skarvo::Model::User* user = CurrentUser();
    if (user == nullptr) return false;
    for (const auto& [id, march] : user->World().Marches()) {
        if (!march) continue;
        if (march->Status() == MarchStatus::Battle) {
            Toast(ToastTrait::NoTeleportInBattle);
            return false;
        }
        if (march->Rally()) {
            Toast(ToastTrait::NoTeleportJoinRally);
            return false;
        }
    }
    return true;
}

void WorldScene::OnClickTeleportCity(Client::Scenes::Model* target) {
    StartLocateCity(target, false);
}

void WorldScene::OnClickTeleportTerritroy(Client::Scenes::Model* target) {
    StartLocateCity(target, true);
}

void WorldScene::StartLocateCity(Client::Scenes::Model* target, bool inTerritory) {
    UIWorldModelContextMenu* menu = openMenu.Get();
    Skarvo::Model::User* user = CurrentUser();
    if (user != nullptr && ValidateTeleportCity()) {
        // The menu over the old target is closed before the placement begins, because closing a
        // menu leads to CloseContext, which ends a placement. In the other order the new preview
        // could be taken away at once.
        if (menu != nullptr) menu->Hide(false);
        // The preview starts where the menu's target stands: the castle's own menu, or the vacant tile
        // the selection frame marks.
        Skarvo::Model::World::Coordinate at = user->World().CityLocation();
        if (auto* tile = dynamic_cast<TileModel*>(target))
            at = tile->Location();
        else if (auto* frame = dynamic_cast<SelectedTileModel*>(target))
            at = frame->Location;
        buildingEditor->StartLocateCity(at, inTerritory);
    }
    if (menu != nullptr) menu->UseAutoHide = false;
}

bool WorldScene::ConfirmTeleportCity(Client::Scenes::Model* target, Skarvo::Model::ModifierTrait itemModifier,
                                     const char* costKey) {
    PutDownModel* preview = teleportPreview.Get();
    // The preview serves cities and alliance buildings alike: a TargetModelID of 0 means the city,
    // any other the building to construct. A target that is not the current preview is refused
    // before any toast.
    if (preview == nullptr || target != preview || preview->TargetModelID != 0) return false;
    Skarvo::Model::User* user = CurrentUser();
    bool ok = user != nullptr && ValidateTeleportCity();
    if (ok && !preview->IsBuildable) {
        Toast(ToastTrait::NoTeleportByArea);
        ok = false;
    }
    // The price is either the matching teleport item or the cost found under the key, and the
    // inventory judges both in one call.
    if (ok && !user->Inventory().CanPayTeleport({itemModifier, costKey})) {
        // A balance equal to the price is refused too.
        Toast(ToastTrait::NoTeleportByGold);
        return false;
    }
    if (!ok) {
        if (UIWorldModelContextMenu* menu = openMenu.Get()) menu->UseAutoHide = false;
        return false;
    }
    // The request is noted before the caller sends it, so that MoveCityComplete can tell the move
    // asked for here from any other. The time is kept because an old request must not be matched
    // with a much later move.
    pendingTeleport = PendingTeleport{preview->Location, itemModifier, costKey, TimeHelper::Now().Ticks()};
    return true;
}

void WorldScene::OnClickTeleportCityConfirm(Client::Scenes::Model* target) {
    PutDownModel* preview = teleportPreview.Get();
    // The check returns true only with a preview present, so its location can be read here without
    // another test. It must be read before the placement ends.
    if (ConfirmTeleportCity(target, Skarvo::Model::ModifierTrait::TeleportTarget,
                            UIWorldModelContextMenu::CityTeleportCost))
        if (Controller::GameController* game = Controller::RunningGame())
            game->World().MoveCity(preview->Location);
    EndPlacement();
}

void WorldScene::OnClickTeleportTerritoryConfirm(Client::Scenes::Model* target) {
    PutDownModel* preview = teleportPreview.Get();
    // Apart from the item, the cost key and the controller's call, this is the same as the plain
    // teleport: the preview's location is sent first and the placement is ended after it.
    if (ConfirmTeleportCity(target, Skarvo::Model::ModifierTrait::TeleportTerriroty,
                            UIWorldModelContextMenu::TerritoryTeleportCost))
        if (Controller::GameController* game = Controller::RunningGame())
            game->World().MoveCityOnAllianceTerritory(preview->Location);
    EndPlacement();
}

void WorldScene::OnClickAlliaceCapital(Client::Scenes::Model*) {
    // Open returns false when the screen cannot be opened, and the toast then answers the button
    // instead of silence.
    if (!ScreenOpeners::Current().Open(AllianceTerritoryScreen)) Toast(ToastTrait::ComingSoon);
}

void WorldScene::MoveCityComplete(Coordinate coordinate) {
    // The note is taken out and cleared in one step, so each request is matched once at most, and
    // a completion for a different place also uses it up.
    std::optional<PendingTeleport> pending = std::exchange(pendingTeleport, std::nullopt);
    Skarvo::Model::User* user = CurrentUser();
    // Place and age must both fit. The age is a difference in ticks, so the limit in seconds is
    // multiplied by the ticks in a second before the comparison.
    if (pending && user != nullptr && pending->location == coordinate &&
        TimeHelper::Now().Ticks() - pending->sentTicks <= TeleportConfirmSeconds * TimeSpan::TicksPerSecond) {
        // The world controller has paid it, by the rule the server pays its copy's by.
        PlaySound("Scene_TeleportArrival");
        if (UIBaseHUD* hud = HUD()) hud->UpdateCash();
    }
    needUpdate = true;
    // The refresh and the castle's move are played for every completed move, including one that
    // was not noted here; only the sound and the cash display depend on the match.
    if (worldModel.Get() != nullptr) PlayMovedUserCastle(coordinate);
}

void WorldScene::OnPutDownAllianceBuildingCapital(
    const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& building) {
    // Only the capital starts a placement here; a null building or any other kind is ignored.
    if (building && building->Trait() == Skarvo::Model::AllianceBuildingTrait::Capital)
        buildingEditor->StartConstruction(building);
}

void WorldScene::OnPutDownAllianceBuildingFlag() {
    buildingEditor->StartConstruction(
        Skarvo::Model::AllianceBuilding::Get(Skarvo::Model::AllianceBuilding::FlagFamilyID() + 1));
}

void WorldScene::ConstructAllianceBuilding(Client::Scenes::Model* target) {
    PutDownModel* preview = teleportPreview.Get();
    Controller::GameController* game = Controller::RunningGame();
    // This is the counterpart of the city's check: the ID must not be 0, so a city preview cannot
    // be sent as a building.
    if (preview == nullptr || target != preview || preview->TargetModelID == 0 || game == nullptr) return;
    // Returning here keeps the placement running, so the preview can still be moved to a place
    // that touches the alliance's territory.
    if (!preview->IsBuildable) {
        if (UIWorldModelContextMenu* menu = openMenu.Get()) menu->UseAutoHide = false;
        Toast(ToastTrait::InsufficientAdjacentTerritory);
        return;
    }
    Motor::Ref<WorldScene> self(this);
    // The placement ends with the controller's reply and not with the press, and it does so
    // whatever the reply says. The map is refreshed first, then the preview is taken away.
    game->AllianceTerritory().Locate(preview->TargetModelID, preview->Location, [self](bool) {
        if (WorldScene* scene = self.Get()) {
            scene->needUpdate = true;
            scene->UpdateWorldModel();
            scene->EndPlacement();
        }
    });
}

void WorldScene::CancelConstructAllianceBuilding(Client::Scenes::Model*) {
    EndPlacement();
}

void WorldScene::EndPlacement() {
    // Only the editor is left here. Releasing the camera and restoring the battle status board are
    // done in CloseContext.
    buildingEditor->Exit();
}

} // namespace Tarnwick::Skarvo::Client
