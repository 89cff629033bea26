/*
 * Exercises an alliance's member component inside a real Alliance: grade caps, the master's seat,
 * the permission check for each action, joins from a User, grade names, applicants, invitations
 * and the member list reply. The fixture puts the caps into the alliance's modifier status before
 * Setup, and Roster then adds one member per grade, so that a user id stands for a grade in the
 * permission tests. The alliance's Leaflet holds its own member count and master, so tests also
 * read it after a change. Refusals are compared as exception codes through CodeOf, with
 * ExceptionCode::Unknown as the value for a permitted action.
 */
#include "model/alliance/AllianceMemberComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Testing::CodeOf;
using G = AllianceMemberGrade;
using A = AllianceMemberAction;

namespace {

// Builds a record without adding it to an alliance. The name follows from the id, which is how a
// test can expect "Lord1" as the master's name on the leaflet.
std::shared_ptr<AllianceMember> Member(int32_t id, G grade, int32_t power = 100) {
    return std::make_shared<AllianceMember>(id, "Lord" + std::to_string(id), 10, 5, power, grade, 9400001);
}

// An alliance set up with caps: members 50, Normal 4, Elder 2, Manager 1.
class AllianceMemberComponentTest : public ::testing::Test {
protected:
    // Interns get no cap of their own here: their limit is worked out from the member cap and the
    // current number of members.
    void SetUp() override {
        alliance.Status().UpdateValue(ModifierTrait::AllianceMemberCount, 1, 50);
        alliance.Status().UpdateValue(ModifierTrait::AllianceRank2Count, 1, 4);
        alliance.Status().UpdateValue(ModifierTrait::AllianceRank3Count, 1, 2);
        alliance.Status().UpdateValue(ModifierTrait::AllianceRank4Count, 1, 1);
        alliance.Setup();
    }
    AllianceComponents::AllianceMemberComponent& members() { return alliance.Member(); }
    // Master 1, Manager 2, Elder 3, Normal 4, Intern 5.
    void Roster() {
        // Added as an Elder first, because SetMaster refuses a user who is not yet a member; it
        // then lifts the grade to Master.
        members().AddMember(Member(1, G::Elder, 500));
        members().SetMaster(1);
        members().AddMember(Member(2, G::Manager));
        members().AddMember(Member(3, G::Elder));
        members().AddMember(Member(4, G::Normal));
        members().AddMember(Member(5, G::Intern));
    }

    Alliance alliance;
};

// A user with recognisable values in the fields a member record copies. The three statistics
// differ (4, 2 and 900), so a mix-up between them would show.
std::shared_ptr<User> Player(int32_t id) {
    auto user = Testing::UserBuilder().WithID(id).Build();
    user->General().SetName("Aldric");
    user->General().SetLevel(12);
    user->General().SetIconIndex(9400003);
    user->World().SetCityLocation(World::Coordinate(300, 412));
    user->Statistics().Increase(GameStatistics::CapturedCaptive, 4);
    user->Statistics().Increase(GameStatistics::ExecutedCaptive, 2);
    user->Statistics().Increase(GameStatistics::PVPKilledTroopCount, 900);
    return user;
}

} // namespace

// Forty members under a cap of 50 leave 10 places, and that is the Intern limit, although 39
// interns are already there. The other limits are the fixture's numbers; Master is fixed at 1, and
// Invalid also answers 1.
TEST_F(AllianceMemberComponentTest, CapsFollowTheAllianceModifiers) {
    EXPECT_EQ(members().MaxMemberCount(), 50);
    for (int32_t id = 1; id <= 40; ++id)
        members().AddMember(Member(id, id == 1 ? G::Normal : G::Intern));
    EXPECT_EQ(members().GetMaxCount(G::Intern), 10); // the free places, whatever the interns
    EXPECT_EQ(members().GetMaxCount(G::Normal), 4);
    EXPECT_EQ(members().GetMaxCount(G::Elder), 2);
    EXPECT_EQ(members().GetMaxCount(G::Manager), 1);
    EXPECT_EQ(members().GetMaxCount(G::Master), 1);
    EXPECT_EQ(members().GetMaxCount(G::Invalid), 1);
    EXPECT_FALSE(members().Full());
    EXPECT_TRUE(members().Filled(G::Intern)); // 39 interns for 10 places
    EXPECT_FALSE(members().Filled(G::Normal));
    EXPECT_FALSE(members().Filled(G::Master)); // no master yet
    // Lifts member 1 from Normal to Master, which fills the single seat.
    members().SetMaster(1);
    EXPECT_TRUE(members().Filled(G::Master));

    // AddMember does not enforce the cap: twelve more make 52 members.
    for (int32_t id = 41; id <= 52; ++id)
        members().AddMember(Member(id, G::Intern));
    // 50 - 52 = -2: the number of free places is not held at zero, so callers must expect a
    // negative limit.
    EXPECT_EQ(members().GetMaxCount(G::Intern), -2);
    EXPECT_TRUE(members().Full());
}

