#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DataHolder.h"
#include "data/EquipmentSlot.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A piece of equipment ("Equipment" table, indexed by ID): its name, icons and slot. A lookup never gives
// null: an unknown id gives the shared blank row Empty().
class Equipment {
public:
    static constexpr std::string_view TypeName = "Equipment";

    static void LoadData(std::string_view fileName);
    // The row of that id, or Empty() when there is none.
    static std::shared_ptr<const Equipment> Get(int32_t id);
    static const std::vector<std::shared_ptr<const Equipment>>& All();
    // One shared blank row: id 0, no texts, slot 0. Immutable, so no caller can change what others see.
    static const std::shared_ptr<const Equipment>& Empty();

    static std::shared_ptr<Equipment> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("ImageKey", self.imageKey);
        v("DefaultImageKey", self.defaultImageKey);
        v("Slot", self.slot);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    // Absent means the slot's default icon.
    const TableText& ImageKey() const { return imageKey; }
    TextView DefaultImageKey() const { return TextOrEmpty(defaultImageKey); }
    EquipmentSlot Slot() const { return slot; }

    int32_t id = 0;
    TranslatedText name;
    TableText imageKey;
    TableText defaultImageKey;
    EquipmentSlot slot = EquipmentSlot::Weapon;

private:
    static std::shared_ptr<DataHolder<Equipment>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
