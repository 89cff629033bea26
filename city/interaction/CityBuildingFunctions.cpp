// The city's building functions: a tap on the 3D city resolved to a building, its bubbles, its only
// function or its ring menu; the table of the function types the city handles; the production boost; the
// screens opened from the city and their closing together; the shortcut that leads to a building.

#include <algorithm>
#include <optional>
#include <string>

#include "app/camera/TouchCamera.h"
#include "app/sound/SoundManager.h"
#include "city/actors/ProductionBuildingModel.h"
#include "city/buildings/BuildingCamera.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CityForest.h"
#include "city/interaction/CityForgeSite.h"
#include "city/queues/CityCollectors.h"
#include "city/queues/CityQueueManager.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingSkin.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/UICityHUD.h"
#include "city/screens/UICityInformationPopup.h"
#include "city/screens/UIEmbassyPopupmenu.h"
#include "city/screens/common/BuildingMenuBase.h"
#include "city/screens/common/UIVaultPopup.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/troops/UITrainPopup.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopPodium.h"
#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "controllers/ItemController.h"
#include "controllers/RunningGame.h"
#include "controllers/SkinController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/CityProperty.h"
#include "data/ContextList.h"
#include "data/FunctionType.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "hud/ForgeSite.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/widgets/PurchasePopup.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::FunctionType;

namespace {

// Rank of a popup for the closing order in ClosePopupMenu: the order of its canvas when it has
// one, otherwise the order it saved. A popup without a canvas therefore still gets its place in
// the sort instead of a null access.
int SortingOf(PopupMenuBase* popup) {
    if (Motor::Canvas* canvas = popup->UICanvas()) return canvas->sortingOrder();
    return popup->SavedSortingOrder();
}

} // namespace

// The message is dropped silently when no game runs or no ShowToast has been set, so callers need
// no check of their own. The third argument handed on is an empty string.
void CityScene::Toast(Model::ToastTrait trait, const std::string& target, int32_t number) const {
    Controller::GameController* game = Controller::RunningGame();
    if (game != nullptr && game->Presenter().ShowToast)
        game->Presenter().ShowToast(trait, target, "", number);
}

// Aims twice when needed: first at the model itself, then, if a free resting point was found, at
// that point with the same distance and rate. The ring or the construction screen has to be open
// before the call for its space to be taken into account, which is why the tap path offers the
// functions first and moves the camera last.
void CityScene::FocusCamera(Client::Scenes::Model* model, float distance) {
    TouchCamera* camera = Camera.Get();
    if (camera == nullptr || model == nullptr) return;
    std::int32_t frames = 0;
    camera->PickModel(model, distance, frames, true, FocusLerpRate);
    // A ring open over the model: the glide ends where the HUD leaves the ring free. An empty slot, whose
    // construction screen opens over it, where the HUD leaves the slot free: the screen's middle may lie
    // under the quest tip, and the site built there would stand under it.
    std::optional<Motor::Vector3> rest = RingFreeFocus(model);
    // The HUD-free point is a fallback, asked for when no ring gave one, and just for empty slots.
    // Any other building without a ring keeps the aim that PickModel gave it.
    if (!rest && dynamic_cast<EmptyBuildingModel*>(model) != nullptr) rest = HudFreeFocus(model->Position());
    if (rest)
        camera->PickWorldPosition(camera->CityGlideAim(*rest, FocusLerpRate), distance, frames, true,
                                  FocusLerpRate);
}

// ---- the function table ----

