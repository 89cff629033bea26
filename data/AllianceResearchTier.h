#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/AllianceResearchFamily.h"
#include "data/BinaryReader.h"
#include "data/Prerequisite.h"

namespace Tarnwick::Skarvo::Model {

// A tier of an alliance research category: its families, and the number of research levels the category
// must have before the tier opens (the prerequisite's Count, which the load copies into every level row).
class AllianceResearchTier {
public:
    static constexpr std::string_view TypeName = "AllianceResearchTier";

    static std::shared_ptr<AllianceResearchTier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Tier", self.tier);
        v("Prerequisite", self.prerequisite);
        v("AllianceResearchFamily", self.allianceResearchFamily);
    }

    int32_t ID() const { return id; }
    int32_t Tier() const { return tier; }
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    // The families in file order; absent when the file has no array.
    const std::optional<std::vector<std::shared_ptr<const Model::AllianceResearchFamily>>>&
    AllianceResearchFamily() const {
        return allianceResearchFamily;
    }

    int32_t id = 0;
    int32_t tier = 0;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    std::optional<std::vector<std::shared_ptr<const Model::AllianceResearchFamily>>> allianceResearchFamily;
};

} // namespace Tarnwick::Skarvo::Model
