// The popups of a rally's second member as the sample alliance's Master opens them on the world map, after
// the rally's openings declared his rally on the neighbour's castle, which the alliance's Manager (Ingrid, a
// member who never logs in) joined at once: her dismissal from her card, which the server refuses while her
// troops wait in the rally; her row's send-home in the rally's member list, from the war screen's rally row;
// then, sent home, the member list's disband asked of the Master left alone in his rally. Last, back in the
// city, the welcome mail's reward taken from the mail box's system list shows what it gave.

#include <functional>
#include <string>
#include <vector>

#include "alliance/AllianceBattleMemberListPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "city/scene/CityScene.h"
#include "controllers/GameController.h"
#include "hud/UIBaseHUD.h"
#include "model/records/Mail.h"
#include "model/records/MailCategory.h"
#include "model/user/User.h"
#include "social/mail/MailPopups.h"
#include "social/mail/MailRows.h"
#include "tests/client/AllianceOpeningSteps.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using namespace AllianceOpeningSteps;

// The member list's grade of the Managers, opened to show its members (Ingrid alone).
constexpr int ManagerGroup = 1;

// The rally's member list, from the war screen's rally row.
std::vector<Step> TheRallysMembers(const ScreenTaps& tap, std::vector<Step> then) {
    std::vector<Step> steps{OnTheAllianceButton(tap), OnTheWarEntry(tap), OnTheRallyRow(tap, "Btn")};
    for (Step& step : then)
        steps.push_back(std::move(step));
    return OnTheMap(tap, std::move(steps));
}

// The send-home of the member list's row of a participant other than the player.
Step OnTheOtherMembersSendHome(const ScreenTaps& tap) {
    return CityOpeningSteps::TapRow<Client::AllianceBattleMemberListItem>(
        tap, "Btn1", [](Client::AllianceBattleMemberListItem& row) {
            const Model::User* me = WorldOpeningSteps::Player();
            return me != nullptr && row.UserID != 0 && row.UserID != me->ID();
        });
}

// The member list's own action (the host's disband).
Step OnTheListsAction(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        Motor::Transform* node =
            shown != nullptr ? ShownNamed(shown->transform(), "Disband_Withdraw_Btn") : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// Back in the city from the map, by its HUD's city button.
Step ToTheCity(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (CityOpeningSteps::City() != nullptr) return true;
        Client::WorldScene* world = WorldOpeningSteps::World();
        Client::UIBaseHUD* hud = world != nullptr ? world->HUD() : nullptr;
        Motor::Transform* city =
            hud != nullptr ? Shown(hud->transform(), "Group_Bottom/Group_Common/btn_World/btn") : nullptr;
        return city != nullptr && tap.onVisible(city);
    };
}

// The city HUD's mail button.
Step OnTheMailButton(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::CityScene* city = CityOpeningSteps::City();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        Motor::Transform* menu = hud != nullptr ? ShownNamed(hud->transform(), "Group_Menu") : nullptr;
        Motor::Transform* button = menu != nullptr ? ShownNamed(menu, "03_btn") : nullptr;
        return button != nullptr && tap.onVisible(button);
    };
}

// The mail box's system category.
Step OnTheSystemMails(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* item : shown->transform()->GetComponentsInChildren<Client::UIMailCategoryListItem>())
            if (item->gameObject()->activeInHierarchy() &&
                item->Categroy() == Model::Mails::MailCategory::System) {
                Motor::Transform* face = ShownNamed(item->transform(), "DetailBtn");
                return tap.onVisible(face != nullptr ? face : item->transform());
            }
        return false;
    };
}

// A mail whose reward waits.
bool RewardWaits(Client::MailListItem& row) {
    if (!row.Data || !Client::Controller::GameController::Verify()) return false;
    const auto mail = row.Data->Mail(*Client::Controller::GameController::Instance());
    return mail && mail->Reward() && !mail->IsRewardReceived();
}

// The open system mail's reward button.
Step OnTheMailsReward(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        auto* notice = dynamic_cast<Client::SystemMessagePopup*>(shown);
        Client::Button* confirm = notice != nullptr ? notice->ConfirmButton() : nullptr;
        return confirm != nullptr && confirm->gameObject()->activeInHierarchy() &&
               tap.onVisible(confirm->transform());
    };
}

} // namespace

std::vector<PopupOpening> RallyMemberPopupOpenings(const ScreenTaps& tap) {
    return {
        // The Manager's card, from the alliance's member list: its dismissal confirmed, and refused.
        {"CantLeaveAllianceMarch",
         {"the dismissal of a member whose troops wait in the Master's rally",
          OnTheMap(tap, {OnTheAllianceButton(tap), OnScreen(tap, "Group_Bottom/Group_Btn/Btn2"),
                         OnPart<Client::UIAllianceGroup>(tap, "Btn", ManagerGroup),
                         OnPart<Client::UIAllianceMember>(tap, "Group_Btn/Btn"),
                         CityOpeningSteps::TapPath(tap, "02_Description", "btn"),
                         CityOpeningSteps::OnStackTop(tap, "02_Confirm"), CityOpeningSteps::Wait()})}},
        {"RallyWithdraw",
         {"the rally's member list's send-home of the waiting member",
          TheRallysMembers(tap, {OnTheOtherMembersSendHome(tap)})}},
        // The member sent home (the question's OK), the list's disband asks first.
        {"RallyDisband",
         {"the rally's member list's disband, the host left alone in his rally",
          TheRallysMembers(tap,
                           {OnTheOtherMembersSendHome(tap), CityOpeningSteps::OnStackTop(tap, "02_Confirm"),
                            CityOpeningSteps::Wait(), OnTheListsAction(tap)})}},
        // Last: the welcome mail's reward, taken back in the city.
        {"Reward",
         {"the welcome mail's reward taken from the mail box's system list",
          {ToTheCity(tap), CityOpeningSteps::Wait(), CityOpeningSteps::Wait(), CityOpeningSteps::Wait(),
           OnTheMailButton(tap), OnTheSystemMails(tap),
           CityOpeningSteps::TapRow<Client::MailListItem>(tap, "Group", RewardWaits), OnTheMailsReward(tap),
           CityOpeningSteps::Wait()}}},
    };
}

} // namespace Tarnwick::Skarvo::Testing
