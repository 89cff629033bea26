#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/BinaryReader.h"
#include "data/DataHolder.h"
#include "data/ModifierTrait.h"
#include "data/VipModifier.h"

namespace Tarnwick::Skarvo::Model {

// One VIP level ("VipLevel" table, indexed by Level, from 1): the total VIP points at which it is reached
// and the bonuses it grants.
class VipLevelData {
public:
    static constexpr std::string_view TypeName = "VipLevelData";
    // The bonus modifiers stay writable for their screen-side sortingNum; nothing else changes them.
    using ModifierList = std::vector<std::shared_ptr<VipModifier>>;
    using BuffMap = Dictionary<ModifierTrait, int32_t>;

    static void LoadData(std::string_view fileName);
    // Level 0 gives a new blank row on each call (every number 0, no bonus list); any other level its row,
    // or null.
    static std::shared_ptr<const VipLevelData> Get(int32_t level);
    static const std::vector<std::shared_ptr<const VipLevelData>>& All();

    // The bonuses in force at a level: for each trait the largest value that any level from 1 to `level`
    // grants, the traits in the order first met. Empty for a level of 0 or less; levels without a row or
    // without a bonus list add nothing.
    static BuffMap GetTotalBuffList(int32_t level);
    // The lowest level from 1 (up to the row count) that grants a bonus of the trait; 0 when none does.
    static int32_t GetRequiredLevel(ModifierTrait trait);

    static std::shared_ptr<VipLevelData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Level", self.level);
        v("VipPoints", self.vipPoints);
        v("VipLevelTrait", self.vipLevelTrait);
    }

    int32_t ID() const { return id; }
    int32_t Level() const { return level; }
    int32_t VipPoints() const { return vipPoints; }
    const std::optional<ModifierList>& VipLevelTrait() const { return vipLevelTrait; }

    int32_t id = 0;
    int32_t level = 0;
    int32_t vipPoints = 0;
    std::optional<ModifierList> vipLevelTrait;

private:
    static std::shared_ptr<DataHolder<VipLevelData>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
