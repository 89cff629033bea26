/*
 * Connects the world scene and the HUD factories to the popups for monsters, hell gates, dungeons,
 * resource sites, jails and watchtower alerts. InstallWorldFeaturePopups fills the scene's
 * function slots; when one runs, it checks that the scene is still there, gets its popup and hands
 * over the tapped target. Popups come by two routes: Lazy loads those held in a FeaturePopups set
 * that the slots share, while SlotScreen reads a scene's LazyPopup slots, which rely on the
 * factories added by RegisterWorldFeatureScreens. The two tile-change handlers work only on popups
 * that already exist, so a tile update never loads a screen.
 */
#include "world/features/WorldFeatureScreens.h"

#include <string>

#include "app/scenes/LazyPopup.h"
#include "app/scenes/UILayer.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Monster.h"
#include "data/TileFamily.h"
#include "engine/GameObject.h"
#include "hud/HudScreenFactories.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "hud/ScreenOpeners.h"
#include "hud/widgets/PurchasePopup.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchTrait.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/Tile.h"
#include "ui/popups/UIManager.h"
#include "world/features/DungeonPopups.h"
#include "world/features/JailPopups.h"
#include "world/features/ResourceSitePopups.h"
#include "world/features/ThroneManager.h"
#include "world/features/ThroneWar.h"
#include "world/features/UIHellGateInfoPopup.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/features/WatchtowerPopups.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/WorldModel.h"
#include "world/objects/SiteModels.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The screen of a HUD slot as T (made on first use, or only when made already).
template <class T> T* SlotScreen(const std::shared_ptr<LazyPopup>& slot, bool make = true) {
    // Null comes back for an empty slot, for a screen of another type and, with make false, for a
    // screen not made yet, so callers have to test the result.
    if (!slot) return nullptr;
    return dynamic_cast<T*>(make ? slot->Value() : slot->CreatedValue());
}

// A popup of the scene made on first use under its popup layer, hidden, then kept.
template <class T> T* Lazy(WorldScene& scene, Motor::Ref<T>& held, const char* path) {
    // A held popup that is gone reads as null here and is loaded again. On failure nothing is
    // stored, so the next call makes a fresh attempt.
    if (T* live = held.Get()) return live;
    if (!UIManager::Verify()) return nullptr;
    UILayer* layer = scene.PopupLayer();
    T* made = UIManager::Instance()->LoadUI<T>(path, layer != nullptr ? layer->transform() : nullptr);
    if (made == nullptr) return nullptr;
    // The popup is closed before it is deactivated, so that one that loads already open does not
    // keep IsOpen set while hidden. The tile-change and close handlers read IsOpen to decide
    // whether there is anything to do.
    if (made->IsOpen) made->ClosePopupMenu();
    made->gameObject()->SetActive(false);
    held = made;
    return made;
}

// One set per install, owned jointly by the scene's openers through a shared_ptr. The expedition
// opener, its closer and its tile-change handler therefore all see the same popup.
struct FeaturePopups {
    Motor::Ref<UIMonsterSelectedPopupMenu> monster;
    Motor::Ref<UIHellGateInfoPopup> hellGate;
    Motor::Ref<DungeonInfoPopup> dungeonInfo;
    Motor::Ref<DungeonExpeditionPopup> expedition;
    Motor::Ref<StrangerJailListPopup> strangerJail;
};

