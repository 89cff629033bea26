#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DataHolder.h"

namespace Tarnwick::Skarvo::Model {

// One hero level ("HeroLevel" table, indexed by ID = the level, from 1): the total experience at which it
// is reached and the execution points a captured hero of this level is worth.
class HeroLevelData {
public:
    static constexpr std::string_view TypeName = "HeroLevelData";

    // Also sets MaxLevel (the row count) and MaxExp (the last row's HeroExp, the experience cap). A file
    // without rows fails with InvalidDataException.
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const HeroLevelData> Get(int32_t level);
    static const std::vector<std::shared_ptr<const HeroLevelData>>& All();
    static int32_t MaxLevel();
    static int32_t MaxExp();

    // The level of a total experience: one below the first level whose HeroExp is above it, MaxLevel when
    // none is, 0 below level 1's HeroExp. A missing level row fails with InvalidOperationException.
    static int32_t GetLevelByExp(int32_t exp);

    static std::shared_ptr<HeroLevelData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("HeroExp", self.heroExp);
        v("ExecutionPoint", self.executionPoint);
    }

    int32_t ID() const { return id; }
    int32_t HeroExp() const { return heroExp; }
    int32_t ExecutionPoint() const { return executionPoint; }

    int32_t id = 0;
    int32_t heroExp = 0;
    int32_t executionPoint = 0;
};

} // namespace Tarnwick::Skarvo::Model