// The seat moves by a swap of grades, so there is one master before and after. A refused change
// must leave the master's id, the grade and the leaflet as they were.
TEST_F(AllianceMemberComponentTest, SetMasterSwapsGradesAndRefusesANonMember) {
    members().AddMember(Member(1, G::Elder));
    members().SetMaster(1); // no master recorded: only the rise
    EXPECT_EQ(members().Get(1)->Grade(), G::Master);
    EXPECT_EQ(members().Master(), members().Get(1));

    // Member 2 starts as an Elder, which is therefore the grade member 1 falls back to.
    members().AddMember(Member(2, G::Elder));
    members().SetMaster(2);
    EXPECT_EQ(members().Get(2)->Grade(), G::Master);
    EXPECT_EQ(members().Get(1)->Grade(), G::Elder); // the old master takes the new master's grade
    EXPECT_EQ(members().MasterUserID(), 2);

    // The lookup of user 99 has to fail before the old master is demoted, or the alliance would be
    // left without one.
    EXPECT_EQ(CodeOf([&] { members().SetMaster(99); }), ExceptionCode::AllianceNotMember);
    EXPECT_EQ(members().MasterUserID(), 2);
    EXPECT_EQ(members().Get(2)->Grade(), G::Master);
    EXPECT_EQ(alliance.Leaflet().MasterID, 2);
}

// The master's rights must follow the current grade and record, not the user id that once held
// them.
TEST_F(AllianceMemberComponentTest, ARemovedMasterLosesTheMastersRightsAtOnce) {
    Roster();
    EXPECT_EQ(alliance.Leaflet().MasterName, "Lord1");
    // Removing the master clears the seat and does not promote anyone; the leaflet follows at
    // once.
    members().RemoveMember(1);
    EXPECT_EQ(members().Master(), nullptr);
    EXPECT_EQ(members().MasterUserID(), 0);
    EXPECT_EQ(alliance.Leaflet().MasterID, 0);
    EXPECT_EQ(alliance.Leaflet().MasterName, std::string());
    EXPECT_EQ(alliance.Leaflet().MemberCount, 4);

    // The same user back as an intern is not the master again.
    members().AddMember(Member(1, G::Intern));
    EXPECT_EQ(members().Master(), nullptr);
    // The alliance has five members again, so Destroy would also fail for not being empty. The
    // answer AllianceAccessDenied shows that the grade is checked first.
    EXPECT_EQ(CodeOf([&] { members().CheckAction(1, A::Destroy); }), ExceptionCode::AllianceAccessDenied);

    // A replaced master keeps no master's grade either.
    members().SetMaster(2);
    // Member 2 took the empty seat as a Manager, but now drops to Elder, the grade member 3 gives
    // up, and not back to Manager.
    members().SetMaster(3);
    EXPECT_EQ(members().Get(2)->Grade(), G::Elder);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(2, A::ChangeMaster, 4); }),
              ExceptionCode::AllianceAccessDenied);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::ChangeMaster, 4); }), ExceptionCode::Unknown);
}

