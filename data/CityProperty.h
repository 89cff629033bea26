#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/CityLevelLimit.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// What one castle level gives the city ("City" table, indexed by ID = the castle level): the resources it
// unlocks, the resource-building slots and the per-family building limits.
class CityProperty : public GameData<CityProperty> {
public:
    static constexpr std::string_view TypeName = "CityProperty";
    static constexpr std::string_view FileName = "City";

    static void LoadData(std::string_view fileName);
    // The row of a castle level, or null.
    static std::shared_ptr<const CityProperty> Get(int32_t castleLevel) {
        return GameData<CityProperty>::Get(castleLevel);
    }

    // The MaxNum of the first limit for that family; 0 when none.
    int32_t GetLimitCount(int32_t familyID) const;
    // The ID of the first row of the table (file order) that allows more of that family than this row;
    // 0 when none does.
    int32_t GetNextLimitCastle(int32_t familyID) const;

    static std::shared_ptr<CityProperty> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("UnlockFood", self.unlockFood);
        v("UnlockWood", self.unlockWood);
        v("UnlockIron", self.unlockIron);
        v("UnlockMana", self.unlockMana);
        v("BoostGatherSpeed", self.boostGatherSpeed);
        v("ResourceSlot", self.resourceSlot);
        v("CityLevelLimit", self.cityLevelLimit);
        v("PrefabName", self.prefabName);
        v("HudSizeRate", self.hudSizeRate);
    }

    int32_t ID() const { return id; }
    bool UnlockFood() const { return unlockFood; }
    bool UnlockWood() const { return unlockWood; }
    bool UnlockIron() const { return unlockIron; }
    bool UnlockMana() const { return unlockMana; }
    int32_t BoostGatherSpeed() const { return boostGatherSpeed; }
    // The number of resource buildings allowed.
    int32_t ResourceSlot() const { return resourceSlot; }
    // Empty when the file marks the list absent.
    const std::vector<std::shared_ptr<const Model::CityLevelLimit>>& CityLevelLimit() const {
        return cityLevelLimit;
    }
    // The world-map model of a city of this level.
    TextView PrefabName() const { return TextOrEmpty(prefabName); }
    int32_t HudSizeRate() const { return hudSizeRate; }

    int32_t id = 0;
    bool unlockFood = false;
    bool unlockWood = false;
    bool unlockIron = false;
    bool unlockMana = false;
    int32_t boostGatherSpeed = 0;
    int32_t resourceSlot = 0;
    std::vector<std::shared_ptr<const Model::CityLevelLimit>> cityLevelLimit;
    TableText prefabName;
    int32_t hudSizeRate = 0;
};

} // namespace Tarnwick::Skarvo::Model
