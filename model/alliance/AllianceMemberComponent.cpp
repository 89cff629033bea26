/*
 * Holds an alliance's members, applicants and recent invitations, and decides which member may
 * take which action. Checks and changes are separate: CheckAction and CheckGradeAvailable only
 * return or throw, and the methods that change the maps do not call them, so a caller must check
 * first. Grades are compared by their numeric order, from Intern at 1 to Master at 5. SetMaster,
 * RemoveMember and the AddMember that takes a User also write to the alliance's card, while
 * UpdateMember and Apply leave it as it is.
 */
#include "model/alliance/AllianceMemberComponent.h"

#include <string>
#include <utility>

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

namespace {

// Indexed by grade minus one, so Intern (1) is at 0 and Master (5) at 4.
constexpr const char* DefaultGradeNames[] = {"Intern", "Normal", "Elder", "Manager", "Master"};
constexpr int32_t GradeNameCount = 5;

bool Ranked(AllianceMemberGrade grade) {
    return grade >= AllianceMemberGrade::Intern && grade <= AllianceMemberGrade::Master;
}

// Adds in 64 bits and clamps once at the end, skipping null records. Two members with
// 2,000,000,000 each total 4,000,000,000, which is returned as 2,147,483,647.
template <class Map, class Read> int32_t Sum(const Map& members, Read&& read) {
    int64_t total = 0;
    for (const auto& [userID, member] : members) {
        if (member) total += read(*member);
    }
    return MathHelper::ClampToInt32(total);
}

[[noreturn]] void Denied() {
    throw SkarvoException(ExceptionCode::AllianceAccessDenied);
}

} // namespace

// The three maps exist from the start because the methods use them without a null check. The grade
// names stay null, which is how Setup tells that none were loaded.
AllianceMemberComponent::AllianceMemberComponent()
    : members(std::make_shared<MemberMap>()), applicants(std::make_shared<ApplicantMap>()),
      invitedUsers(std::make_shared<InvitedMap>()) {}

AllianceMemberComponent::AllianceMemberComponent(Model::Alliance& owner) : AllianceMemberComponent() {
    alliance = &owner;
}

void AllianceMemberComponent::Setup() {
    if (gradeNames) return;
    gradeNames = std::make_shared<GradeNameList>();
    for (const char* name : DefaultGradeNames)
        gradeNames->Add(name);
}

// Null when the recorded master id has no member record, so callers must test the result.
std::shared_ptr<AllianceMember> AllianceMemberComponent::Master() const {
    return Get(masterUserID);
}

std::shared_ptr<AllianceMember> AllianceMemberComponent::Get(int32_t userID) const {
    const auto* found = members->TryGet(userID);
    return found ? *found : nullptr;
}

int32_t AllianceMemberComponent::MaxMemberCount() const {
    return GetAlliance().Status().GetFinalValue(ModifierTrait::AllianceMemberCount, 0);
}

int32_t AllianceMemberComponent::GetCount(AllianceMemberGrade grade) const {
    int32_t count = 0;
    for (const auto& [userID, member] : *members) {
        if (member && member->Grade() == grade) ++count;
    }
    return count;
}

int32_t AllianceMemberComponent::GetMaxCount(AllianceMemberGrade grade) const {
    const auto& status = GetAlliance().Status();
    switch (grade) {
    case AllianceMemberGrade::Intern:
        // Counts free places in the whole alliance, not a limit on Interns: a cap of 50 with 52
        // members gives -2. The subtraction is done in 64 bits so that it cannot overflow before
        // the clamp.
        return MathHelper::ClampToInt32(int64_t{MaxMemberCount()} - members->Count());
    case AllianceMemberGrade::Normal:
        return status.GetFinalValue(ModifierTrait::AllianceRank2Count, 0);
    case AllianceMemberGrade::Elder:
        return status.GetFinalValue(ModifierTrait::AllianceRank3Count, 0);
    case AllianceMemberGrade::Manager:
        return status.GetFinalValue(ModifierTrait::AllianceRank4Count, 0);
    default:
        return 1;
    }
}

int32_t AllianceMemberComponent::Power() const {
    return Sum(*members, [](const AllianceMember& member) { return member.BattlePower(); });
}

int32_t AllianceMemberComponent::TotalKilledTroopCount() const {
    return Sum(*members, [](const AllianceMember& member) { return member.KilledTroopCount(); });
}

int32_t AllianceMemberComponent::TotalCapturedCaptiveCount() const {
    return Sum(*members, [](const AllianceMember& member) { return member.CapturedCaptiveCount(); });
}