// For each action the lowest allowed grade must pass, the grade directly below must be denied, and
// a user outside the alliance must be told so whatever the action.
TEST_F(AllianceMemberComponentTest, EveryActionAgainstTheGradeThatMayTakeIt) {
    Roster();
    struct Case {
        A action;
        G lowest;
    };
    // Grades run from Intern = 1 to Master = 5, so 6 minus the grade gives the roster's user id:
    // Elder, 3, is user 3 and Master, 5, is user 1.
    const std::vector<Case> cases = {
        {A::Destroy, G::Master},         {A::SetFlagPreset, G::Master},
        {A::ChangeMaster, G::Master},    {A::ChangeGradeName, G::Master},
        {A::ChangeDiplomacy, G::Master}, {A::Invite, G::Elder},
        {A::Approve, G::Elder},          {A::Refuse, G::Elder},
        {A::RefuseAll, G::Elder},        {A::Kick, G::Elder},
        {A::ChangeGrade, G::Elder},
    };
    // Users 1..5 hold Master, Manager, Elder, Normal, Intern.
    const auto userOf = [](G grade) { return 6 - static_cast<int32_t>(grade); };
    // A default applicant is enough, as the Approve row targets user id 0.
    members().AddApplicant(std::make_shared<AllianceApplicant>());
    for (const auto& c : cases) {
        if (c.action == A::Destroy) continue; // needs an alliance of one: below
        EXPECT_EQ(members().RequiredGrade(c.action), c.lowest);
        // A target every allowed actor outranks: the intern, or the applicant 0 for an approval.
        const int32_t target = c.action == A::Approve ? 0 : 5;
        // For Invite the lowest grade is Elder, 3; one under is Normal, 2, held by user 4. For
        // ChangeMaster it is Manager, user 2.
        const G oneUnder = static_cast<G>(static_cast<int32_t>(c.lowest) - 1);
        EXPECT_EQ(CodeOf([&] { members().CheckAction(userOf(c.lowest), c.action, target); }),
                  ExceptionCode::Unknown)
            << static_cast<int32_t>(c.action);
        EXPECT_EQ(CodeOf([&] { members().CheckAction(userOf(oneUnder), c.action, target); }),
                  ExceptionCode::AllianceAccessDenied)
            << static_cast<int32_t>(c.action);
        // User 99 gets AllianceNotMember and not a denial: membership is settled before the grade.
        EXPECT_EQ(CodeOf([&] { members().CheckAction(99, c.action, target); }),
                  ExceptionCode::AllianceNotMember);
    }
    // Destroy: the master, once alone.
    EXPECT_EQ(members().RequiredGrade(A::Destroy), G::Master);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(2, A::Destroy); }), ExceptionCode::AllianceAccessDenied);
    // The master passes the grade check and is stopped by the four other members.
    EXPECT_EQ(CodeOf([&] { members().CheckAction(1, A::Destroy); }), ExceptionCode::AllianceNotEmpty);
    // A second alliance, because the shared one has a full roster. It needs no Setup for this
    // check.
    Alliance alone;
    alone.Member().AddMember(Member(1, G::Master));
    alone.Member().SetMaster(1);
    EXPECT_EQ(CodeOf([&] { alone.Member().CheckAction(1, A::Destroy); }), ExceptionCode::Unknown);

    // Leave: anyone but the master.
    EXPECT_EQ(CodeOf([&] { members().CheckAction(5, A::Leave); }), ExceptionCode::Unknown);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(2, A::Leave); }), ExceptionCode::Unknown);
    // Leave turns the usual order round: the highest grade is the one refused.
    EXPECT_EQ(CodeOf([&] { members().CheckAction(1, A::Leave); }), ExceptionCode::AllianceAccessDenied);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(99, A::Leave); }), ExceptionCode::AllianceNotMember);
}

// The actors here hold a high enough grade for the action, so it is the target that decides. An
// Elder may act on a Normal member, but not on itself, a Manager or another Elder.
TEST_F(AllianceMemberComponentTest, TargetsMustBeMembersBelowTheActor) {
    Roster();
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::Kick, 3); }),
              ExceptionCode::AllianceAccessDenied); // self
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::Kick, 2); }),
              ExceptionCode::AllianceAccessDenied); // above
    members().AddMember(Member(6, G::Elder));
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::ChangeGrade, 6); }),
              ExceptionCode::AllianceAccessDenied); // same grade
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::ChangeGrade, 4); }), ExceptionCode::Unknown);
    // An absent target gives AllianceAccessDenied; AllianceNotMember is the answer for an actor
    // who is not in the alliance.
    EXPECT_EQ(CodeOf([&] { members().CheckAction(2, A::Kick, 77); }), ExceptionCode::AllianceAccessDenied);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(1, A::ChangeMaster, 77); }),
              ExceptionCode::AllianceAccessDenied);
}