// Elite sites open at once. A normal site goes through two asynchronous steps first, alliance
// names and then possibly march data, and its popup is opened only by the last callback. Any other
// target, or a normal site without a tile, opens nothing.
void OpenResourceInformation(WorldScene& scene, TileModel* target) {
    if (auto* elite = dynamic_cast<EliteResourceModel*>(target)) {
        if (auto* popup = SlotScreen<UIEliteResourceInformationPopup>(scene.UIEliteResourceInformationPopup))
            popup->Setup(elite);
        return;
    }
    auto* site = dynamic_cast<NormalResourceModel*>(target);
    if (site == nullptr || !site->Tile()) return;
    const auto& plantation = site->Tile()->Plantation();
    const auto appearance = plantation ? plantation->MarchAppearance() : nullptr;
    // The callbacks below may run after the scene or the site has gone, so they hold refs and look
    // both up again instead of keeping raw pointers.
    Motor::Ref<WorldScene> self(&scene);
    Motor::Ref<NormalResourceModel> held(site);
    auto open = [self, held] {
        WorldScene* live = self.Get();
        NormalResourceModel* at = held.Get();
        if (live == nullptr || at == nullptr) return;
        if (auto* popup = SlotScreen<UIResourceInformationPopup>(live->ResourceInformationUI))
            popup->Setup(at);
    };
    // The names of the territory's and the gatherer's alliances are fetched first; the player's own
    // gathering refreshes its march's extra data.
    auto afterNames = [open, held] {
        // The plantation is read again here, since the gatherer may have changed while the names
        // were being fetched. Only when the stationed user is the current player does the popup
        // wait for the march update; otherwise it opens directly.
        NormalResourceModel* at = held.Get();
        Controller::GameController* game = Controller::RunningGame();
        const auto user = game != nullptr ? game->CurrentUser() : nullptr;
        const auto& p = at != nullptr && at->Tile() ? at->Tile()->Plantation() : nullptr;
        if (p && user && p->StationedUserID() == user->ID())
            game->World().UpdateMarchExtraData(p->StationedMarchID(), open);
        else
            open();
    };
    // Zero means no alliance and is left out. Owner 7 with a gatherer of alliance 9 gives {7, 9};
    // an unowned tile with no gatherer gives an empty list, which is still passed on because
    // afterNames is what opens the popup.
    std::vector<int32_t> ids;
    if (const int32_t owner = site->OccupiedAllianceID(); owner != 0) ids.push_back(owner);
    if (appearance && appearance->AllianceID != 0) ids.push_back(appearance->AllianceID);
    AlliancePreferences::Instance()->Request(ids, afterNames);
}

} // namespace

