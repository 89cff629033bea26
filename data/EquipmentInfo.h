#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// One display variant of a recipe's crafted equipment; an equipment item picks its variant by position.
class EquipmentInfo {
public:
    static constexpr std::string_view TypeName = "EquipmentInfo";

    static std::shared_ptr<EquipmentInfo> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("EquipmentIcon", self.equipmentIcon);
        v("Name", self.name);
    }

    int32_t ID() const { return id; }
    TextView EquipmentIcon() const { return TextOrEmpty(equipmentIcon); }
    TextView Name() const { return name.Text(); }

    int32_t id = 0;
    TableText equipmentIcon;
    TranslatedText name;
};

} // namespace Tarnwick::Skarvo::Model
