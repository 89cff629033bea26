#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/ResearchCategoryTrait.h"
#include "data/ResearchTier.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A branch of the research tree, the top-level record of the "Research" file. Its id's hundred-thousands
// digit is its trait. A category without a tier array is skipped by the load (no slot, no rows).
class ResearchCategory {
public:
    static constexpr std::string_view TypeName = "ResearchCategory";

    static std::shared_ptr<ResearchCategory> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Trait", self.trait);
        v("Name", self.name);
        v("Desc", self.desc);
        v("ImageKey", self.imageKey);
        v("Tiers", self.tiers);
    }

    int32_t ID() const { return id; }
    ResearchCategoryTrait Trait() const { return trait; }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }
    // The tiers in file order; absent when the file has no array (a null entry for an absent tier).
    const std::optional<std::vector<std::shared_ptr<const ResearchTier>>>& Tiers() const { return tiers; }

    int32_t id = 0;
    ResearchCategoryTrait trait = ResearchCategoryTrait::Invalid;
    TranslatedText name;
    TranslatedText desc;
    TableText imageKey;
    std::optional<std::vector<std::shared_ptr<const ResearchTier>>> tiers;
};

} // namespace Tarnwick::Skarvo::Model
