#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AllianceResearchCategoryTrait.h"
#include "data/AllianceResearchTier.h"
#include "data/BinaryReader.h"
#include "data/Prerequisite.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A branch of the alliance research tree, the top-level record of the "AllianceResearch" file. Its id's
// hundred-thousands digit is its trait. A category without a tier array is skipped by the load.
class AllianceResearchCategory {
public:
    static constexpr std::string_view TypeName = "AllianceResearchCategory";

    static std::shared_ptr<AllianceResearchCategory> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Trait", self.trait);
        v("ImageKey", self.imageKey);
        v("name", self.name);
        v("desc", self.desc);
        v("Prerequisite", self.prerequisite);
        v("AllianceResearchTier", self.allianceResearchTier);
    }

    int32_t ID() const { return id; }
    AllianceResearchCategoryTrait Trait() const { return trait; }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    // What opens the category: its AllianceBuildingID is the building (family + level) the alliance needs.
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    // The tiers in file order; absent when the file has no array.
    const std::optional<std::vector<std::shared_ptr<const Model::AllianceResearchTier>>>&
    AllianceResearchTier() const {
        return allianceResearchTier;
    }

    int32_t id = 0;
    AllianceResearchCategoryTrait trait = AllianceResearchCategoryTrait::Invalid;
    TableText imageKey;
    TranslatedText name;
    TranslatedText desc;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    std::optional<std::vector<std::shared_ptr<const Model::AllianceResearchTier>>> allianceResearchTier;
};

} // namespace Tarnwick::Skarvo::Model
