#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Model {

// One grade of a member-list reply: its display name and its cap.
struct AllianceMemberGradeParameter {
    AllianceMemberGradeParameter() = default;
    AllianceMemberGradeParameter(std::optional<std::string> name, int32_t max)
        : Name(std::move(name)), Max(max) {}

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Name", self.Name);
        v("Max", self.Max);
    }

    std::optional<std::string> Name = std::string();
    int32_t Max = 0;
};

} // namespace Tarnwick::Skarvo::Model