// Approve depends on a free place and on a matching applicant, a grade change on room in that
// grade, and each refusal has its own code.
TEST_F(AllianceMemberComponentTest, MemberAndGradeCapsWithTheirCodes) {
    Roster();
    auto applicant = std::make_shared<AllianceApplicant>();
    applicant->userID = 60;
    members().AddApplicant(applicant);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::Approve, 61); }), ExceptionCode::AllianceNotApplicant);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::Approve, 60); }), ExceptionCode::Unknown);
    // Ids 10 to 54 are 45 interns; with the roster's five that makes 50, exactly the cap.
    for (int32_t id = 10; id < 55; ++id)
        members().AddMember(Member(id, G::Intern));
    // ASSERT, because the codes below mean nothing unless the alliance is full.
    ASSERT_TRUE(members().Full());
    // Full wins over a target that did apply and over one that did not.
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::Approve, 60); }), ExceptionCode::AllianceMemberFull);
    EXPECT_EQ(CodeOf([&] { members().CheckAction(3, A::Approve, 61); }), ExceptionCode::AllianceMemberFull);

    // Grades: Manager (cap 1) is filled, Elder (cap 2) has room for one.
    EXPECT_EQ(CodeOf([&] { members().CheckGradeAvailable(G::Manager); }), ExceptionCode::AllianceGradeFull);
    EXPECT_EQ(CodeOf([&] { members().CheckGradeAvailable(G::Elder); }), ExceptionCode::Unknown);
    // Sets the grade on the record itself, which CheckGradeAvailable sees at once: two Elders fill
    // the cap of 2, and no Normal member is left.
    members().Get(4)->SetGrade(G::Elder);
    EXPECT_EQ(CodeOf([&] { members().CheckGradeAvailable(G::Elder); }), ExceptionCode::AllianceGradeFull);
    EXPECT_EQ(CodeOf([&] { members().CheckGradeAvailable(G::Normal); }), ExceptionCode::Unknown);
    // The alliance is full, so the Intern limit is 0 against 46 interns, yet the grade counts as
    // available. A demotion to Intern is thus not blocked by a full alliance.
    EXPECT_EQ(CodeOf([&] { members().CheckGradeAvailable(G::Intern); }), ExceptionCode::Unknown);
    // The single Master seat is taken, but the answer is a denial rather than AllianceGradeFull:
    // this grade is not given out through this check.
    EXPECT_EQ(CodeOf([&] { members().CheckGradeAvailable(G::Master); }), ExceptionCode::AllianceAccessDenied);
    EXPECT_EQ(CodeOf([&] { members().CheckGradeAvailable(G::Invalid); }),
              ExceptionCode::AllianceAccessDenied);
}

