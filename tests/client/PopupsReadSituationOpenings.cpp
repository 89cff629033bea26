// The popups that answer what the rest of the world brought about: a returning player's login after the
// server moved his city while he was dormant shows its notice at the city's set-up.

#include <string>
#include <vector>

#include "data/Popup.h"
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

} // namespace

std::vector<PopupOpening> DormantReturnPopupOpenings(const ScreenTaps&) {
    return {{"SubDormantUserReturn",
             {"the city's set-up after a login whose city the server moved while the player was dormant",
              {OnTop("SubDormantUserReturn")}}}};
}

} // namespace Tarnwick::Skarvo::Testing
