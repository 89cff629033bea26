// The march popups the world scene opens for its tile menus and for the reinforcement list's rows: the
// speed-up and recall items, a march's troops, the scout confirmation and the reinforcements of a place.
#include "world/scene/WorldScene.h"

#include <map>
#include <vector>

#include "app/scenes/UILayer.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "data/TileFamily.h"
#include "engine/GameObject.h"
#include "hud/MarchHeroPicking.h"
#include "hud/ScreenOpeners.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/Tile.h"
#include "ui/popups/UIManager.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Client {

// Loads the popup on first use and keeps it in the slot, so later calls return the same instance.
// Without a UI manager, a popup layer or the asset it returns null and leaves the slot empty, and
// the next call tries again.
template <class T> T* WorldScene::LoadPopup(Motor::Ref<T>& slot, const char* path) {
    if (slot.Get() == nullptr && UIManager::Verify() && PopupLayer() != nullptr) {
        if (T* popup = UIManager::Instance()->LoadUI<T>(path, PopupLayer()->transform())) {
            // A freshly loaded popup is kept inactive, so that loading alone does not put it on
            // the screen.
            popup->gameObject()->SetActive(false);
            slot = popup;
        }
    }
    return slot.Get();
}

MarchTroopInfoPopup* WorldScene::TroopInfoPopup() {
    return LoadPopup(troopInfoPopup, MarchTroopInfoPopup::AssetPath);
}

namespace {

// The newest scout report the player keeps of a tile, in the mail screens.
void OpenKeptScoutReport(Skarvo::Model::World::Coordinate at) {
    // The report is addressed by its tile as text: x 12 and y 34 give "12,34". If no screen takes
    // the request, only a log line is written.
    if (!ScreenOpeners::Current().Open(ScoutReportScreen, std::to_string(at.X) + "," + std::to_string(at.Y)))
        LogAssist::Info("World: no scout report screen in this client");
}

} // namespace

UIMarchScoutPopup* WorldScene::ScoutPopup() {
    UIMarchScoutPopup* popup = scoutPopup.Get();
    // A popup that is already loaded returns here, so the report callback is assigned once, right
    // after loading.
    if (popup != nullptr) return popup;
    popup = LoadPopup(scoutPopup, UIMarchScoutPopup::AssetPath);
    if (popup != nullptr) popup->OpenScout = &OpenKeptScoutReport;
    return popup;
}

UIReinforcementsPopup* WorldScene::ReinforcementsPopup() {
    UIReinforcementsPopup* popup = reinforcementsPopup.Get();
    // The three callbacks below are wired once, when the popup is first loaded. They stay with it
    // for later openings, so they hold a Ref to the scene and look it up on each call.
    if (popup != nullptr) return popup;
    popup = LoadPopup(reinforcementsPopup, UIReinforcementsPopup::AssetPath);
    if (popup == nullptr) return nullptr;
    Motor::Ref<WorldScene> self(this);
    popup->OpenSpeedUp = [self](const Skarvo::Model::AllianceMarchInfo& info) {
        WorldScene* scene = self.Get();
        UIMarchBuffPopup* buff = scene != nullptr ? scene->MarchBuffPopup() : nullptr;
        if (buff == nullptr) return;
        // A reinforcing march is the player's or an alliance member's: one that has gone is not sped up.
        buff->VerifyMarch = &UIMarchBuffPopup::VerifyAllianceMarch;
        // The list knows a march only by its alliance info, so the popup is set up from the ID,
        // end time and status; the OpenMarchBuff opener hands over the player's own March instead.
        buff->Setup(Skarvo::Model::ModifierTrait::ShortenMarchRate, info.MarchID, info.EndTime, info.Status);
    };
    popup->OpenTroopInfo = [self](const UIReinforcementsListData& row) {
        WorldScene* scene = self.Get();
        MarchTroopInfoPopup* info = scene != nullptr ? scene->TroopInfoPopup() : nullptr;
        // A row without march info has no troops to show and is ignored.
        if (info == nullptr || !row.currentMarchInfo) return;
        Skarvo::Model::Alliance* alliance = scene->CurrentAlliance();
        std::vector<std::shared_ptr<Skarvo::Model::World::HeroAppearance>> heroes;
        for (const auto& hero : row.currentMarchInfo->Heroes())
            heroes.push_back(hero);
        // Heroes and troops are copied into the containers that Setup takes, the troops as counts
        // keyed by troop ID. A missing alliance or short name becomes an empty text.
        std::map<int32_t, int32_t> troops;
        for (const auto& [id, count] : row.currentMarchInfo->Troops())
            troops[id] = count;
        info->Setup(alliance != nullptr ? alliance->General().ShortName().value_or("") : std::string(),
                    row.userName, heroes, troops);
    };
    popup->OpenComposer = [self](const std::string& name, Coordinate target, int32_t tileFamilyID) {
        WorldScene* scene = self.Get();
        if (scene == nullptr) return;
        // The composer is opened first and given its confirm event afterwards, so this support
        // march is sent by the handler below.
        scene->OpenMarchComposer(name, target, Skarvo::Model::World::MarchTrait::SupportUser, tileFamilyID);
        // The set-out sends the reinforcement and closes the list.
        if (Marches::UIMarchTroopOrganizer* composer = scene->MarchComposer()) {
            composer->SetConfirmEvent([self](void*, const Marches::UITroopMarchSetOutEventArgs& args) {
                // The set-out comes well after the composer was opened, so the scene is looked up
                // again instead of reusing the pointer from above.
                WorldScene* current = self.Get();
                if (current == nullptr) return;
                if (Controller::GameController::Verify())
                    Controller::GameController::Instance()->World().BeginMarch(args.Destination,
                                                                               args.Parameter, nullptr);
                // The slot is read directly, because ReinforcementsPopup() would load the popup
                // just to close it.
                if (UIReinforcementsPopup* list = current->reinforcementsPopup.Get()) list->ClosePopupMenu();
            });
        }
    };
    return popup;
}

