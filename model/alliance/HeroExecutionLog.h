/*
 * Holds one execution record as plain data and lists its fields by name for a visitor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// One entry of an alliance territory's hero execution log.
struct HeroExecutionLog {
    static constexpr std::string_view TypeName = "HeroExecutionLog";
    int32_t HeroFamilyID = 0;
    int32_t HeroLevel = 0;
    int32_t HeroRank = 0;
    // An unset name stays distinct from an empty one.
    std::optional<std::string> OwnerName;
    std::optional<std::string> OwnerAlliance;
    std::optional<std::string> ExcutionerName;
    int32_t AcquiredPoint = 0;

    // Self may be const or mutable, so one list serves reading and writing. The keys are separate
    // from the member names: OwnerAlliance goes under "ownerAllianceName".
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("heroFamilyID", self.HeroFamilyID);
        v("heroLevel", self.HeroLevel);
        v("heroRank", self.HeroRank);
        v("ownerName", self.OwnerName);
        v("ownerAllianceName", self.OwnerAlliance);
        v("excutionerName", self.ExcutionerName);
        v("acquiredPoint", self.AcquiredPoint);
    }
};

} // namespace Tarnwick::Skarvo::Model