CityScene::FunctionAction CityScene::FunctionHandler(FunctionType type) {
    // Turns one function type into the callable behind its button. The callable may be kept in a
    // ring and run much later, so it holds a Ref to the scene and not the bare pointer. An empty
    // result means that the city does not handle the type, and FunctionTableOf then leaves it out.
    Motor::Ref<CityScene> self(this);
    // Every handler runs only while the scene lives.
    auto bind = [self](void (CityScene::*handler)(Client::Scenes::Model*)) -> FunctionAction {
        return [self, handler](Client::Scenes::Model* model) {
            if (CityScene* scene = self.Get()) (scene->*handler)(model);
        };
    };
    // Opens a screen by name with tracking off, so this call does not enter it in
    // openedPopupMenue. The lambda keeps the string_view and not a copy of the text: pass names
    // that outlive the ring, such as the screens' own popupType constants.
    auto open = [self](std::string_view type) -> FunctionAction {
        return [self, type](Client::Scenes::Model* model) {
            if (CityScene* scene = self.Get()) scene->OpenCityScreen(type, model, false);
        };
    };
    // The four production boosts differ by their item ID alone; everything else happens in
    // BoostResource.
    auto boost = [self](int32_t item) -> FunctionAction {
        return [self, item](Client::Scenes::Model* model) {
            if (CityScene* scene = self.Get()) scene->BoostResource(item, model);
        };
    };
    // A real callable with an empty body, unlike the {} of the default case. The difference
    // decides whether the type gets a button.
    auto nothing = [](Client::Scenes::Model*) {};
    switch (type) {
    case FunctionType::Details:
        // The ring is hidden before the information screen opens over the building. InfoScreen is
        // called again inside OpenCityScreen; the second call finds the screen already wired and
        // adds nothing.
        return [self](Client::Scenes::Model* model) {
            CityScene* scene = self.Get();
            if (scene == nullptr) return;
            if (UICityBuildingModelContextMenu* menu = scene->BuildingContextMenu.Get()) menu->Hide(true);
            scene->InfoScreen();
            scene->OpenCityScreen(UIBuildingInfo::Screen.popupType, model);
        };
    case FunctionType::Upgrade:
        // Goes through OnBuildingUpgrade and not straight to the screen, so that a building at its
        // highest level gets a toast. A model that is not a BuildingModel is ignored.
        return [self](Client::Scenes::Model* model) {
            CityScene* scene = self.Get();
            auto* building = dynamic_cast<BuildingModel*>(model);
            if (scene == nullptr || building == nullptr) return;
            scene->OnBuildingUpgrade(building);
        };
    case FunctionType::SpeedupCash:
        return [self](Client::Scenes::Model* model) {
            if (CityScene* scene = self.Get()) scene->OnSpeedUpCash(model);
        };
    case FunctionType::SpeedupItem:
        return bind(&CityScene::OnSpeedupItem);
    case FunctionType::CityInfo:
        return open(UICityInformationPopup::Screen.popupType);
    case FunctionType::CityBuff:
        return [self](Client::Scenes::Model*) {
            if (CityScene* scene = self.Get()) scene->OpenPopupMenu(scene->CityBuffPopup);
        };
    case FunctionType::Forge:
        return open(SceneScreens::UIBlacksmithPopup.popupType);
    case FunctionType::DefenseAlly:
        return open(SceneScreens::UIEmbassyPopupmenu.popupType);
    case FunctionType::MarchingArmy:
        return open(UITroopPodium::Screen.popupType);
    case FunctionType::Research:
        return [self](Client::Scenes::Model* model) {
            if (CityScene* scene = self.Get())
                scene->OpenCityScreen(AcademyPopupMenu::Screen.popupType, model);
        };
    case FunctionType::Heal:
        return bind(&CityScene::OnClinic);
    // These types count as handled although pressing them does nothing. A context with three
    // functions, one of them from this group, still yields three entries and so the ring at index
    // 1. Returning {} here would shrink the table to two and pick another ring.
    case FunctionType::Defenses:
    case FunctionType::ManageHero:
    case FunctionType::SummonHero:
    case FunctionType::CaptiveTroop:
    case FunctionType::MakePortal:
    case FunctionType::MonthlyEvent:
    case FunctionType::Shop:
        return nothing;
    case FunctionType::TrainTroop:
    case FunctionType::TrainGolem:
    case FunctionType::TrainDragon:
        return open(UITrainPopup::Screen.popupType);
    case FunctionType::Alert:
        return [self](Client::Scenes::Model*) {
            if (CityScene* scene = self.Get())
                if (UIBaseHUD* hud = scene->HUD()) hud->ShowWatchTowerInformation();
        };
    case FunctionType::HallOfHero:
    case FunctionType::Management: {
        // Both types share one handler; the screen name is chosen now, while the handler is built,
        // and captured by value.
        const std::string_view screen = type == FunctionType::HallOfHero
                                            ? SceneScreens::HeroPopupMenu.popupType
                                            : SceneScreens::HeroNominationPopup.popupType;
        return [self, screen](Client::Scenes::Model* model) {
            CityScene* scene = self.Get();
            if (scene == nullptr) return;
            if (Controller::GameController* game = Controller::RunningGame()) {
                // The hero controller must know the hall before the screen opens. When the tapped
                // model is no HallOfHeroModel, null and 0 are set, which replaces the hall of an
                // earlier tap instead of leaving it in place.
                auto* hall = dynamic_cast<HallOfHeroModel*>(model);
                game->Hero().SetHeroModel(hall != nullptr ? hall->HeroHallHandle() : nullptr,
                                          hall != nullptr ? hall->BuildingKey() : 0);
            }
            scene->OpenCityScreen(screen, model, false);
        };
    }
    case FunctionType::Collect:
        return bind(&CityScene::OnCollect);
    case FunctionType::ItemFarmUpgrade:
        return boost(FarmBoostItem);
    case FunctionType::ItemSawmillUpgrade:
        return boost(SawmillBoostItem);
    case FunctionType::ItemIronMineUpgrade:
        return boost(IronMineBoostItem);
    case FunctionType::ItemManaMineUpgrade:
        return boost(ManaMineBoostItem);
    case FunctionType::DailyMission:
        return [self](Client::Scenes::Model*) {
            if (CityScene* scene = self.Get()) scene->OpenDailyQuest();
        };
    case FunctionType::LordHP:
        return [self](Client::Scenes::Model* model) {
            CityScene* scene = self.Get();
            if (scene == nullptr) return;
            // The camera is sent to the building's slot first, then the screen opens. A model of
            // another kind skips the camera step but still gets the screen.
            if (auto* building = dynamic_cast<BuildingModel*>(model))
                BuildingCamera::Show(building->OwnSlotModel());
            scene->OpenCityScreen(SceneScreens::LordHealthPopup.popupType, model, false);
        };
    case FunctionType::CaptiveHero:
        return open(SceneScreens::JailPopup.popupType);
    case FunctionType::MiniGame:
        return open(SceneScreens::UIMiniGamePopup.popupType);
    case FunctionType::Equipments:
        return [self](Client::Scenes::Model*) {
            if (CityScene* scene = self.Get()) scene->OpenForgeInventory();
        };
    case FunctionType::Trading:
        return open(SceneScreens::UIBarter.popupType);
    case FunctionType::Auction:
        return open(SceneScreens::UIAuction.popupType);
    case FunctionType::ViewRSS:
        return open(UIVaultPopup::Screen.popupType);
    case FunctionType::Membership:
        return open(SceneScreens::UICashMembershipPopup.popupType);
    case FunctionType::Quest:
        return [self](Client::Scenes::Model*) {
            if (CityScene* scene = self.Get()) scene->OpenMainQuest();
        };
    case FunctionType::LogInReward:
        return open(SceneScreens::AttendancePopup.popupType);
    case FunctionType::Soulstone:
        return bind(&CityScene::OnSoulstone);
    case FunctionType::SoulstoneQueue:
    case FunctionType::WakeupDragonQueue: {
        // The dialogue number is fixed when the handler is built, so the two queue types can share
        // the lambda below.
        const int32_t dialogue =
            type == FunctionType::SoulstoneQueue ? SoulstoneQueueDialogue : WakeupQueueDialogue;
        return [self, dialogue](Client::Scenes::Model*) {
            if (CityScene* scene = self.Get()) scene->OpenDialogueUI(dialogue);
        };
    }
    case FunctionType::Skin:
        return bind(&CityScene::OnCastleSkin);
    // The empty function tests false in FunctionTableOf. A new function type therefore stays out
    // of the rings until it gets a case here.
    default:
        return {};
    }
}

// ---- taps ----

void CityScene::OnClick3DObject(Motor::GameObject* touched) {
    // Without a camera nothing counts as blocked and the tap goes on. The forest is asked before
    // the buildings; a tap it takes ends here, without the ring being hidden by
    // OnClickBuildingModel.
    TouchCamera* camera = Camera.Get();
    if (camera != nullptr && camera->BlockedInput()) return;
    // A forest patch over locked production slots takes its own tap.
    if (OnClickForest(touched)) return;
    // A tap that hit no object is passed on as null and not dropped: OnClickBuildingModel then
    // closes the open ring and shows the mistouch.
    OnClickBuildingModel(touched != nullptr ? BuildingModel::GetBuildingModel(touched) : nullptr);
}

