/*
 * Builds the member-list reply from a live alliance in two passes, first the grade table and then
 * the members, and finds the master by scanning the built list.
 */
#include "model/alliance/AllianceMembersParameter.h"

#include "model/alliance/Alliance.h"

namespace Tarnwick::Skarvo::Model {

AllianceMembersParameter::AllianceMembersParameter(Alliance& alliance, bool mine)
    : AllianceMembersParameter() {
    const auto& component = alliance.Member();
    const auto names = component.GradeNames();
    for (int32_t number = static_cast<int32_t>(AllianceMemberGrade::Intern);
         number <= static_cast<int32_t>(AllianceMemberGrade::Master); ++number) {
        const auto grade = static_cast<AllianceMemberGrade>(number);
        // Names are indexed from 0 while grades start at 1, so Elder (3) reads index 2; with only
        // two names stored, it keeps the empty string.
        const auto index = static_cast<std::size_t>(number - 1);
        std::optional<std::string> name = std::string();
        if (names && index < static_cast<std::size_t>(names->Count()))
            name = (*names)[static_cast<int32_t>(index)];
        grades->Add(grade, std::make_shared<AllianceMemberGradeParameter>(std::move(name),
                                                                          component.GetMaxCount(grade)));
    }
    // Null members are skipped, so the list can be shorter than the map.
    for (const auto& [userID, member] : component.Members()) {
        if (member) members->Add(std::make_shared<AllianceMemberParameter>(*member, mine));
    }
}

std::shared_ptr<const AllianceMemberParameter> AllianceMembersParameter::Master() const {
    for (const auto& member : *members) {
        if (member && member->Grade() == AllianceMemberGrade::Master) return member;
    }
    return nullptr;
}

} // namespace Tarnwick::Skarvo::Model
