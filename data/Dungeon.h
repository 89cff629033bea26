#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A dungeon of the world map ("Dungeon" table): the level ranges of its boss and its normal monsters, how
// many normal monsters it holds and the hero level needed to enter. The world model draws the boss from the
// boss monsters of one level between MinBossLevel and MaxBossLevel, and the normal monsters from every
// normal monster of a level from MinMonsterLevel to MaxMonsterLevel.
class Dungeon : public GameData<Dungeon> {
public:
    static constexpr std::string_view TypeName = "Dungeon";
    static constexpr std::string_view FileName = "Dungeon";

    // The id index. Failures: an absent row (InvalidDataException), a repeated id (ApplicationException).
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const Dungeon> Get(int32_t id) { return GameData<Dungeon>::Get(id); }

    static std::shared_ptr<Dungeon> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Level", self.level);
        v("MinBossLevel", self.minBossLevel);
        v("MaxBossLevel", self.maxBossLevel);
        v("MinMonsterLevel", self.minMonsterLevel);
        v("MaxMonsterLevel", self.maxMonsterLevel);
        v("TotalMonsterCount", self.totalMonsterCount);
        v("RequierHeroLevel", self.requierHeroLevel);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    int32_t Level() const { return level; }
    int32_t MinBossLevel() const { return minBossLevel; }
    int32_t MaxBossLevel() const { return maxBossLevel; }
    int32_t MinMonsterLevel() const { return minMonsterLevel; }
    int32_t MaxMonsterLevel() const { return maxMonsterLevel; }
    int32_t TotalMonsterCount() const { return totalMonsterCount; }
    int32_t RequierHeroLevel() const { return requierHeroLevel; }

    int32_t id = 0;
    TranslatedText name;
    int32_t level = 0;
    int32_t minBossLevel = 0;
    int32_t maxBossLevel = 0;
    int32_t minMonsterLevel = 0;
    int32_t maxMonsterLevel = 0;
    int32_t totalMonsterCount = 0;
    int32_t requierHeroLevel = 0;
};

} // namespace Tarnwick::Skarvo::Model
