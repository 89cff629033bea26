#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

class AllianceResearch;

// One alliance research of a tier: its name and image, and its level rows (element L is level L; the
// tables store level 0 first).
class AllianceResearchFamily {
public:
    static constexpr std::string_view TypeName = "AllianceResearchFamily";

    static std::shared_ptr<AllianceResearchFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("name", self.name);
        v("desc", self.desc);
        v("Order", self.order);
        v("ImageKey", self.imageKey);
        v("IsWonder", self.isWonder);
        v("AllianceResearch", self.allianceResearch);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    // The place in its tier.
    int32_t Order() const { return order; }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }
    bool IsWonder() const { return isWonder; }
    // The level rows in file order; absent when the file has no array.
    const std::optional<std::vector<std::shared_ptr<const Model::AllianceResearch>>>&
    AllianceResearch() const {
        return allianceResearch;
    }

    int32_t id = 0;
    TranslatedText name;
    TranslatedText desc;
    int32_t order = 0;
    TableText imageKey;
    bool isWonder = false;
    std::optional<std::vector<std::shared_ptr<const Model::AllianceResearch>>> allianceResearch;
};

} // namespace Tarnwick::Skarvo::Model
