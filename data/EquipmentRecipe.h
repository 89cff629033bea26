#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/Cost.h"
#include "data/DataHolder.h"
#include "data/EquipmentInfo.h"
#include "data/EquipmentSlot.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A forge recipe ("EquipmentRecipe" table, indexed by ID): the slot and level of the crafted equipment,
// how many modifiers (and so material slots) it has, the material units per slot, the crafting and
// enhancing costs and the display variants. Name and Desc are "" (never absent) when the file has none.
class EquipmentRecipe {
public:
    static constexpr std::string_view TypeName = "EquipmentRecipe";
    // The recipe that the forge tutorial crafts.
    static constexpr int32_t TutorialCompletedRewardID = 2610200;

    using InfoList = std::vector<std::shared_ptr<const Model::EquipmentInfo>>;

    EquipmentRecipe();

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const EquipmentRecipe> Get(int32_t id);
    static const std::vector<std::shared_ptr<const EquipmentRecipe>>& All();

    static std::shared_ptr<EquipmentRecipe> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Forgeable", self.forgeable);
        v("DefaultImageKey", self.defaultImageKey);
        v("ImageKey", self.imageKey);
        v("Desc", self.desc);
        v("Slot", self.slot);
        v("Level", self.level);
        v("ModifierCount", self.modifierCount);
        v("MinimumMaterial", self.minimumMaterial);
        v("CreatingCost", self.creatingCost);
        v("EnhancingCost", self.enhancingCost);
        v("EquipmentInfo", self.equipmentInfo);
    }
    // An absent name or description keeps its key (absent) and reads "".
    void AfterRead();

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    bool Forgeable() const { return forgeable; }
    TextView DefaultImageKey() const { return TextOrEmpty(defaultImageKey); }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }
    TextView Desc() const { return desc.Text(); }
    EquipmentSlot Slot() const { return slot; }
    // Selects the LevelValue of every modifier of the crafted equipment; shown as "Lv.{0}".
    int32_t Level() const { return level; }
    int32_t ModifierCount() const { return modifierCount; }
    int32_t MinimumMaterial() const { return minimumMaterial; }
    const std::shared_ptr<const Cost>& CreatingCost() const { return creatingCost; }
    // Its Zuvirurir amount is the base of the enhancement cost.
    const std::shared_ptr<const Cost>& EnhancingCost() const { return enhancingCost; }
    // Indexed by an equipment item's info index; absent when the file has none.
    const std::optional<InfoList>& EquipmentInfo() const { return equipmentInfo; }

    int32_t id = 0;
    TranslatedText name;
    bool forgeable = false;
    TableText defaultImageKey;
    TableText imageKey;
    TranslatedText desc;
    EquipmentSlot slot = EquipmentSlot::Weapon;
    int32_t level = 0;
    int32_t modifierCount = 0;
    int32_t minimumMaterial = 0;
    std::shared_ptr<const Cost> creatingCost;
    std::shared_ptr<const Cost> enhancingCost;
    std::optional<InfoList> equipmentInfo;

private:
    static std::shared_ptr<DataHolder<EquipmentRecipe>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
