#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/Prerequisite.h"

namespace Tarnwick::Skarvo::Model {

// One lord level ("Player" table, indexed by Level).
class Player : public GameData<Player> {
public:
    static constexpr std::string_view TypeName = "Player";

    static void LoadData(std::string_view fileName);
    // The file's last row (the highest lord level by convention), null before a load or for an empty file.
    static const std::shared_ptr<const Player>& MaxData();
    // The lord level of a total experience: the first level i (from 0) whose next level's LordXP is above
    // it, or MaxData's level when it reaches the last one. Levels 1 .. MaxData's must all exist.
    static int32_t GetLevelByExp(int32_t experience);

    static std::shared_ptr<Player> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Level", self.level);
        v("Prerequisite", self.prerequisite);
        v("GachaID", self.gachaID);
        v("DivinePowerPoint", self.divinePowerPoint);
    }

    int32_t Level() const { return level; }
    // Its LordXP is the total lord experience at which this level is reached.
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    int32_t GachaID() const { return gachaID; }
    int32_t DivinePowerPoint() const { return divinePowerPoint; }

    int32_t level = 0;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    int32_t gachaID = 0;
    int32_t divinePowerPoint = 0;
};

} // namespace Tarnwick::Skarvo::Model