// Finds the building whose picture lies uppermost at a screen point. It tests every sprite of each
// active building model against the ray through the point and keeps the one drawn last, so
// overlapping images resolve to what the player sees. Null means that no picture was hit, or that
// the camera, the slots or the ray is missing.
BuildingModel* CityScene::DrawnAt(Motor::Vector3 point) {
    TouchCamera* touch = Camera.Get();
    const Motor::Camera* camera = touch != nullptr ? touch->CachedCamera() : nullptr;
    SlotModels* slots = Slots();
    const std::optional<Motor::Ray> ray = touch != nullptr ? touch->ScreenPointToRay(point) : std::nullopt;
    if (camera == nullptr || slots == nullptr || !ray) return nullptr;
    // The order the camera draws its images in: by sorting layer, sorting order, lying under standing,
    // then far to near; the last drawn is on top.
    struct Drawn {
        int layer = 0, order = 0;
        bool standing = false;
        float depth = 0.0f;
        // True when this picture is drawn later than the other one. The first differing criterion
        // decides: layer 1 with order 0 beats layer 0 with order 50, and with all else equal a
        // depth of 12 beats 15 because the nearer one is drawn last. A complete tie gives false,
        // so the picture found first stays on top.
        bool Over(const Drawn& other) const {
            if (layer != other.layer) return layer > other.layer;
            if (order != other.order) return order > other.order;
            if (standing != other.standing) return standing;
            return depth < other.depth;
        }
    };
    // Depth is measured along the camera's forward direction, by the dot product below, and not as
    // the straight distance from the eye. Pictures on one plane facing the camera thus share a
    // depth wherever they stand on the screen.
    const Motor::Vector3 eye = camera->transform()->position();
    const Motor::Vector3 forward = camera->transform()->forward();
    BuildingModel* top = nullptr;
    Drawn topDrawn;
    for (SlotModel* slot : slots->All()) {
        BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
        if (model == nullptr || !model->gameObject()->activeInHierarchy()) continue;
        for (Motor::SpriteRenderer* picture : model->GetComponentsInChildren<Motor::SpriteRenderer>()) {
            if (!picture->DrawnAlong(*ray, *camera)) continue;
            const Drawn drawn{picture->sortingLayer, picture->sortingOrder,
                              picture->facing == Motor::SpriteRenderer::Facing::Standing,
                              Motor::Vector3::Dot(picture->transform()->position() - eye, forward)};
            // The null test comes first because topDrawn holds just default values until a first
            // picture has been accepted.
            if (top == nullptr || drawn.Over(topDrawn)) top = model, topDrawn = drawn;
        }
    }
    return top;
}

// Closes the ring without the mistouch that a null building causes in OnClickBuildingModel.
void CityScene::OnClickEmptyFloor() {
    if (UICityBuildingModelContextMenu* menu = BuildingContextMenu.Get()) menu->Hide(true);
}

// Decides what a tap on a building does; the first rule that applies ends it. The order is: no
// building, locked building, bubble, empty slot, then the functions of its context. Input is
// checked here again because OnShortcutFocusMove calls this method directly, without passing
// through OnClick3DObject.
void CityScene::OnClickBuildingModel(BuildingModel* selected) {
    TouchCamera* camera = Camera.Get();
    if (camera != nullptr && camera->BlockedInput()) return;
    if (UICityBuildingModelContextMenu* menu = BuildingContextMenu.Get()) menu->Hide(true);
    if (selected == nullptr) {
        if (UICityHUD* hud = CityHUD()) hud->ShowMistouch();
        return;
    }
    auto row = selected->Building();
    // The lock is tested before the bubbles, so a bubble over a locked building cannot take the
    // tap. Without a building row the toast carries level 0.
    if (IsLockedBuilding(*selected)) {
        Toast(Model::ToastTrait::LockedBuilding, {}, row ? row->UnlockCityLevel() : 0);
        return;
    }
    LogAssist::Info("City: tapped " + selected->gameObject()->name());
    // A visible bubble other than a notification takes the tap.
    SlotModel* slot = selected->OwnSlotModel();
    // InvokeIndicating reports whether a bubble used the tap. If so, neither a ring nor a screen
    // opens and the camera stays where it is. The word class makes the name mean the type even
    // where a member of the same name would hide it.
    if (class BubbleIndicator* bubbles = Bubbles(); bubbles != nullptr && slot != nullptr)
        if (bubbles->InvokeIndicating(slot)) return;

    // A slot counts as closed while fewer production slots are open than its unlock level grants.
    // Say it unlocks at level 10, which grants 8 slots, and 6 are open: with castle level 12 and a
    // first forest whose ID is 9, the tap goes to that forest; with castle level 8 it ends in the
    // toast naming level 10. Once 8 are open, 8 < 8 fails and the construction screen opens.
    if (auto* empty = dynamic_cast<EmptyBuildingModel*>(selected)) {
        Model::User* user = CurrentUser();
        const auto& slotRow = slot != nullptr ? slot->BuildingSlot() : nullptr;
        if (slotRow && user != nullptr)
            if (const auto property = Model::CityProperty::Get(slotRow->UnlockCityLevel());
                property && user->City().OpenedProductionBuildingSlotsCount() < property->ResourceSlot()) {
                // The castle has reached the slot's level: what still closes it is the forest over the
                // slots (the first one standing, of this slot's level or an earlier one), so the tap
                // clears that forest (or is refused for its own level) as a tap on it does.
                const int32_t castle = user->City().CastleLevel();
                const int32_t opened = user->City().OpenedProductionBuildingSlotsCount();
                CityForestModel* forest = forests ? forests->First() : nullptr;
                // All parts must hold: a high enough castle, a forest still standing with its
                // property, and an ID not above the slot's level. A forest that belongs to a later
                // level is not tapped in place of this slot; the toast is shown instead.
                if (castle >= slotRow->UnlockCityLevel() && forest != nullptr && forest->OwnProperty &&
                    forest->OwnProperty->ID() <= slotRow->UnlockCityLevel()) {
                    forests->Tap(forest, castle, opened);
                    return;
                }
                Toast(Model::ToastTrait::ResourceSlotLocked, std::to_string(slotRow->UnlockCityLevel()));
                return;
            }
        // Null for the building means that no family is preselected; a shortcut passes one. The
        // screen opens before the camera moves.
        OpenBuildingConstruction(empty, nullptr);
        FocusCamera(selected, TapTraceDistance);
        return;
    }

    // FunctionTableOf would return an empty table for a missing context and the player would see a
    // mistouch. Testing here keeps the two cases apart: missing data is logged, a context without
    // a handled function is a mistouch.
    if (!Model::ContextList::Get(selected->ContextID())) {
        LogAssist::Error("====== Error - CityScene::OnSelectedStructureModel - (Context Data NULL)");
        return;
    }
    // The ring has to be up before FocusCamera, which asks for the space the ring leaves free.
    // When nothing could be offered, sound and camera movement are skipped too. After a single
    // function that ran at once, both still follow.
    if (!OfferFunctions(selected, FunctionTableOf(selected->ContextID()))) return;
    SetAllBuildingClickSound(selected);
    FocusCamera(selected, TapTraceDistance);
}