// Meant to run once per scene: another call would assign new openers with an empty popup set, and
// the popups made before would no longer be found by them.
void InstallWorldFeaturePopups(WorldScene& scene) {
    auto popups = std::make_shared<FeaturePopups>();
    Motor::Ref<WorldScene> self(&scene);
    InstallThroneWorld(scene);
    // The callbacks are set again on each opening, since the popup is kept between uses. They
    // capture the scene as a ref because the popup stores them beyond this call.
    scene.OpenMonsterPopup = [self, popups](TileModel* target) {
        WorldScene* live = self.Get();
        auto* monster = dynamic_cast<NormalMonsterModel*>(target);
        if (live == nullptr || monster == nullptr) return;
        UIMonsterSelectedPopupMenu* popup =
            Lazy(*live, popups->monster, UIMonsterSelectedPopupMenu::AssetPath);
        if (popup == nullptr) return;
        popup->RequestUIVip = [self] {
            if (WorldScene* s = self.Get()) s->OnClickVipHud();
        };
        // Without a purchase popup in the current scene the request is dropped.
        popup->OpenPurchase = [](int32_t itemID, std::function<void()> closed) {
            if (IPurchasePopup* purchase = IPurchasePopup::OfCurrentScene())
                purchase->Open(Model::Item::Get(itemID), 0, std::move(closed), 0);
        };
        popup->OpenStaminaSlider = [](std::function<void(int32_t, int32_t)> use) {
            // The action is stored before the screen is opened, so it is already in place if the
            // screen reads it while opening.
            StaminaRecharge::PendingUse() = std::move(use);
            if (!ScreenOpeners::Current().Open(StaminaRechargeScreen))
                LogAssist::Info("World: no stamina recharge screen in this client");
        };
        popup->SetAttackEvent([self](void*, MonsterHuntEventArgs& args) {
            if (WorldScene* s = self.Get()) s->CallTroopMarchUIForAttckMonster(args);
        });
        popup->Show(monster);
        // The finder's starting level comes from the monster row of the tile family, then from the
        // family itself, then falls back to 1. With a current user, NextMonsterSearchLevel adjusts
        // it by the highest monster level killed. A result of 12 opens the finder with the
        // argument "monster:12".
        popup->SetSearchEvent([](void*, MonsterHuntEventArgs& args) {
            Controller::GameController* game = Controller::RunningGame();
            const auto user = game != nullptr ? game->CurrentUser() : nullptr;
            const auto family = Model::TileFamily::Get(args.TileFamilyID);
            auto row = family ? Model::Monster::Get(family->MonsterID()) : nullptr;
            int32_t level = row ? row->Level() : (family ? family->Level() : 1);
            if (user)
                level = WorldScene::NextMonsterSearchLevel(level, user->World().GetKilledMonsterMaxLevel());
            if (!ScreenOpeners::Current().Open(VipFinderScreen, "monster:" + std::to_string(level)))
                LogAssist::Info("World: no finder screen in this client");
        });
    };
    scene.OpenHellGateInfo = [self, popups](TileModel* target) {
        WorldScene* live = self.Get();
        auto* gate = dynamic_cast<HellGateModel*>(target);
        if (live == nullptr || gate == nullptr) return;
        UIHellGateInfoPopup* popup = Lazy(*live, popups->hellGate, UIHellGateInfoPopup::AssetPath);
        if (popup == nullptr) return;
        // The gate comes from the popup as an argument and is not captured, so a popup reused for
        // another gate does not rally against the earlier one.
        popup->Rally = [self](HellGateModel* at) {
            if (WorldScene* s = self.Get(); s != nullptr && at != nullptr) s->OnClickRally(at);
        };
        popup->Setup(gate);
    };
    scene.OpenDungeonInfo = [self, popups](TileModel* target) {
        if (WorldScene* live = self.Get())
            if (DungeonInfoPopup* popup = Lazy(*live, popups->dungeonInfo, DungeonInfoPopup::AssetPath))
                popup->ShowDungeonInfo(target);
    };
    scene.OpenDungeonExpedition = [self, popups](int64_t marchID, TileModel* target) {
        if (WorldScene* live = self.Get())
            if (auto* popup = Lazy(*live, popups->expedition, DungeonExpeditionPopup::AssetPath))
                popup->ShowDungeonExpedition(marchID, target);
    };
    // An ended expedition closes its popup when it is open; one never opened stays unmade.
    scene.CloseDungeonExpedition = [popups] {
        // Get is used here instead of Lazy, because Lazy would load the popup just to close it.
        if (DungeonExpeditionPopup* popup = popups->expedition.Get(); popup != nullptr && popup->IsOpen)
            popup->ClosePopupMenu();
    };
    scene.OpenStrangerJail = [self, popups](int32_t userID) {
        if (WorldScene* live = self.Get())
            if (auto* popup = Lazy(*live, popups->strangerJail, StrangerJailListPopup::AssetPath))
                popup->OpenPopupMenu(userID);
    };
    scene.OpenResourceInfo = [self](TileModel* target) {
        if (WorldScene* live = self.Get()) OpenResourceInformation(*live, target);
    };
    // A changed tile keeps the open expedition and elite site current.
    scene.DungeonExpeditionTileChanged = [popups](const std::shared_ptr<Model::World::Tile>& tile) {
        if (!tile) return;
        // The popup is touched only if it is open and confirms that it concerns this tile's
        // coordinates, so changes elsewhere on the map leave it alone.
        if (DungeonExpeditionPopup* popup = popups->expedition.Get();
            popup != nullptr && popup->IsOpen &&
            popup->OpenExpeditionDungeon(tile->Coordinate().X, tile->Coordinate().Y)) {
            Controller::GameController* game = Controller::RunningGame();
            const auto user = game != nullptr ? game->CurrentUser() : nullptr;
            std::shared_ptr<Model::World::March> march;
            // Takes the first of the player's marches headed for this tile; the !march test keeps
            // later matches from replacing it. Without a user or a match, march stays null and the
            // popup is simply updated.
            if (user)
                for (const auto& [id, each] : user->World().Marches())
                    if (!march && each && each->Destination() == tile->Coordinate()) march = each;
            if (march && march->Status() == Model::World::MarchStatus::Withdrawing)
                popup->ClosePopupMenu();
            else
                popup->OnUpdateExpeditionDungeon(tile);
        }
    };
    // Passing false to SlotScreen keeps a tile change from making the screen. The coordinates are
    // compared because the changed tile may be a different object from the one the popup holds.
    scene.EliteResourceTileChanged = [self](const std::shared_ptr<Model::World::Tile>& tile) {
        WorldScene* live = self.Get();
        if (live == nullptr || !tile) return;
        if (auto* elite =
                SlotScreen<UIEliteResourceInformationPopup>(live->UIEliteResourceInformationPopup, false);
            elite != nullptr && elite->IsOpen && elite->Tile() &&
            elite->Tile()->Coordinate() == tile->Coordinate()) {
            // Once the elite plantation is gone there is nothing left to show, so the popup
            // closes. Otherwise the layout is given the model now showing at that coordinate,
            // which is null if the cast finds no elite resource there.
            if (!tile->ElitePlantation())
                elite->ClosePopupMenu();
            else if (WorldModel* model = live->GetWorldModel())
                elite->UpdateLayout(
                    dynamic_cast<EliteResourceModel*>(model->GetShowingTile(tile->Coordinate())));
        }
    };
}

