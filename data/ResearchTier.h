#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/Prerequisite.h"
#include "data/ResearchFamily.h"

namespace Tarnwick::Skarvo::Model {

// A tier of a research category: its families, and the number of research levels in the category that
// unlock it (the prerequisite's Count, which the load copies into every level row of the tier).
class ResearchTier {
public:
    static constexpr std::string_view TypeName = "ResearchTier";

    static std::shared_ptr<ResearchTier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Tier", self.tier);
        v("ResearchFamily", self.researchFamily);
        v("Prerequisite", self.prerequisite);
    }

    int32_t ID() const { return id; }
    int32_t Tier() const { return tier; }
    // The families of the tier in file order; absent when the file has no array.
    const std::optional<std::vector<std::shared_ptr<const Model::ResearchFamily>>>& ResearchFamily() const {
        return researchFamily;
    }
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }

    int32_t id = 0;
    int32_t tier = 0;
    std::optional<std::vector<std::shared_ptr<const Model::ResearchFamily>>> researchFamily;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
};

} // namespace Tarnwick::Skarvo::Model