// Pairs each handled function of a context with its handler, in the order the context lists them.
// That order is also the order of the entries given to the ring. An unknown context gives an empty
// table.
std::vector<std::pair<FunctionType, CityScene::FunctionAction>>
CityScene::FunctionTableOf(int32_t contextID) {
    std::vector<std::pair<FunctionType, FunctionAction>> table;
    const auto context = Model::ContextList::Get(contextID);
    if (!context) return table;
    for (FunctionType type : context->Functions()) {
        // A function the city does not handle is left out of the ring.
        FunctionAction handler = FunctionHandler(type);
        if (handler) table.emplace_back(type, std::move(handler));
    }
    return table;
}

// Runs a lone function directly, opens a ring for several, and returns false when there is nothing
// to offer. The caller uses the result to decide whether sound and camera follow.
bool CityScene::OfferFunctions(BuildingModel* selected,
                               const std::vector<std::pair<FunctionType, FunctionAction>>& table) {
    if (table.size() == 1) {
        LogAssist::Info("City: " + std::string(Model::ToString(table.front().first)) + " runs at once");
        // The function runs to its end before this returns, and the caller goes on to use the
        // selected model for the sound and the camera. A function run this way has to leave that
        // model alive.
        table.front().second(selected);
        return true;
    }
    // The rings hold two to six buttons (ring n at n - 2): a row without a handled function has none.
    if (table.size() < 2 || table.size() - 2 >= uiContextMenu.size()) {
        if (UICityHUD* hud = CityHUD()) hud->ShowMistouch();
        return false;
    }
    LogAssist::Info("City: the ring of " + std::to_string(table.size()) + " functions opens");
    // From here on the other methods reach the open ring through this reference. It replaces the
    // one to the previous ring, so that ring must have been hidden before, as OnClickBuildingModel
    // does at its start.
    BuildingContextMenu = uiContextMenu[table.size() - 2];
    if (UICityBuildingModelContextMenu* menu = BuildingContextMenu.Get())
        menu->SetContextMenu(selected, table);
    return true;
}

// The upgrade sound takes precedence over the building's own sound. A building that is not
// upgrading and has no row, or a row with an empty sound name, stays silent.
void CityScene::SetAllBuildingClickSound(BuildingModel* selected) {
    if (selected == nullptr || !SoundManager::Verify()) return;
    if (selected->IsUpgrading()) {
        SoundManager::Instance()->Play2DEffectPop("Scene_SelectUpgradeBuilding", 1.0f);
    } else if (auto row = selected->Building(); row && !row->SelectSound().empty()) {
        SoundManager::Instance()->Play2DEffectPop(row->SelectSound(), 1.0f);
    }
}

// ---- screens ----

bool CityScene::IsWired(Motor::Component* screen) {
    // Asks and marks in one call: the first call for a screen returns false and records it, so the
    // caller must attach its handlers right then. Without this mark, handlers attached with Add
    // would pile up, and after three openings one press would start an upgrade three times.
    if (std::find(wiredScreens.begin(), wiredScreens.end(), screen) != wiredScreens.end()) return true;
    wiredScreens.push_back(screen);
    return false;
}

namespace {

// The requirement rows' buy buttons open the scene's purchase popup for what the cost lacks; its close
// redraws the requirements of the screen that asked.
void WirePurchases(ConstructBase& screen) {
    // The purchase popup may outlast the screen that asked for it, so the callback holds a Ref and
    // does nothing once that screen is gone. Both events below share it.
    Motor::Ref<ConstructBase> asking(&screen);
    auto refresh = [asking] {
        if (ConstructBase* live = asking.Get()) live->RefreshConstructionMaterial();
    };
    // The popup is looked up at each press and not when the screen is wired, so the one of the
    // scene current at that moment is used. Without one the press is just logged.
    screen.BuyResource.Add([refresh](void*, EventArgs<Model::ResourceType, int32_t>& e) {
        if (IPurchasePopup* purchase = IPurchasePopup::OfCurrentScene())
            purchase->Open(e.First(), e.Second(), refresh);
        else
            LogAssist::Info("City: no purchase popup to open");
    });
    screen.BuyItem.Add([refresh](void*, EventArgs<std::shared_ptr<const Model::Item>, int32_t>& e) {
        if (IPurchasePopup* purchase = IPurchasePopup::OfCurrentScene())
            purchase->Open(e.First(), e.Second(), refresh, 0);
        else
            LogAssist::Info("City: no purchase popup to open");
    });
}

// What the construction and the upgrade screens share: the free finish, the gold speed-up and the shortcut
// to another building go to the scene while it lives; the requirement rows buy what they lack.
void WireBuildingScreen(ConstructBase& screen, const Motor::Ref<CityScene>& self) {
    // These three callbacks are assigned, so a second wiring would merely replace them. The
    // purchase events at the end are added and would fire twice, which makes the IsWired test of
    // the callers necessary.
    screen.FreeUpgrade = [self](int32_t key) {
        if (CityScene* scene = self.Get()) scene->OnClickFreeConstruction(key);
    };
    screen.SpeedUpCash = [self](int32_t key) {
        if (CityScene* scene = self.Get()) scene->OnSpeedUpCash(key);
    };
    screen.NavigateModel = [self](BuildingModel* model, std::shared_ptr<const Model::Building> building) {
        if (CityScene* scene = self.Get()) scene->OnShortcutFocusMove(model, std::move(building));
    };
    WirePurchases(screen);
}

} // namespace