void WorldScene::OnExploreDungeon(const std::string& targetName, Coordinate destination,
                                  std::shared_ptr<Skarvo::Model::World::MarchParameter> parameter) {
    if (worldModel.Get() == nullptr || !Controller::GameController::Verify()) return;
    Controller::GameController* game = Controller::GameController::Instance();
    // The name is copied into the reply, which may arrive after this call has returned. A null
    // march means that none was started, and then no toast is shown.
    game->World().BeginMarch(destination, std::move(parameter),
                             [game, targetName](std::shared_ptr<Skarvo::Model::World::March> march) {
                                 if (!march) return;
                                 if (auto& show = game->Presenter().ShowToast)
                                     show(Skarvo::Model::ToastTrait::DungeonMarch, targetName, "", 0);
                             });
}

// Fills the hooks through which the tile menus open popups. Each hook checks its target before it
// asks for the popup, so a stale or unsuitable target does not cause a load.
void WorldScene::InstallPopupOpeners() {
    OpenMarchBuff = [this](Skarvo::Model::ModifierTrait trait, int64_t marchID) {
        Skarvo::Model::User* user = CurrentUser();
        // The march is looked up by ID at the moment of the click: one that has ended in the
        // meantime opens nothing.
        auto march = user != nullptr ? user->World().GetMarch(marchID) : nullptr;
        UIMarchBuffPopup* popup = march ? MarchBuffPopup() : nullptr;
        if (popup != nullptr) popup->Setup(trait, *march);
    };
    OpenTroopInfo = [this](int64_t marchID) {
        Skarvo::Model::User* user = CurrentUser();
        auto march = user != nullptr ? user->World().GetMarch(marchID) : nullptr;
        MarchTroopInfoPopup* popup = march ? TroopInfoPopup() : nullptr;
        if (popup == nullptr) return;
        Skarvo::Model::Alliance* alliance = CurrentAlliance();
        std::vector<std::shared_ptr<Skarvo::Model::World::HeroAppearance>> heroes;
        for (const auto& hero : march->Heroes())
            heroes.push_back(hero);
        std::map<int32_t, int32_t> troops;
        for (const auto& [id, count] : march->Troops())
            troops[id] = count;
        // The short name needs both a loaded alliance and a non-zero alliance ID on the user, so a
        // player without an alliance is shown with no tag.
        const std::string shortName = alliance != nullptr && user->Alliance().AllianceID() != 0
                                          ? alliance->General().ShortName().value_or("")
                                          : std::string();
        popup->Setup(shortName, user->General().Name().value_or(""), heroes, troops);
    };
    OpenScoutReport = &OpenKeptScoutReport;
    OpenScoutPopup = [this](std::shared_ptr<Skarvo::Model::UserAppearance> owner, int32_t allianceID,
                            Coordinate location, std::function<void()> confirm) {
        UIMarchScoutPopup* popup = ScoutPopup();
        if (popup == nullptr) return;
        // The most specific target wins: a known owner is used even if an alliance ID is given
        // too, then the alliance, and a place with neither is described by its location alone.
        if (owner)
            popup->Setup(std::move(owner), location, std::move(confirm));
        else if (allianceID != 0)
            popup->Setup(allianceID, location, std::move(confirm));
        else
            popup->Setup(location, std::move(confirm));
    };
    OpenDungeonHeroPicker = [this](TileModel* dungeon) {
        // The dungeon's ID comes from its tile family, so a model without a tile or family cannot
        // start the picker.
        auto family = dungeon != nullptr && dungeon->Tile() ? dungeon->Tile()->Family() : nullptr;
        if (!family) return;
        DungeonHeroPickRequest request;
        request.TargetName = dungeon->Name();
        request.Location = dungeon->Location();
        request.DungeonID = family->DungeonID();
        Motor::Ref<WorldScene> self(this);
        // The picker only chooses the heroes; its confirmation comes back here and
        // OnExploreDungeon begins the march, provided the scene still exists.
        request.Confirm = [self](const std::string& name, Coordinate destination,
                                 std::shared_ptr<Skarvo::Model::World::MarchParameter> parameter) {
            if (WorldScene* scene = self.Get())
                scene->OnExploreDungeon(name, destination, std::move(parameter));
        };
        if (!DungeonHeroPicking::Open(std::move(request)))
            LogAssist::Info("World: the dungeon hero picker is not part of this client");
    };
    OpenReinforcements = [this](Client::Scenes::Model* target) {
        // The menu passes a general scene model. Anything but a tile casts to null, and the popup
        // is then neither loaded nor opened.
        auto* tile = dynamic_cast<TileModel*>(target);
        UIReinforcementsPopup* popup = tile != nullptr ? ReinforcementsPopup() : nullptr;
        if (popup != nullptr) popup->Setup(tile);
    };
}

} // namespace Tarnwick::Skarvo::Client
