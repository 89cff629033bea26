// The popups of a rally's second member as the sample alliance's Master opens them on the world map, after
// the rally's openings declared his rally on the neighbour's castle, which the alliance's Manager (Ingrid, a
// member who never logs in) joined at once: her dismissal from her card, which the server refuses while her
// troops wait in the rally; her row's send-home in the rally's member list, from the war screen's rally row;
// then, sent home, the member list's disband asked of the Master left alone in his rally.

#include <functional>
#include <string>
#include <vector>

#include "alliance/AllianceBattleMemberListPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "model/user/User.h"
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

// The steps after the map is shown again (the world map's openings end on the minimap).
std::vector<Step> OnTheMap(const ScreenTaps& tap, std::vector<Step> then) {
    std::vector<Step> steps{ToTheMap(tap)};
    for (Step& wait : Waiting(12))
        steps.push_back(std::move(wait));
    for (Step& step : then)
        steps.push_back(std::move(step));
    return steps;
}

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
    };
}

} // namespace Tarnwick::Skarvo::Testing