// Returns the construction screen with its handlers attached, or null when there is none. The
// wiring happens on the first successful call; later calls return the same screen untouched. Null
// is tested before IsWired, so a missing screen is never marked and can still be wired later. The
// upgrade, information and skin screens follow the same pattern.
UIBuildingConstruct* CityScene::ConstructScreen() {
    auto* screen = BuildingConstruct ? BuildingConstruct->ValueAs<UIBuildingConstruct>() : nullptr;
    if (screen == nullptr || IsWired(screen)) return screen;
    Motor::Ref<CityScene> self(this);
    screen->SetInvokeEvent(
        [self](int32_t slotID, int32_t familyID) {
            if (CityScene* scene = self.Get()) scene->OnStartConstruction(slotID, familyID);
        },
        [self](int32_t slotID, int32_t familyID) {
            if (CityScene* scene = self.Get()) scene->OnInstantConstruction(slotID, familyID);
        });
    WireBuildingScreen(*screen, self);
    return screen;
}

UIBuildingUpgrade* CityScene::UpgradeScreen() {
    auto* screen = BuildingUpgrade ? BuildingUpgrade->ValueAs<UIBuildingUpgrade>() : nullptr;
    if (screen == nullptr || IsWired(screen)) return screen;
    Motor::Ref<CityScene> self(this);
    // Adapts a scene method that takes a building to the signature of the screen's events, with
    // the check that the scene still lives.
    auto flow = [self](void (CityScene::*step)(BuildingModel*)) {
        return [self, step](void*, EventArgs<BuildingModel*>& e) {
            if (CityScene* scene = self.Get()) (scene->*step)(e.Value());
        };
    };
    screen->RequestStartUpgrade.Add(flow(&CityScene::OnUpgradeBuilding));
    screen->RequestInstantlyUpgrade.Add(flow(&CityScene::OnInstantUpgrade));
    // The free finish takes the same step as the instant one; OnInstantUpgrade receives just the
    // building and is not told which button was pressed.
    screen->RequestFreeUpgrade.Add(flow(&CityScene::OnInstantUpgrade));
    WireBuildingScreen(*screen, self);
    return screen;
}

UIBuildingInfo* CityScene::InfoScreen() {
    auto* screen = BuildingInfo ? BuildingInfo->ValueAs<UIBuildingInfo>() : nullptr;
    if (screen == nullptr || IsWired(screen)) return screen;
    Motor::Ref<CityScene> self(this);
    // The order of the two callbacks matters: the first cancels a construction, the second
    // demolishes. Both have the same signature, so the compiler would not notice a swap.
    screen->SetInvokeEvent(
        [self](BuildingModel* model) {
            if (CityScene* scene = self.Get()) scene->OnCancelConstruction(model);
        },
        [self](BuildingModel* model) {
            if (CityScene* scene = self.Get()) scene->OnDemolition(model);
        });
    return screen;
}

UIBuildingSkin* CityScene::SkinScreen() {
    auto* screen = BuildingSkin ? BuildingSkin->ValueAs<UIBuildingSkin>() : nullptr;
    if (screen == nullptr || IsWired(screen)) return screen;
    Motor::Ref<CityScene> self(this);
    // The skin callbacks capture nothing of the scene; they look up the running game at each press
    // and do nothing without one.
    screen->ActivateCastle = [](int32_t familyID) {
        if (Controller::GameController* game = Controller::RunningGame())
            game->Skin().ActivateCastle(familyID);
    };
    screen->DeactivateCastle = [] {
        if (Controller::GameController* game = Controller::RunningGame()) game->Skin().DeactivateCastle();
    };
    // The skin items' buy and use popups are the shop's: opened by name with the selected family.
    screen->BuyItems = [](int32_t familyID, std::vector<std::shared_ptr<const Skarvo::Model::Item>>) {
        if (!ScreenOpeners::Current().Open(CastleSkinBuyScreen, std::to_string(familyID)))
            LogAssist::Info("City: no castle skin buy popup to open");
    };
    screen->UseItems = [](int32_t familyID, std::vector<std::shared_ptr<const Skarvo::Model::Item>>) {
        if (!ScreenOpeners::Current().Open(CastleSkinUseScreen, std::to_string(familyID)))
            LogAssist::Info("City: no castle skin use popup to open");
    };
    return screen;
}

