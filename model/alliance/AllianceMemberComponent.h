#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/ReadOnlyDictionary.h"
#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceComponent.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberAction.h"
#include "model/alliance/AllianceMemberGrade.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// Who belongs to the alliance and in which grade, who its master is, who applied, who was invited lately,
// and the names of the grades. Caps come from the alliance's modifiers (its status component), so they are
// meaningful only after Alliance::Setup. Every check runs before anything changes: a refused call leaves
// the component as it was.
class AllianceMemberComponent : public AllianceComponent<AllianceMemberComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceMemberComponent";
    using MemberMap = Dictionary<int32_t, std::shared_ptr<AllianceMember>>;
    using ApplicantMap = Dictionary<int32_t, std::shared_ptr<AllianceApplicant>>;
    using InvitedMap = Dictionary<int32_t, DateTime>;
    using GradeNameList = List<std::string>;

    AllianceMemberComponent();
    explicit AllianceMemberComponent(Model::Alliance& owner);

    // The default grade names when none were loaded; loaded names are kept.
    void Setup();

    std::shared_ptr<AllianceMember> Master() const;
    std::shared_ptr<AllianceMember> Get(int32_t userID) const;
    ReadOnlyDictionary<int32_t, std::shared_ptr<AllianceMember>> Members() const { return members; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<AllianceApplicant>> Applicants() const { return applicants; }
    ReadOnlyDictionary<int32_t, DateTime> InvitedUsers() const { return invitedUsers; }
    // The name of grade g at index g - 1; null until Setup or the codec fills it.
    const std::shared_ptr<GradeNameList>& GradeNames() const { return gradeNames; }
    int32_t MasterUserID() const { return masterUserID; }

    // The alliance's final value of AllianceMemberCount on 0.
    int32_t MaxMemberCount() const;
    bool Full() const { return members->Count() >= MaxMemberCount(); }
    int32_t GetCount(AllianceMemberGrade grade) const;
    // Intern: the free places (negative when over the cap); Normal, Elder, Manager: the final values of
    // AllianceRank2Count, AllianceRank3Count and AllianceRank4Count on 0; every other grade 1.
    int32_t GetMaxCount(AllianceMemberGrade grade) const;
    bool Filled(AllianceMemberGrade grade) const { return GetCount(grade) >= GetMaxCount(grade); }
    // Sums over the members, saturated to 32 bits.
    int32_t Power() const;
    int32_t TotalKilledTroopCount() const;
    int32_t TotalCapturedCaptiveCount() const;
    int32_t TotalExecutedCaptiveCount() const;

    // Grade rules. The lowest grade that may take an action (Leave: every member but the master).
    static AllianceMemberGrade RequiredGrade(AllianceMemberAction action);
    // The member, when the user is one of at least `grade`: AllianceNotMember (4002) for a non-member,
    // AllianceAccessDenied (4012) below the grade.
    std::shared_ptr<AllianceMember> CheckGrade(int32_t userID, AllianceMemberGrade grade) const;
    // Whether the user may take the action against the target (ignored where there is none): 4002 for a
    // non-member; 4012 below the required grade, for the master's Leave, for a ChangeMaster, Kick or
    // ChangeGrade target that is not a member, and for a Kick or ChangeGrade target not below the actor's
    // grade; for Approve AllianceMemberFull (4008) when the alliance is full and AllianceNotApplicant (4006)
    // when the target did not apply; for Destroy AllianceNotEmpty (4007) while others are still members.
    void CheckAction(int32_t userID, AllianceMemberAction action, int32_t targetUserID = 0) const;
    // Whether a member may be given `grade` (not Master, which only changes hands): AllianceGradeFull (4015)
    // when Normal, Elder or Manager is filled; AllianceAccessDenied (4012) for Master or Invalid.
    void CheckGradeAvailable(AllianceMemberGrade grade) const;

    // The user must be a member (else 4002, nothing changes). The recorded master, while still a member,
    // takes the new master's grade; the new master becomes Master, also on the card.
    void SetMaster(int32_t userID);
    // Intern to Master only (ArgumentOutOfRangeException otherwise); the default names are filled first
    // when none were loaded.
    void SetGradeName(AllianceMemberGrade grade, std::string name);
    // A new Intern from the user; the card's member count follows. A user already a member:
    // ArgumentException, nothing changes.
    std::shared_ptr<AllianceMember> AddMember(const User& user);
    // The record under its user id, the card untouched; a null record or a present id: ArgumentException.
    void AddMember(std::shared_ptr<AllianceMember> member);
    // Replaces the record of a member (else 4002).
    void UpdateMember(std::shared_ptr<AllianceMember> member);
    // Removes the member when present; the card's member count follows. A removed master is no longer the
    // recorded master: no master id, and the card shows none, so a later member under that id holds no
    // master's rights.
    void RemoveMember(int32_t userID);
    // Refreshes the user's member record; true when anything changed, false for a non-member.
    bool Apply(const User& user);
    // Applicants; a present id is an ArgumentException and changes nothing.
    std::shared_ptr<AllianceApplicant> AddApplicant(const User& user);
    void AddApplicant(std::shared_ptr<AllianceApplicant> applicant);
    void RemoveApplicant(int32_t userID) { applicants->Remove(userID); }
    void ClearApplicant() { applicants->Clear(); }
    // Invitations: the time until which the user may not be invited again.
    void UpdateInvitedUser(int32_t userID, DateTime expiry) { invitedUsers->Set(userID, expiry); }
    void RemoveInvitedUser(int32_t userID) { invitedUsers->Remove(userID); }
    // At most once a day (by the game clock): drops the invitations whose time is before now. The first call
    // only starts the day.
    void CleanUpInvitedList();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("masterUserID", self.masterUserID);
        v("members", self.members);
        v("applicants", self.applicants);
        v("invitedUsers", self.invitedUsers);
        v("gradeNames", self.gradeNames);
    }

    int32_t masterUserID = 0;
    std::shared_ptr<MemberMap> members;
    std::shared_ptr<ApplicantMap> applicants;
    std::shared_ptr<InvitedMap> invitedUsers;
    std::shared_ptr<GradeNameList> gradeNames;
    DateTime invitedListCleaningTime = DateTime::MinValue;

private:
    void SetMemberCountOnCard();
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
