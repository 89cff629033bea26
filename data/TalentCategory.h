#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/TalentCategoryTrait.h"
#include "data/TalentTier.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A branch of the lord's talent tree, the top-level record of the "Talent" file. Its id is a multiple of
// 100000; its talents have ids in the block of 100000 above it.
class TalentCategory {
public:
    static constexpr std::string_view TypeName = "TalentCategory";

    static std::shared_ptr<TalentCategory> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Trait", self.trait);
        v("ImageKey", self.imageKey);
        v("Name", self.name);
        v("Tiers", self.tiers);
    }

    int32_t ID() const { return id; }
    TalentCategoryTrait Trait() const { return trait; }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }
    TextView Name() const { return name.Text(); }
    // The tiers in file order (a null entry for an absent tier). Every loaded category has the array.
    const std::optional<std::vector<std::shared_ptr<const TalentTier>>>& Tiers() const { return tiers; }

    int32_t id = 0;
    TalentCategoryTrait trait = TalentCategoryTrait::Invalid;
    TableText imageKey;
    TranslatedText name;
    std::optional<std::vector<std::shared_ptr<const TalentTier>>> tiers;
};

} // namespace Tarnwick::Skarvo::Model