// Connects the academy's main menu, its skill tree and its upgrade popup. Each is tested and
// marked on its own, so one that is missing now does not hold up the others and is wired by a
// later call. The callbacks fetch the partner screens afresh when they run instead of keeping
// pointers from the time of wiring.
void CityScene::WireAcademyScreens() {
    auto* main = AcademyPopup ? AcademyPopup->ValueAs<AcademyPopupMenu>() : nullptr;
    Motor::Ref<CityScene> self(this);
    if (main != nullptr && !IsWired(main))
        main->DetailPopupOpen = [self](const std::shared_ptr<ResearchCategoryFactor>& category) {
            CityScene* scene = self.Get();
            auto* menu = scene != nullptr && scene->AcademyPopup
                             ? scene->AcademyPopup->ValueAs<AcademyPopupMenu>()
                             : nullptr;
            auto* tree = scene != nullptr && scene->AcademySkillTreePopup
                             ? scene->AcademySkillTreePopup->ValueAs<AcademySkillTreePopupMenu>()
                             : nullptr;
            if (menu == nullptr || tree == nullptr) return;
            // The tree is given the academy of the main menu before a tab is selected, so the
            // selection works on the same academy the player opened.
            tree->InstallPopupMenu(menu->Academy());
            tree->SelectTab(category);
            // The skill tree closes with the other building screens (a shortcut's close-all).
            auto& opened = scene->openedPopupMenue;
            // The list is searched first because the tree can be opened many times from the main
            // menu; it should have one entry however often a category is pressed.
            if (std::none_of(opened.begin(), opened.end(),
                             [tree](const auto& held) { return held.Get() == tree; }))
                opened.emplace_back(tree);
        };
    auto* tree =
        AcademySkillTreePopup ? AcademySkillTreePopup->ValueAs<AcademySkillTreePopupMenu>() : nullptr;
    if (tree != nullptr && !IsWired(tree))
        tree->MainPopupOpen = [self](AcademyModel*) {
            CityScene* scene = self.Get();
            auto* menu = scene != nullptr && scene->AcademyPopup
                             ? scene->AcademyPopup->ValueAs<AcademyPopupMenu>()
                             : nullptr;
            // The main menu is redrawn when the tree asks for it, but just while it is open. It is
            // not opened by this.
            if (menu != nullptr && menu->IsOpen) menu->UpdateLayout();
        };
    // The upgrade popup comes from the UI manager and not from a holder of the scene, so the
    // manager's existence is checked before it is asked.
    auto* upgrade =
        UIManager::Verify() ? UIManager::Instance()->GetScenePopup<UIPopupAcademyUpgrade>() : nullptr;
    if (upgrade != nullptr && !IsWired(upgrade))
        upgrade->NavigateModel = [self](BuildingModel* model,
                                        std::shared_ptr<const Model::Building> building) {
            if (CityScene* scene = self.Get()) scene->OnShortcutFocusMove(model, std::move(building));
        };
}

// Opens the clinic with its callbacks. They are assigned on every opening and replace the earlier
// ones, so no IsWired mark is needed. A model that is not a QueueBuildingModel reaches the screen
// as null.
void CityScene::OnClinic(Client::Scenes::Model* model) {
    std::shared_ptr<LazyPopup> holder = CityPopupOf(UITroopClinic::Screen.popupType);
    auto* clinic = holder ? dynamic_cast<UITroopClinic*>(holder->Value()) : nullptr;
    if (clinic == nullptr) {
        LogAssist::Info("City: no clinic screen to open");
        return;
    }
    Motor::Ref<CityScene> self(this);
    clinic->SetInstantTreatmentAction([self] {
        CityScene* scene = self.Get();
        SlotModels* slots = scene != nullptr ? scene->Slots() : nullptr;
        // The clinic is looked up among the slots when the treatment completes, not captured from
        // the tap, so no pointer to a building is held while the screen is open.
        if (auto* building = slots != nullptr ? slots->GetBuildingModel<ClinicModel>(-1) : nullptr)
            building->ChangeEffect(BuildingModel::FxTypes::QueueComplete);
    });
    clinic->CancelTreatment = [self] {
        CityScene* scene = self.Get();
        Model::User* user = scene != nullptr ? scene->CurrentUser() : nullptr;
        // After a cancelled treatment the notice over the clinic is attached again if wounded
        // troops remain; with a count of 0 nothing is attached.
        if (user != nullptr && user->Army().TotalWoundedTroopCount() > 0 && scene->collectors)
            scene->collectors->AttachNotificationHasWounderCollector();
    };
    clinic->Open(dynamic_cast<QueueBuildingModel*>(model));
}

// Common way to open a city screen by name: wire it, fetch it, then start it in the manner its
// type needs. The first matching cast wins, so a screen with a special start must be tested before
// the general BuildingMenuBase and PopupMenuBase branches. Returns the screen found, or null when
// there is none; a non-null result does not prove that it is open.
Motor::Component* CityScene::OpenCityScreen(std::string_view popupType, Client::Scenes::Model* model,
                                            bool track) {
    // Wiring comes before the opening so that the buttons already have their handlers when the
    // screen appears. Repeated calls are harmless because of IsWired.
    if (popupType == UIBuildingInfo::Screen.popupType) InfoScreen();
    if (popupType == UIBuildingUpgrade::Screen.popupType) UpgradeScreen();
    if (popupType == UIBuildingConstruct::Screen.popupType) ConstructScreen();
    if (popupType == AcademyPopupMenu::Screen.popupType) WireAcademyScreens();
    std::shared_ptr<LazyPopup> holder = CityPopupOf(popupType);
    Motor::Component* screen = holder ? holder->Value() : nullptr;
    if (screen == nullptr) {
        LogAssist::Info("City: no screen " + std::string(popupType) + " to open");
        return nullptr;
    }
    // The podium's formation slots open the march composer's formation editor, when there is one.
    if (auto* podium = dynamic_cast<UITroopPodium*>(screen))
        podium->OpenFormationOrganizer = [](int32_t slot, std::function<void(int32_t, int32_t)> saved) {
            if (const auto& editor = FormationOrganizer()) editor(slot, std::move(saved));
        };
    // OnClinic fetches the holder again, sets the callbacks and opens the screen itself; nothing
    // more is done here.
    if (dynamic_cast<UITroopClinic*>(screen) != nullptr) {
        OnClinic(model);
    } else if (auto* embassy = dynamic_cast<UIEmbassyPopupmenu*>(screen)) {
        // The embassy fills its lists and follows the reinforcement updates while it shows.
        embassy->Setup();
    } else if (auto* blacksmith = dynamic_cast<HudScreens::IBlacksmithScreen*>(screen)) {
        // The blacksmith works through a CityForgeSite around the tapped forge, and the screen
        // takes ownership of that site. The craft is examined after the installation, when the
        // screen can already show it.
        if (auto* forge = dynamic_cast<ForgeModel*>(model)) {
            blacksmith->Install(std::make_unique<CityForgeSite>(forge));
            // A craft that finished before the screen opened is taken with its take button, as one that
            // finishes while it shows.
            Model::User* user = CurrentUser();
            const auto& craft = user != nullptr ? user->Equipment().CraftQueue() : nullptr;
            if (craft && craft->Finished(user->Time())) AttachItemCraft();
        }
    } else if (auto* menu = dynamic_cast<BuildingMenuBase*>(screen)) {
        menu->InstallPopupMenu(dynamic_cast<BuildingModel*>(model));
        // Entered for the common closing just when tracking is asked for, the menu really opened,
        // and it is not in the list yet. Opening the same menu twice thus leaves one entry.
        if (track && menu->IsOpen &&
            std::none_of(openedPopupMenue.begin(), openedPopupMenue.end(),
                         [menu](const auto& held) { return held.Get() == menu; }))
            openedPopupMenue.emplace_back(menu);
    } else if (auto* popup = dynamic_cast<PopupMenuBase*>(screen)) {
        popup->OpenPopupMenu();
    }
    return screen;
}

