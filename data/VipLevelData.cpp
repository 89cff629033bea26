/*
 * Serves the VIP levels from one static holder that LoadData replaces as a whole, and derives two
 * answers from the rows: the bonuses in force at a level and the level that first grants a trait.
 * Both walk the levels upward from 1 on each call, with nothing cached.
 */
#include "data/VipLevelData.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DataHolder<VipLevelData>>& VipLevelData::Holder() {
    static std::shared_ptr<DataHolder<VipLevelData>> holder = std::make_shared<DataHolder<VipLevelData>>();
    return holder;
}

void VipLevelData::LoadData(std::string_view fileName) {
    Holder() = DataHolder<VipLevelData>::Create(fileName, [](const VipLevelData& row) { return row.level; });
}

std::shared_ptr<const VipLevelData> VipLevelData::Get(int32_t level) {
    if (level == 0) return std::make_shared<const VipLevelData>();
    return Holder()->Get(level);
}

const std::vector<std::shared_ptr<const VipLevelData>>& VipLevelData::All() {
    return Holder()->All();
}

VipLevelData::BuffMap VipLevelData::GetTotalBuffList(int32_t level) {
    BuffMap buffs;
    for (int32_t l = 1; l <= level; ++l) {
        // Asks the holder directly; l starts at 1, so the blank row that Get makes for level 0 is
        // never needed.
        const auto row = Holder()->Get(l);
        if (!row || !row->vipLevelTrait) continue;
        for (const auto& bonus : *row->vipLevelTrait) {
            if (!bonus) continue;
            // Values are not summed: if levels 1, 2 and 3 grant 5, 3 and 8 of a trait, the entry
            // goes 5, 5, 8.
            int32_t* value = buffs.TryGet(bonus->modifierTrait);
            if (!value) {
                buffs.Add(bonus->modifierTrait, bonus->modifierValue);
            } else if (*value < bonus->modifierValue) {
                *value = bonus->modifierValue;
            }
        }
    }
    return buffs;
}

int32_t VipLevelData::GetRequiredLevel(ModifierTrait trait) {
    // The row count stands in for the highest level, which relies on levels running from 1 without
    // gaps.
    const auto rowCount = static_cast<int32_t>(All().size());
    for (int32_t l = 1; l <= rowCount; ++l) {
        const auto row = Holder()->Get(l);
        if (!row || !row->vipLevelTrait) continue;
        for (const auto& bonus : *row->vipLevelTrait) {
            if (bonus && bonus->modifierTrait == trait) return l;
        }
    }
    return 0;
}

std::shared_ptr<VipLevelData> VipLevelData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<VipLevelData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
