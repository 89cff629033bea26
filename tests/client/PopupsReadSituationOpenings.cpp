// The popups that answer what the rest of the world brought about: a returning player's login after the
// server moved his city while he was dormant shows its notice at the city's set-up; back, he leads his
// alliance but holds no throne, and his hand-over of its leadership asks whether to hand it over.

#include <string>
#include <vector>

#include "alliance/UIAllianceMemberPopup.h"
#include "data/Popup.h"
#include "tests/client/AllianceOpeningSteps.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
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
    };
}

} // namespace Tarnwick::Skarvo::Testing
