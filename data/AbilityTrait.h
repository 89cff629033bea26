#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AbilityDetail.h"
#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A tab of the ability screens ("AbilityTrait" table, indexed by ID) with its lines.
class AbilityTrait : public GameData<AbilityTrait> {
public:
    static constexpr std::string_view TypeName = "AbilityTrait";
    // The group whose details list the military traits (scout and battle reports walk it).
    static constexpr int32_t MilitaryID = 9320000;

    static void LoadData(std::string_view fileName);

    static std::shared_ptr<AbilityTrait> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Order", self.order);
        v("Icon", self.icon);
        v("Name", self.name);
        v("Desc", self.desc);
        v("Details", self.details);
    }

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    // The lines in file order (a null entry where the file has an absent one).
    const std::vector<std::shared_ptr<const AbilityDetail>>& Details() const { return details; }

    int32_t id = 0;
    int32_t order = 0;
    TableText icon;
    TranslatedText name;
    TranslatedText desc;
    std::vector<std::shared_ptr<const AbilityDetail>> details;
};

} // namespace Tarnwick::Skarvo::Model