// Level 25 of 25 gives the toast, level 24 of 25 opens the screen. A null building or one without
// a row is ignored quietly.
void CityScene::OnBuildingUpgrade(BuildingModel* building) {
    auto row = building != nullptr ? building->Building() : nullptr;
    if (!row) return;
    if (row->Level() >= row->MaxLevel()) {
        Toast(Model::ToastTrait::BuildingLevelMax);
        return;
    }
    OpenCityScreen(UIBuildingUpgrade::Screen.popupType, building);
}

// The typed pointer is fetched first because OpenCityScreen returns just a component. The family
// is chosen after the opening, which installs the slot in the screen; without a building the
// screen's own choice stands.
void CityScene::OpenBuildingConstruction(EmptyBuildingModel* model,
                                         std::shared_ptr<const Model::Building> building) {
    UIBuildingConstruct* screen = ConstructScreen();
    OpenCityScreen(UIBuildingConstruct::Screen.popupType, model);
    if (screen != nullptr && building) screen->ChangeBuildingFamily(building->FamilyID());
}

// Closes the tracked building screens from the top down. Live entries are copied first, because
// the loop erases from openedPopupMenue while it runs. Sorting orders 10, 30, 20 are closed as 30,
// 20, 10; equal orders keep the sequence in which they were entered.
void CityScene::ClosePopupMenu() {
    std::vector<PopupMenuBase*> open;
    for (const auto& held : openedPopupMenue)
        if (PopupMenuBase* live = held.Get()) open.push_back(live);
    std::stable_sort(open.begin(), open.end(),
                     [](PopupMenuBase* a, PopupMenuBase* b) { return SortingOf(a) > SortingOf(b); });
    for (PopupMenuBase* popup : open) {
        // Closing one popup can close another of the list, so the state is read again just before
        // each turn.
        if (!popup->IsOpen) continue;
        popup->ClosePopupMenu();
        openedPopupMenue.erase(std::remove_if(openedPopupMenue.begin(), openedPopupMenue.end(),
                                              [popup](const auto& held) { return held.Get() == popup; }),
                               openedPopupMenue.end());
    }
}

// Leads the player from one screen to another building. The open screens are closed first, since
// they would cover the target. An empty slot gets the construction screen with the wanted family
// selected; any other building is treated as if tapped, so locks, bubbles and single functions
// apply there as well.
void CityScene::OnShortcutFocusMove(Client::Scenes::Model* target,
                                    std::shared_ptr<const Model::Building> building) {
    auto* model = dynamic_cast<BuildingModel*>(target);
    if (model == nullptr) {
        LogAssist::Error("====== Error - CityScene::OnShortcutImmediate - (parameter)");
        return;
    }
    ClosePopupMenu();
    FocusCamera(model, ShortcutTraceDistance);
    if (auto* empty = dynamic_cast<EmptyBuildingModel*>(model))
        OpenBuildingConstruction(empty, std::move(building));
    else
        OnClickBuildingModel(model);
}

// ---- the production boost ----

void CityScene::BoostDisplay(Client::Scenes::Model* target) {
    // Lights the boost effect on the target and on the other production buildings of the same
    // resource. A null target, possible when the building went away while the purchase popup was
    // open, fails the cast and ends the method.
    auto* production = dynamic_cast<ProductionBuildingModel*>(target);
    if (production == nullptr) return;
    production->BoostEffectOn(true);
    SlotModels* slots = Slots();
    if (slots == nullptr) return;
    for (ResourceSlotModel* slot : slots->Resources()) {
        auto* other = dynamic_cast<ProductionBuildingModel*>(slot->GetBuildingModel());
        auto row = other != nullptr ? other->Building() : nullptr;
        // Skips slots without a production building, buildings with key 0 or without a row, and
        // families above the limit. The target itself was lit before the loop and does not pass
        // through these tests.
        if (other == nullptr || other->BuildingKey() == 0 || !row || row->FamilyID() > BoostFamilyLimit)
            continue;
        if (other->ResourceType() == production->ResourceType()) other->BoostEffectOn(true);
    }
}

// Uses a boost item from the inventory if there is at least one, otherwise offers to buy and use
// it in one step. The effect and the toast follow in both cases, but the purchase also refreshes
// the resource display and closes the building screens.
void CityScene::BoostResource(int32_t itemID, Client::Scenes::Model* target) {
    Controller::GameController* game = Controller::RunningGame();
    Model::User* user = CurrentUser();
    const auto item = Model::Item::Get(itemID);
    if (game == nullptr || user == nullptr || !item) return;
    if (user->Inventory().GetItemCount(itemID) >= 1) {
        // A refused use ends here, before effect and toast, so the player is not shown a boost
        // that did not start.
        if (!game->Item().UseItem(itemID, 1, 0, Controller::ItemModifier::Invalid)) return;
        BoostDisplay(target);
        Toast(Model::ToastTrait::ItemUseToast, item->Name(), 1);
        return;
    }
    if (!UIManager::Verify()) return;
    // The popup can stay open while the scene or the building goes away. Both are therefore held
    // as Refs and checked or passed on when the button is pressed.
    Motor::Ref<CityScene> self(this);
    Motor::Ref<Client::Scenes::Model> held(target);
    const int32_t cash = item->Cash();
    UIManager::Instance()->CreateInstantPopup(
        "GetNow", Localization::Translator::Get("$$농장가속"),
        ::TextKey::Get("ItemBuyOneUseWithDesc", {item->Name(), item->Desc()}), nullptr, cash, 0, nullptr,
        [self, held, itemID, cash](void*, EventArgs<CommonPopupBase*>&) {
            CityScene* scene = self.Get();
            Controller::GameController* hub = Controller::RunningGame();
            Model::User* player = scene != nullptr ? scene->CurrentUser() : nullptr;
            if (scene == nullptr || hub == nullptr || player == nullptr) return;
            // The gold is compared when the button is pressed, not when the popup opens, because
            // it may change in between. With a price of 200, a stock of 150 leads to the cash shop
            // prompt and nothing is bought; exactly 200 is enough.
            if (player->Inventory().Gold() < cash) {
                scene->OpenCashShopPopup();
                scene->ClosePopupMenu();
                return;
            }
            hub->Item().BuyAndUse(itemID, 1, 0, Controller::ItemModifier::Invalid);
            scene->BoostDisplay(held.Get());
            scene->UpdateResource();
            scene->ClosePopupMenu();
            if (const auto bought = Model::Item::Get(itemID))
                scene->Toast(Model::ToastTrait::ItemUseToast, bought->Name(), 1);
        },
        nullptr, nullptr);
}

