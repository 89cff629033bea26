// The popups that answer what the rest of the world brought about: a returning player's login after the
// server moved his city while he was dormant shows its notice at the city's set-up; back, he leads his
// alliance but holds no throne, and his hand-over of its leadership asks whether to hand it over. A new
// player who joins another player's open alliance is dismissed by its Master while its screens are open.
// The returning player pays twice in the store for the only-once starter package while the store asks for a
// restore first: the cash shop's next opening restores the first payment, which the server grants, and the
// one after restores the second, which the server refuses, and the client says the payment failed.

#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceListPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "data/Popup.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "hud/UIHUDWidgets.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/records/LoginParameter.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "net/connection/Routes.h"
#include "shop/CashShop.h"
#include "tests/client/AllianceOpeningSteps.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;

// Whether the popup on top of the UI manager's stack is open on that row: one the login or a push opened,
// with nothing for the player to tap first.
Step OnTop(std::string id) {
    return [id](Client::PopupMenuBase*) {
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        const auto* factor = top != nullptr && top->IsOpen ? top->GetFactor<Client::PopupFactor>() : nullptr;
        return factor != nullptr && factor->popupData && std::string(factor->popupData->ID()) == id;
    };
}

// The popup of that row closed by its confirm, when it is still on top.
Step Dismissed(const ScreenTaps& tap, std::string id) {
    return [&tap, id](Client::PopupMenuBase* shown) {
        return !OnTop(id)(shown) || CityOpeningSteps::OnStackTop(tap, "02_Confirm")(shown);
    };
}

// The member list's group of the Elders, opened to show them.
constexpr int ElderGroup = 2;

// Another player of the new player's world, who founds an alliance that admits anyone and, its Master,
// dismisses a newcomer: his client's requests go through the server's dispatch as a session's do, on a
// session of his own.
class OtherMaster {
public:
    static constexpr const char* AllianceName = "Oakshield";
    explicit OtherMaster(Tools::LocalGameServer& server) : server(server) {}

    // Logged in, with his alliance founded (once).
    bool Founded() {
        if (founded) return true;
        if (!Ask(Routes::Account::Login.Name,
                 {Tools::RouteValues::Body(std::make_shared<Model::LoginParameter>(
                     "other-master", "token-1", 0, Model::ClientMarket::GoogleStore, "14", "US", "en"))})
                 .Result)
            return false;
        founded = Ask(Routes::Alliance::Create.Name,
                      {Tools::RouteValues::Body(std::make_shared<Model::AllianceCreateParameter>(
                          AllianceName, "OAK", "Newcomers are welcome."))})
                      .Result.has_value();
        return founded;
    }
    // The member dismissed; true once the server took the dismissal.
    bool Dismiss(int32_t userID) {
        return Ask(Routes::Alliance::Kick.Name, {Tools::RouteValues::Body(userID)}).What ==
               Tools::ServerReply::Kind::Result;
    }

private:
    Tools::ServerReply Ask(std::string_view route, std::vector<Tools::ValueBody> args) {
        Tools::ReceivedRequest request;
        request.Route = std::string(route);
        request.Session = Session;
        request.Args = std::move(args);
        return server.Handle(request);
    }
    // A session number no connection of the round's client takes.
    static constexpr std::size_t Session = 1000000;
    Tools::LocalGameServer& server;
    bool founded = false;
};

Client::CityScene* CityReady() {
    return CityOpeningSteps::City();
}

// Back to the city from the minimap where the server list left the player: the minimap closed by the back
// key, then the world map left by its HUD's city button.
Step ToCity(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (CityReady() != nullptr) return true;
        if (!Client::SceneManager::Verify()) return false;
        auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
        Client::UIBaseHUD* hud = scene != nullptr && scene->ReadyToHandler ? scene->HUD() : nullptr;
        Motor::Transform* city = AllianceOpeningSteps::Shown(hud != nullptr ? hud->transform() : nullptr,
                                                             "Group_Bottom/Group_Common/btn_World/btn");
        if (city == nullptr) {
            tap.back();
            return true;
        }
        return tap.onVisible(city);
    };
}

// The join button of the alliance list's row of that alliance.
Step JoinAlliance(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::UIAllianceListItem>()) {
            if (!row->gameObject()->activeInHierarchy() || !row->Data || !row->Data->Leaflet ||
                row->Data->Leaflet->AllianceName.value_or("") != name)
                continue;
            Client::Button* join = row->RedButton();
            return join != nullptr && join->gameObject()->activeInHierarchy() &&
                   tap.onVisible(join->transform());
        }
        return false;
    };
}

