// The popups of a castle grown past the beginner's years and of an alliance's territory, as a veteran player
// meets them: his next castle upgrade asks whether the beginner's shield may go; the capital of the alliance
// he leads asks whether it may be destroyed; the castle raised past the level that may still move, the server
// list refuses his move.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceMainPopup.h"
#include "alliance/territory/UIAllianceBuildingMenu.h"
#include "alliance/territory/UIAllianceTerritory.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/CastleModel.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "core/RequestCounter.h"
#include "data/AllianceContent.h"
#include "data/FunctionType.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "hud/HudSceneFx.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using CityOpeningSteps::FindActive;
using CityOpeningSteps::Ring;
using CityOpeningSteps::TapPath;
using CityOpeningSteps::Wait;
using WorldOpeningSteps::MoveToOtherServer;
using WorldOpeningSteps::OnMinimap;
using WorldOpeningSteps::OnWorldHud;
using WorldOpeningSteps::Player;
using WorldOpeningSteps::ToWorld;

bool IsCastle(Client::BuildingModel& model) {
    return dynamic_cast<Client::CastleModel*>(&model) != nullptr;
}

// The castle's upgrade screen from its ring, and its instant upgrade.
Step OpenCastleUpgrade() {
    return Ring(Model::FunctionType::Upgrade, IsCastle);
}
Step TapInstantUpgrade(const ScreenTaps& tap) {
    return TapPath(tap, "Button_box", "01_btn");
}

// Whether the screens take taps: no show of the city (a castle's level-up) runs or waits, none holds them.
bool TakingTaps() {
    Client::CityScene* city = CityOpeningSteps::City();
    const Client::HudSceneFx* shows = city != nullptr ? city->SceneFx() : nullptr;
    return Client::UIManager::Verify() && Client::UIManager::Instance()->UIBlockRequest().Count() == 0 &&
           (shows == nullptr || (!shows->ProcessingEffect() && shows->ProcessList().empty()));
}

// The castle raised for gold, one instant upgrade after another, until it stands past the level that may
// still move to another server: the open question's OK tapped (the shield's end, the gold price's button),
// the castle's upgrade screen opened from its ring and its instant upgrade tapped, each once the city's
// level-up show lets the screens take taps again; ready once the player's copy has the castle there.
class CastleRaise {
public:
    explicit CastleRaise(const ScreenTaps& tap) : tap(tap) {}
    bool operator()() {
        if (++frames % 12 != 0 || !TakingTaps()) return false;
        Model::User* user = Player();
        if (user == nullptr) return false;
        if (user->City().CastleLevel() > Model::MagicValue::Get("magic.InitValue.ServerMovingMaxCastleLevel"))
            return true;
        if (Client::CommonPopupBase* top = Client::UIManager::Instance()->StackTop();
            top != nullptr && top->IsOpen) {
            for (const char* ok : {"02_Confirm", "03_Amount"})
                if (Motor::Transform* button = FindActive(top->transform(), ok)) tap.onVisible(button);
            return false;
        }
        for (Client::UIBuildingUpgrade* screen :
             Motor::Object::FindObjectsOfType<Client::UIBuildingUpgrade>(false))
            if (screen->gameObject()->activeInHierarchy() && screen->IsOpen && TapInstantUpgrade(tap)(screen))
                return false;
        OpenCastleUpgrade()(nullptr);
        return false;
    }

private:
    const ScreenTaps& tap;
    int frames = 0;
};

// A tap on the control at `path` of the first drawn part of kind T of the newest screen that `pick` takes.
template <class T> Step OnPart(const ScreenTaps& tap, std::function<bool(T&)> pick, std::string path) {
    return [&tap, pick, path](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (part->gameObject()->activeInHierarchy() && pick(*part))
                if (Motor::Transform* node = part->transform()->Find(path);
                    node != nullptr && node->gameObject()->activeInHierarchy())
                    return tap.onVisible(node);
        return false;
    };
}

// The city HUD's alliance button.
Step OnAllianceButton(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::CityScene* city = CityOpeningSteps::City();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        Motor::Transform* button =
            hud != nullptr ? hud->transform()->Find("Group_Bottom/Group_Common/Group_Menu/05_btn") : nullptr;
        return button != nullptr && button->gameObject()->activeInHierarchy() && tap.onVisible(button);
    };
}

// The alliance's territory from its main screen, and the tab of that kind from the territory's summary.
std::vector<Step> ToTerritoryTab(const ScreenTaps& tap, Client::TabTrait tab) {
    return {OnAllianceButton(tap),
            OnPart<Client::UIAllianceLandingPageItem>(
                tap,
                [](Client::UIAllianceLandingPageItem& item) {
                    return item.Data && item.Data->content &&
                           item.Data->content->Trait() == Model::AllianceContentTrait::AllianceTerritory;
                },
                "Button"),
            OnPart<Client::UISummaryItem>(
                tap, [tab](Client::UISummaryItem& item) { return item.Trait == tab; }, "Bar/Btn")};
}

} // namespace

NewPlayerRound VeteranPopupOpenings(const ScreenTaps& tap) {
    auto raise = std::make_shared<CastleRaise>(tap);
    NewPlayerRound round;
    // The capital's destruction, asked from its menu in the territory's capital tab.
    std::vector<Step> destroy = ToTerritoryTab(tap, Client::TabTrait::Capital);
    destroy.push_back(OnPart<Client::UIAllianceCapitalMenu>(
        tap, [](Client::UIAllianceCapitalMenu&) { return true; }, "Btn_Group/BtnA"));
    round.openings = {
        {"RemoveBeginnerShield",
         {"the castle's instant upgrade to the level that ends the beginner's shield",
          {OpenCastleUpgrade(), TapInstantUpgrade(tap)}}},
        // He leads the sample alliance, whose capital stands: its menu offers its destruction.
        {"AllianceBuildingDestroy", {"the alliance capital's destruction in the territory", destroy}},
        // Raised past the level that may move (the shield's end confirmed), he asks the server list's move.
        {"TeleportUnableCastleLevel",
         {"the server list's move with the castle past the level that may move",
          {ToWorld(tap), Wait(), OnWorldHud(tap, "Btn_WorldMap"), OnMinimap(tap, "btn_ServerMap"), Wait(),
           MoveToOtherServer(tap)}}},
    };
    round.ready = [raise](std::size_t next) { return next < 2 ? TakingTaps() : (*raise)(); };
    return round;
}

} // namespace Tarnwick::Skarvo::Testing
