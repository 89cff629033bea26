#pragma once

#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/List.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/alliance/AllianceMemberGradeParameter.h"
#include "model/alliance/AllianceMemberParameter.h"

namespace Tarnwick::Skarvo::Model {

class Alliance;

// A member-list reply: every grade with its name and cap, and every member.
class AllianceMembersParameter {
public:
    static constexpr std::string_view TypeName = "AllianceMembersParameter";
    using GradeMap = Dictionary<AllianceMemberGrade, std::shared_ptr<AllianceMemberGradeParameter>>;
    using MemberList = List<std::shared_ptr<AllianceMemberParameter>>;

    AllianceMembersParameter()
        : grades(std::make_shared<GradeMap>()), members(std::make_shared<MemberList>()) {}
    // The grades Intern to Master in number order, then one entry per member in the member map's order;
    // login state only for `mine` (the player's own alliance).
    AllianceMembersParameter(Alliance& alliance, bool mine);

    GradeMap& Grades() { return *grades; }
    const GradeMap& Grades() const { return *grades; }
    MemberList& Members() { return *members; }
    const MemberList& Members() const { return *members; }
    // The first member whose grade is Master, or null. Looked up on every read, so a list changed after
    // an earlier read never reports a master who was replaced or removed.
    std::shared_ptr<const AllianceMemberParameter> Master() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Grades", self.grades);
        v("Members", self.members);
    }

    std::shared_ptr<GradeMap> grades;
    std::shared_ptr<MemberList> members;
};

} // namespace Tarnwick::Skarvo::Model