// ---- the castle's skins ----

void CityScene::OnCastleSkin(Client::Scenes::Model* model) {
    // SkinScreen is called for its wiring as well as for the pointer. The screen joins the list
    // for the common closing if the installation really opened it.
    UIBuildingSkin* skin = SkinScreen();
    if (skin == nullptr) return;
    skin->InstallPopupMenu(dynamic_cast<BuildingModel*>(model));
    if (skin->IsOpen) openedPopupMenue.emplace_back(skin);
}

// ---- the event hero at the soulstone ----

void CityScene::OnSoulstone(Client::Scenes::Model* model) {
    // The summon dialogue starts when no event queue exists, the tapped model is a soulstone and
    // the player does not have the event hero yet. Any other case ends without a message.
    Controller::GameController* game = Controller::RunningGame();
    auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (!user || user->Hero().EventQueue()) return;
    if (dynamic_cast<SoulstoneModel*>(model) == nullptr || user->Hero().Get(EventHeroFamilyID)) return;
    // A second tap while the dialogue of the first is up starts nothing more.
    if (soulstoneStarting) return;
    // The routine runs on after this tap has returned, so it gets a Ref to the stone instead of
    // the raw pointer.
    StartCoroutine(SoulstoneStarter(Motor::Ref<Client::Scenes::Model>(model)));
}

Motor::Routine CityScene::SoulstoneStarter(Motor::Ref<Client::Scenes::Model> soulstone) {
    // The flag blocks OnSoulstone while the dialogue is up. It is cleared right after the wait and
    // before the checks, so an early co_return below cannot leave it set and shut out later taps.
    soulstoneStarting = true;
    OpenDialogueUI(SoulstoneStartDialogue);
    const auto dialogueOpen = [this] { return DialogueOpened(); };
    // The routine rests here as long as the dialogue is shown and continues once it has closed;
    // the summon is not started before that.
    co_await Motor::WaitWhile(dialogueOpen);
    soulstoneStarting = false;
    // The stone may have gone, or a summon started elsewhere, while the dialogue was read.
    Controller::GameController* game = Controller::RunningGame();
    auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (soulstone.Get() == nullptr || !user || user->Hero().EventQueue()) co_return;
    StartSummonEventHero(soulstone.Get());
}

// The queue manager works with the stone through its IProcessorAfterInvoker side, so a model
// without that interface, or null, starts nothing.
void CityScene::StartSummonEventHero(Client::Scenes::Model* soulstone) {
    auto* invoker = dynamic_cast<IProcessorAfterInvoker*>(soulstone);
    if (invoker == nullptr || !CityQueueManager::Verify()) return;
    CityQueueManager::Instance()->StartSummonEventHero(invoker, EventHeroFamilyID);
}

// Starts the summon directly, without the dialogue, when the hero data reports an event queue not
// yet started. The stone is looked up among the slots because no tap supplies one.
void CityScene::OnCheckSummonEventQueue() {
    Controller::GameController* game = Controller::RunningGame();
    auto user = game != nullptr ? game->CurrentUser() : nullptr;
    SlotModels* slots = Slots();
    if (!user || !user->Hero().NoStartedEventQueue() || slots == nullptr) return;
    if (auto* soulstone = slots->GetBuildingModel<SoulstoneModel>(-1)) StartSummonEventHero(soulstone);
}

// Lets the soulstone die and cleans up after it. The complete callback runs once on either path:
// at once when there is no stone, otherwise before the death is triggered. It therefore does not
// mean that the stone is gone; the removal follows with the Destroyed event.
void CityScene::DestroySoulstone(int32_t buildingKey, const std::function<void()>& complete) {
    (void)buildingKey;
    SlotModels* slots = Slots();
    SoulstoneModel* soulstone = slots != nullptr ? slots->GetBuildingModel<SoulstoneModel>(-1) : nullptr;
    if (soulstone == nullptr) {
        if (complete) complete();
        return;
    }
    Motor::Ref<CityScene> self(this);
    // The subscription is made before SetDeadTrigger so that the event cannot be missed, and it is
    // kept in a member so that it outlasts this call.
    soulstoneDestroyed = soulstone->Destroyed.Subscribe([self](Client::Scenes::Model* destroyed) {
        CityScene* scene = self.Get();
        if (scene == nullptr) return;
        auto* stone = dynamic_cast<SoulstoneModel*>(destroyed);
        // The bubble goes first: its key is made from the stone's slot, which has to be reachable
        // before RemoveSoulstone clears it away.
        if (class BubbleIndicator* bubbles = scene->Bubbles(); bubbles != nullptr && stone != nullptr)
            bubbles->DestroyBubble(BubbleKey{stone->OwnSlotModel(), BubbleTypes::Functional});
        if (SlotModels* all = scene->Slots()) all->RemoveSoulstone();
    });
    if (complete) complete();
    soulstone->SetDeadTrigger();
}

void CityScene::OpenCashShopPopup() {
    // Shows a prompt first; the shop itself is set up when the prompt's callback runs. The scene
    // may be gone by then, so it is held as a Ref, and a missing shop screen leaves the press
    // without effect.
    if (!UIManager::Verify()) return;
    Motor::Ref<CityScene> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "BuyCash", std::nullopt, std::nullopt, 0, nullptr, [self](void*, EventArgs<CommonPopupBase*>&) {
            if (CityScene* scene = self.Get())
                if (auto* shop = scene->ScreenOf<HudScreens::ISetupPopup>(scene->CashShopPopup))
                    shop->Setup();
        });
}

} // namespace Tarnwick::Skarvo::Client