int32_t AllianceMemberComponent::TotalExecutedCaptiveCount() const {
    return Sum(*members, [](const AllianceMember& member) { return member.ExecutedCaptiveCount(); });
}

AllianceMemberGrade AllianceMemberComponent::RequiredGrade(AllianceMemberAction action) {
    switch (action) {
    case AllianceMemberAction::Destroy:
    case AllianceMemberAction::SetFlagPreset:
    case AllianceMemberAction::ChangeMaster:
    case AllianceMemberAction::ChangeGradeName:
    case AllianceMemberAction::ChangeDiplomacy:
        return AllianceMemberGrade::Master;
    case AllianceMemberAction::Invite:
    case AllianceMemberAction::Approve:
    case AllianceMemberAction::Refuse:
    case AllianceMemberAction::RefuseAll:
    case AllianceMemberAction::Kick:
    case AllianceMemberAction::ChangeGrade:
        return AllianceMemberGrade::Elder;
    case AllianceMemberAction::Leave:
        return AllianceMemberGrade::Intern;
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer, since
    // each named action returns above.
    throw ArgumentOutOfRangeException("Unknown alliance action " +
                                      std::to_string(static_cast<int32_t>(action)));
}

std::shared_ptr<AllianceMember> AllianceMemberComponent::CheckGrade(int32_t userID,
                                                                    AllianceMemberGrade grade) const {
    auto member = Get(userID);
    // Membership is tested first, so an outsider gets the not-member code rather than a denial.
    if (!member) throw SkarvoException(ExceptionCode::AllianceNotMember);
    if (member->Grade() < grade) Denied();
    return member;
}

void AllianceMemberComponent::CheckAction(int32_t userID, AllianceMemberAction action,
                                          int32_t targetUserID) const {
    // Settles membership and the minimum grade for every action, and yields the actor's record for
    // the comparisons below.
    const auto actor = CheckGrade(userID, RequiredGrade(action));
    switch (action) {
    case AllianceMemberAction::Leave:
        // Leave requires only Intern, which the master also satisfies, so he has to be turned away
        // here.
        if (actor->Grade() == AllianceMemberGrade::Master) Denied();
        return;
    case AllianceMemberAction::Destroy:
        // The actor is already known to be a member, so a count of 1 means he is the last one.
        if (members->Count() != 1) throw SkarvoException(ExceptionCode::AllianceNotEmpty);
        return;
    case AllianceMemberAction::ChangeMaster:
        if (!Get(targetUserID)) Denied();
        return;
    case AllianceMemberAction::Kick:
    case AllianceMemberAction::ChangeGrade: {
        const auto target = Get(targetUserID);
        // The target must be strictly lower: an Elder may act on a Normal member but not on
        // another Elder, nor on himself.
        if (!target || target->Grade() >= actor->Grade()) Denied();
        return;
    }
    case AllianceMemberAction::Approve:
        // Tested before the application, so a full alliance reports that it is full even for a
        // user who never applied.
        if (Full()) throw SkarvoException(ExceptionCode::AllianceMemberFull);
        if (!applicants->ContainsKey(targetUserID))
            throw SkarvoException(ExceptionCode::AllianceNotApplicant);
        return;
    default:
        return;
    }
}

void AllianceMemberComponent::CheckGradeAvailable(AllianceMemberGrade grade) const {
    if (grade < AllianceMemberGrade::Intern || grade >= AllianceMemberGrade::Master) Denied();
    // Intern is exempt because its maximum is the number of free places. With 30 Interns and 20
    // places free, Filled would be true, although moving a member down to Intern takes up no
    // place.
    if (grade != AllianceMemberGrade::Intern && Filled(grade)) {
        throw SkarvoException(ExceptionCode::AllianceGradeFull);
    }
}

void AllianceMemberComponent::SetMaster(int32_t userID) {
    const auto master = Get(userID);
    if (!master) throw SkarvoException(ExceptionCode::AllianceNotMember);
    // Must run before the promotion below, while the new master still has his old grade. When a
    // Manager takes over, the former master becomes Manager; in the reverse order he would be
    // handed Master again.
    if (const auto previous = Master(); previous && previous != master) previous->SetGrade(master->Grade());
    masterUserID = userID;
    master->SetGrade(AllianceMemberGrade::Master);
    // A component built without an owner has no card to update.
    if (alliance) {
        auto& leaflet = GetAlliance().Leaflet();
        leaflet.MasterName = master->UserName();
        leaflet.MasterID = master->UserID();
    }
}

void AllianceMemberComponent::SetGradeName(AllianceMemberGrade grade, std::string name) {
    if (!Ranked(grade)) {
        throw ArgumentOutOfRangeException("Grade " + std::to_string(static_cast<int32_t>(grade)) +
                                          " has no name; grades 1 to 5 do.");
    }
    Setup();
    const int32_t index = static_cast<int32_t>(grade) - 1;
    // Pads a short list with defaults up to the wanted index. With two loaded names and grade
    // Manager (index 3), it adds "Elder" and "Manager", and the latter is then overwritten.
    while (gradeNames->Count() <= index)
        gradeNames->Add(DefaultGradeNames[gradeNames->Count() % GradeNameCount]);
    (*gradeNames)[index] = std::move(name);
}

std::shared_ptr<AllianceMember> AllianceMemberComponent::AddMember(const User& user) {
    if (members->ContainsKey(user.ID())) {
        throw ArgumentException("User " + std::to_string(user.ID()) + " is already a member.");
    }
    auto member = std::make_shared<AllianceMember>(user, AllianceMemberGrade::Intern);
    members->Add(member->UserID(), member);
    // Runs after the insertion, because the card takes the map's current count.
    SetMemberCountOnCard();
    return member;
}

void AllianceMemberComponent::AddMember(std::shared_ptr<AllianceMember> member) {
    if (!member) throw ArgumentException("No member record to add.");
    if (members->ContainsKey(member->UserID())) {
        throw ArgumentException("User " + std::to_string(member->UserID()) + " is already a member.");
    }
    // Read before the move, since the pointer could already be empty if both were arguments of the
    // same call.
    const int32_t userID = member->UserID();
    members->Add(userID, std::move(member));
}

void AllianceMemberComponent::UpdateMember(std::shared_ptr<AllianceMember> member) {
    if (!member || !members->ContainsKey(member->UserID()))
        throw SkarvoException(ExceptionCode::AllianceNotMember);
    const int32_t userID = member->UserID();
    members->Set(userID, std::move(member));
}

void AllianceMemberComponent::RemoveMember(int32_t userID) {
    members->Remove(userID);
    // Id 0 stands for no recorded master, so removing user 0 does not touch the card's master
    // fields.
    if (userID == masterUserID && masterUserID != 0) {
        masterUserID = 0;
        if (alliance) {
            auto& leaflet = GetAlliance().Leaflet();
            leaflet.MasterName = std::string();
            leaflet.MasterID = 0;
        }
    }
    SetMemberCountOnCard();
}

bool AllianceMemberComponent::Apply(const User& user) {
    const auto member = Get(user.ID());
    return member && member->Apply(user);
}

std::shared_ptr<AllianceApplicant> AllianceMemberComponent::AddApplicant(const User& user) {
    // The duplicate check is left to the overload that takes a record, which throws before storing
    // anything.
    auto applicant = std::make_shared<AllianceApplicant>(user);
    AddApplicant(applicant);
    return applicant;
}

void AllianceMemberComponent::AddApplicant(std::shared_ptr<AllianceApplicant> applicant) {
    if (!applicant) throw ArgumentException("No applicant record to add.");
    if (applicants->ContainsKey(applicant->UserID())) {
        throw ArgumentException("User " + std::to_string(applicant->UserID()) + " has already applied.");
    }
    const int32_t userID = applicant->UserID();
    applicants->Add(userID, std::move(applicant));
}

void AllianceMemberComponent::CleanUpInvitedList() {
    const DateTime now = TimeHelper::Now();
    // The smallest date-time means no clean-up has started yet. The cleaning time is not among the
    // serialised fields, so a freshly decoded component begins its day again here.
    if (invitedListCleaningTime == DateTime::MinValue) {
        invitedListCleaningTime = now;
        return;
    }
    if (now.Ticks() - invitedListCleaningTime.Ticks() < TimeSpan::TicksPerDay) return;
    invitedListCleaningTime = now;
    // Expired ids are collected first, because removing entries while looping over the map would
    // disturb the iteration.
    List<int32_t> expired;
    for (const auto& [userID, expiry] : *invitedUsers) {
        // An invitation that expires exactly now is kept until a later clean-up.
        if (expiry < now) expired.Add(userID);
    }
    for (const int32_t userID : expired)
        invitedUsers->Remove(userID);
}

void AllianceMemberComponent::SetMemberCountOnCard() {
    if (alliance) GetAlliance().Leaflet().MemberCount = members->Count();
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
