#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/BuildingSlotCategory.h"
#include "data/GameData.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

class Building;

// A place of the city map where a building stands ("BuildingSlot" table, indexed by ID). A Default slot
// always holds its one family; the others take any family of their category.
class BuildingSlot : public GameData<BuildingSlot> {
public:
    static constexpr std::string_view TypeName = "BuildingSlot";
    static constexpr std::string_view FileName = "BuildingSlot";

    // Reads the slots and indexes those with a fixed family by that family id; a failure keeps the previous
    // table. Two slots for one family fail like a repeated id ("Data id {0} in type BuildingSlot
    // duplicated!").
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const BuildingSlot> Get(int32_t id) { return GameData<BuildingSlot>::Get(id); }
    // The first slot of the table (file order) of that category; null when none has it.
    static std::shared_ptr<const BuildingSlot> Get(BuildingSlotCategory category);
    // The Default slots in file order.
    static const std::vector<std::shared_ptr<const BuildingSlot>>& DefaultSlots();
    // The slot whose fixed family is the family of `buildingID`; null when none.
    static std::shared_ptr<const BuildingSlot> FindByBuildingID(int32_t buildingID);

    // A Default slot takes only its own family; any other slot the families of its category.
    bool Constructible(const Building& building) const;

    static std::shared_ptr<BuildingSlot> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("BuildingFamilyID", self.buildingFamilyID);
        v("Name", self.name);
        v("UnlockCityLevel", self.unlockCityLevel);
        v("Category", self.category);
        v("Angle", self.angle);
        v("Distance", self.distance);
        v("Height", self.height);
    }

    int32_t ID() const { return id; }
    // The family that always stands here (Default slots); 0 for free slots.
    int32_t BuildingFamilyID() const { return buildingFamilyID; }
    TextView Name() const { return name.Text(); }
    int32_t UnlockCityLevel() const { return unlockCityLevel; }
    BuildingSlotCategory Category() const { return category; }
    // Placement of the building camera in the city view.
    float Angle() const { return angle; }
    float Distance() const { return distance; }
    float Height() const { return height; }

    int32_t id = 0;
    int32_t buildingFamilyID = 0;
    TranslatedText name;
    int32_t unlockCityLevel = 0;
    BuildingSlotCategory category = BuildingSlotCategory::Invalid;
    float angle = 0;
    float distance = 0;
    float height = 0;
};

} // namespace Tarnwick::Skarvo::Model