// There are two ways in: AddMember with a User copies the user's data and refreshes the leaflet,
// while AddMember with a finished record only stores it.
TEST_F(AllianceMemberComponentTest, MembersFromUsersAndTheCardsCount) {
    const auto user = Player(31);
    // Read early on purpose: the leaflet exists with a count of 0, so the 1 expected below has to
    // come from AddMember and not from a first build.
    alliance.Leaflet(); // built with no members
    const auto member = members().AddMember(*user);
    EXPECT_EQ(member->UserID(), 31);
    EXPECT_EQ(member->Grade(), G::Intern);
    EXPECT_EQ(member->UserName(), "Aldric");
    EXPECT_EQ(member->LordLevel(), 12);
    EXPECT_EQ(member->IconIndex(), 9400003);
    EXPECT_EQ(member->CityLocation(), World::Coordinate(300, 412));
    EXPECT_EQ(member->CapturedCaptiveCount(), 4);
    EXPECT_EQ(member->ExecutedCaptiveCount(), 2);
    EXPECT_EQ(member->KilledTroopCount(), 900);
    // The joining time comes from the user's own clock.
    EXPECT_EQ(member->JoinedTime(), user->Now());
    EXPECT_EQ(member->LastLogoutTime(), DateTime::MinValue);
    EXPECT_FALSE(member->LoggedIn());
    EXPECT_EQ(alliance.Leaflet().MemberCount, 1);

    // A record added by the codec's path leaves the card alone; duplicates change nothing.
    members().AddMember(Member(32, G::Normal));
    // Two members are stored, but the card still says 1.
    EXPECT_EQ(alliance.Leaflet().MemberCount, 1);
    // A duplicate is reported with a standard exception and not with an ExceptionCode, and the
    // record already there keeps its grade.
    EXPECT_THROW(members().AddMember(*user), std::invalid_argument);
    EXPECT_THROW(members().AddMember(Member(32, G::Elder)), std::invalid_argument);
    EXPECT_EQ(members().Get(32)->Grade(), G::Normal);
    EXPECT_EQ(members().Members().Count(), 2);

    // Apply refreshes from the user.
    EXPECT_FALSE(members().Apply(*user));
    // Apply answers whether something changed: false for an identical user, true once the level
    // differs, and false without an exception for a user who is not a member.
    user->General().SetLevel(13);
    EXPECT_TRUE(members().Apply(*user));
    EXPECT_EQ(members().Get(31)->LordLevel(), 13);
    EXPECT_FALSE(members().Apply(*Player(99))); // not a member

    // Update needs a member.
    EXPECT_EQ(CodeOf([&] { members().UpdateMember(Member(77, G::Elder)); }),
              ExceptionCode::AllianceNotMember);
    // The record given takes the place of the stored one with the same id, grade included.
    members().UpdateMember(Member(32, G::Elder));
    EXPECT_EQ(members().Get(32)->Grade(), G::Elder);

    members().RemoveMember(31);
    members().RemoveMember(31); // absent: nothing
    // Only member 32 is left. The card is counted afresh on removal: taking one off its old value
    // of 1 would have given 0.
    EXPECT_EQ(alliance.Leaflet().MemberCount, 1);

    // Totals.
    members().AddMember(Member(33, G::Normal, INT32_MAX));
    // Member 32 brings 100 on top of INT32_MAX, so a plain 32-bit sum would overflow.
    EXPECT_EQ(members().Power(), INT32_MAX); // saturated
    members().Get(33)->SetKilledTroopCount(5);
    members().Get(32)->SetKilledTroopCount(6);
    EXPECT_EQ(members().TotalKilledTroopCount(), 11);

    // LoggedIn only at the largest date-time.
    members().Get(32)->SetLastLogoutTime(DateTime::MaxValue);
    // Being online has no field of its own here: the last logout time at DateTime::MaxValue means
    // the member is logged in.
    EXPECT_TRUE(members().Get(32)->LoggedIn());
    EXPECT_FALSE(AllianceMember().LoggedIn());
}

