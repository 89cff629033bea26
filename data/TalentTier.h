#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/Prerequisite.h"

namespace Tarnwick::Skarvo::Model {

class Talent;

// A tier of a talent category: its talents, and the talent points spent in the category that unlock it
// (the prerequisite's Count). Talents have no prerequisite of their own; they share the tier's.
class TalentTier {
public:
    static constexpr std::string_view TypeName = "TalentTier";

    static std::shared_ptr<TalentTier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Tier", self.tier);
        v("Prerequisite", self.prerequisite);
        v("Talents", self.talents);
    }

    int32_t ID() const { return id; }
    int32_t Tier() const { return tier; }
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    // The talents in file order. Every loaded tier has the array.
    const std::optional<std::vector<std::shared_ptr<const Talent>>>& Talents() const { return talents; }

    int32_t id = 0;
    int32_t tier = 0;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    std::optional<std::vector<std::shared_ptr<const Talent>>> talents;
};

} // namespace Tarnwick::Skarvo::Model