// Each entry pairs a member of SceneScreens with the function that loads its popup. The
// hand-written loaders also attach callbacks that lead back to the HUD scene; without a scene the
// popup is returned with those callbacks unset.
void RegisterWorldFeatureScreens() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    RegisterThroneScreens();
    factories.Register(
        {{&SceneScreens::UIResourceInformationPopup, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* popup = HudScreenFactories::Load<UIResourceInformationPopup>(load);
              if (popup != nullptr && load.scene != nullptr) {
                  // The popup keeps this callback, so the scene is held as a ref and checked at
                  // the time of the tap.
                  Motor::Ref<HudScene> scene(load.scene);
                  popup->CityBuffOpen = [scene] {
                      if (HudScene* live = scene.Get())
                          live->OpenCityBuffDetail(static_cast<int32_t>(Model::ModifierTrait::GatherAllRate));
                  };
              }
              return popup;
          }}});
    // The march composer every HUD scene keeps; the world opens it for its targets, the alliance's war
    // screens through the march composing opener.
    factories.Register(
        {HudScreenFactories::Declared<Marches::UIMarchTroopOrganizer>(SceneScreens::UIMarchTroopOrganizer)});
    // The jail (the city's slot) and the player's own bail list (the HUD's).
    factories.Register({HudScreenFactories::Plain<JailPopup>()});
    factories.Register({HudScreenFactories::Declared<RequestBailPopup>(SceneScreens::RequestBailPopup)});
    factories.Register(
        {{&SceneScreens::UIWatchtowerInfoPopup, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* popup = HudScreenFactories::Load<UIWatchtowerInfoPopup>(load);
              if (popup != nullptr && load.scene != nullptr) {
                  Motor::Ref<HudScene> scene(load.scene);
                  // Ignoring an alert inside the popup reaches the HUD scene through this
                  // callback, so the popup needs no knowledge of the scene that loaded it.
                  popup->Modified = [scene] {
                      if (HudScene* live = scene.Get()) live->UpdateAlert();
                  };
              }
              return popup;
          }}});
    factories.Register(
        {{&SceneScreens::UIEliteResourceInformationPopup, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* popup = HudScreenFactories::Load<UIEliteResourceInformationPopup>(load);
              if (popup != nullptr && load.scene != nullptr) {
                  Motor::Ref<HudScene> scene(load.scene);
                  popup->CityBuffOpen = [scene] {
                      if (HudScene* live = scene.Get())
                          live->OpenCityBuffDetail(static_cast<int32_t>(Model::ModifierTrait::GatherAllRate));
                  };
                  // The owners' short list is the alliance screens'.
                  popup->AllianceSimpleListOpen = [scene](const std::vector<int32_t>& ids) {
                      if (HudScene* live = scene.Get())
                          if (auto* bind = SlotScreen<HudScreens::IAllianceUIBind>(live->AllianceUI))
                              bind->RequestAllianceSimpleList(ids);
                  };
              }
              return popup;
          }}});
}

} // namespace Tarnwick::Skarvo::Client
