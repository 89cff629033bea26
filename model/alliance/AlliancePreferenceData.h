#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/alliance/AllianceFlagComponent.h"

namespace Tarnwick::Skarvo::Model {

class Alliance;

// What the client caches of any alliance it labels on the map or in lists: names, base tax rate, emblem.
struct AlliancePreferenceData {
    static constexpr std::string_view TypeName = "AlliancePreferenceData";

    // Empty names and an emblem of its own at the default presets.
    AlliancePreferenceData();
    explicit AlliancePreferenceData(int32_t allianceID);
    AlliancePreferenceData(int32_t allianceID, std::optional<std::string> name,
                           std::optional<std::string> shortName, int32_t baseTaxRate);
    // The alliance's id and names, its stored AllianceTax total, and its own emblem (shared, not copied).
    explicit AlliancePreferenceData(Alliance& alliance);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("AllianceID", self.AllianceID);
        v("AllianceName", self.AllianceName);
        v("ShortName", self.ShortName);
        v("BaseTaxRate", self.BaseTaxRate);
        v("Flag", self.Flag);
    }

    int32_t AllianceID = 0;
    std::optional<std::string> AllianceName = std::string();
    std::optional<std::string> ShortName = std::string();
    // The alliance's total of AllianceTax, before any relation's multiplier.
    int32_t BaseTaxRate = 0;
    std::shared_ptr<AllianceComponents::AllianceFlagComponent> Flag;
    // A free ordering value; no rule reads it.
    int32_t Index = 0;
};

} // namespace Tarnwick::Skarvo::Model