// Covers the three smaller lists of the component: grade names, which may be loaded or default,
// applicants, which are unique per user, and invitations, which are cleaned at most once a day.
TEST_F(AllianceMemberComponentTest, GradeNamesApplicantsAndInvitations) {
    // Names loaded from the server are never replaced by Setup.
    members().gradeNames = std::make_shared<AllianceComponents::AllianceMemberComponent::GradeNameList>();
    // The list is filled directly, one name per grade from Intern to Master, before Setup runs.
    for (const char* name : {"A", "B", "C", "D", "E"})
        members().gradeNames->Add(name);
    members().Setup();
    EXPECT_EQ((*members().GradeNames())[0], "A");
    // A name sits at the grade's number less one: Elder is 3, so index 2. That leaves 1 to 5 as
    // valid grades, and both Invalid and 6 are out of range.
    members().SetGradeName(G::Elder, "x");
    EXPECT_EQ((*members().GradeNames())[2], "x");
    EXPECT_THROW(members().SetGradeName(G::Invalid, "y"), std::out_of_range);
    EXPECT_THROW(members().SetGradeName(static_cast<G>(6), "y"), std::out_of_range);

    // Without loaded names the defaults come first.
    Alliance fresh;
    // No Setup has run on this alliance, so SetGradeName itself has to create the default names
    // before it replaces the last one.
    fresh.Member().SetGradeName(G::Master, "Chief");
    const auto& names = *fresh.Member().GradeNames();
    EXPECT_EQ(names[0], "Intern");
    EXPECT_EQ(names[3], "Manager");
    EXPECT_EQ(names[4], "Chief");

    const auto user = Player(40);
    const auto applicant = members().AddApplicant(*user);
    EXPECT_EQ(applicant->UserName(), "Aldric");
    // A second application by the same user throws, but removing an unknown applicant, as the next
    // line does, is quietly ignored.
    EXPECT_THROW(members().AddApplicant(*user), std::invalid_argument);
    members().RemoveApplicant(41);
    EXPECT_EQ(members().Applicants().Count(), 1);
    members().ClearApplicant();
    EXPECT_EQ(members().Applicants().Count(), 0);

    const DateTime now = Testing::UserBuilder::DefaultNow();
    DateTime clock = now;
    // The lambda reads `clock` by reference, so assigning to it moves the time. `clock` is
    // declared first and therefore outlives the pin.
    Testing::PinnedClock pinned([&] { return clock; });
    members().UpdateInvitedUser(1, now.AddHours(-1));
    members().UpdateInvitedUser(2, now.AddHours(30));
    // Unlike applicants, a second entry for the same user overwrites the first instead of
    // throwing.
    members().UpdateInvitedUser(1, now.AddHours(-2)); // replaced
    EXPECT_EQ(members().InvitedUsers()[1], now.AddHours(-2));
    members().CleanUpInvitedList(); // the first call only starts the day
    EXPECT_EQ(members().InvitedUsers().Count(), 2);
    // User 1's time has long passed, but 23 hours is less than the day since the first call, so
    // the entry stays.
    clock = now.AddHours(23);
    members().CleanUpInvitedList();
    EXPECT_EQ(members().InvitedUsers().Count(), 2);
    // After a full day the cleaning runs: user 1's time, two hours before the start, is dropped,
    // and user 2's, 30 hours after it, is still ahead.
    clock = now.AddHours(24);
    members().CleanUpInvitedList();
    EXPECT_EQ(members().InvitedUsers().Count(), 1);
    EXPECT_TRUE(members().InvitedUsers().ContainsKey(2));
    members().RemoveInvitedUser(2);
    EXPECT_EQ(members().InvitedUsers().Count(), 0);
}

// The reply is a snapshot of grades and members; its second argument decides whether it shows who
// is online.
TEST_F(AllianceMemberComponentTest, MemberListReply) {
    Roster();
    // Marks member 2 as logged in, so that the two replies below can differ.
    members().Get(2)->SetLastLogoutTime(DateTime::MaxValue);
    const AllianceMembersParameter mine(alliance, true);
    ASSERT_EQ(mine.Grades().Count(), 5);
    EXPECT_EQ(mine.Grades()[G::Intern]->Name, "Intern");
    // The Intern limit is again the number of free places: 50 less the five members.
    EXPECT_EQ(mine.Grades()[G::Intern]->Max, 45);
    EXPECT_EQ(mine.Grades()[G::Manager]->Max, 1);
    EXPECT_EQ(mine.Grades()[G::Master]->Max, 1);
    // The grades are listed from the lowest upwards.
    EXPECT_EQ(mine.Grades().begin()->first, G::Intern);
    ASSERT_EQ(mine.Members().Count(), 5);
    // Members keep the order in which they joined, so index 1 is user 2.
    EXPECT_EQ(mine.Members()[1]->UserID(), 2);
    EXPECT_TRUE(mine.Members()[1]->Online());
    ASSERT_TRUE(mine.Master());
    EXPECT_EQ(mine.Master()->UserID(), 1);

    const AllianceMembersParameter theirs(alliance, false);
    EXPECT_FALSE(theirs.Members()[1]->Online());
    // The logout time is blanked together with the online flag, as the stored MaxValue would give
    // the login away.
    EXPECT_EQ(theirs.Members()[1]->LastLogoutTime(), DateTime::MinValue);

    // The master is looked up on every read.
    AllianceMembersParameter reply;
    EXPECT_EQ(reply.Master(), nullptr);
    // Member 1 carries the Master grade, which is enough for a reply filled by hand to find its
    // master.
    reply.Members().Add(std::make_shared<AllianceMemberParameter>(*members().Get(1), true));
    ASSERT_TRUE(reply.Master());
    reply.Members().Clear();
    EXPECT_EQ(reply.Master(), nullptr);
    EXPECT_EQ(AllianceMemberGradeParameter().Name, std::string());
}