// The city HUD's gold button, which opens the cash shop.
Step OnGold(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::CityScene* city = CityReady();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        Client::UIResourceButton* gold = hud != nullptr ? hud->CashButton() : nullptr;
        return gold != nullptr && gold->gameObject()->activeInHierarchy() && tap.onVisible(gold->transform());
    };
}

// The buy button of the cash shop's only-once package.
Step BuyOnlyOncePackage(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* cell : shown->transform()->GetComponentsInChildren<Client::CashShopListItem>())
            if (cell->gameObject()->activeInHierarchy() && cell->Data && cell->Data->Factor.IsOnlyOne())
                if (Motor::Transform* buy = CityOpeningSteps::FindActive(cell->transform(), "Buy_Btn"))
                    return tap.onVisible(buy);
        return false;
    };
}

} // namespace

std::vector<PopupOpening> DormantReturnPopupOpenings(const ScreenTaps& tap) {
    using AllianceOpeningSteps::OnPart;
    using AllianceOpeningSteps::OnScreen;
    return {
        {"SubDormantUserReturn",
         {"the city's set-up after a login whose city the server moved while the player was dormant",
          {OnTop("SubDormantUserReturn")}}},
        // The Master who holds no throne hands his grade to the Elder: the first choice on the Elder's card,
        // then its confirm.
        {"AllianceLeaderChange",
         {"an elder's card's leadership handed over by a Master who is not the king",
          {Dismissed(tap, "SubDormantUserReturn"), CityOpeningSteps::Wait(),
           CityOpeningSteps::OnHudNamed(tap, {"Group_Bottom"}, "Group_Common/Group_Menu/05_btn"),
           OnScreen(tap, "Group_Bottom/Group_Btn/Btn2"),
           OnPart<Client::UIAllianceGroup>(tap, "Btn", ElderGroup),
           OnPart<Client::UIAllianceMember>(tap, "Group_Btn/Btn"),
           CityOpeningSteps::TapPath(tap, "02_Contents", "Text1"),
           CityOpeningSteps::TapPath(tap, "03_Btn", "02_btn")}}},
        // The round's store asks for a restore first at every payment, keeping what it was paid.
        {"ErrorPayment",
         {"the cash shop's restore of a second payment of its only-once package",
          {OnGold(tap), CityOpeningSteps::Wait(), BuyOnlyOncePackage(tap), CityOpeningSteps::Wait(),
           BuyOnlyOncePackage(tap), CityOpeningSteps::Wait(), CityOpeningSteps::Back(tap),
           CityOpeningSteps::Wait(), OnGold(tap), CityOpeningSteps::Wait(), CityOpeningSteps::Wait(),
           OnTop("Reward"), CityOpeningSteps::Back(tap), CityOpeningSteps::Wait(),
           CityOpeningSteps::Back(tap), CityOpeningSteps::Wait(), OnGold(tap), CityOpeningSteps::Wait(),
           CityOpeningSteps::Wait()}}},
    };
}

} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {

std::vector<PopupOpening> DismissalPopupOpenings(const ScreenTaps& tap, Tools::LocalGameServer& server) {
    auto master = std::make_shared<OtherMaster>(server);
    const Step founded = [master](Client::PopupMenuBase*) { return master->Founded(); };
    const Step joined = [](Client::PopupMenuBase*) {
        Model::User* user = WorldOpeningSteps::Player();
        return user != nullptr && user->Alliance().AllianceID() != 0;
    };
    const Step dismissed = [master](Client::PopupMenuBase*) {
        Model::User* user = WorldOpeningSteps::Player();
        return user != nullptr && master->Dismiss(user->ID());
    };
    std::vector<Step> steps = {
        founded,
        ToCity(tap),
        CityOpeningSteps::Wait(),
        ToCity(tap),
        CityOpeningSteps::OnHudNamed(tap, {"Group_Bottom"}, "Group_Common/Group_Menu/05_btn"),
        JoinAlliance(tap, OtherMaster::AllianceName),
        CityOpeningSteps::Wait(),
        joined};
    // Joined, his alliance's main screen shows when its Master dismisses him.
    for (int i = 0; i < 6; ++i)
        steps.push_back(CityOpeningSteps::Wait());
    steps.push_back(dismissed);
    steps.push_back(CityOpeningSteps::Wait());
    return {{"DimissedAllianceMember",
             {"another player's open alliance's Master dismissing the new player while its screens are open",
              steps}}};
}

} // namespace Tarnwick::Skarvo::Testing
