#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tarnwick::Skarvo::Model {
class DungeonMonster;
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Model::World {

// One encounter of a dungeon march as the player reads it: a dungeon monster (with what it dropped) or
// another explorer.
class DungeonEncounterLog {
public:
    static constexpr std::string_view TypeName = "DungeonEncounterLog";

    DungeonEncounterLog() = default;
    explicit DungeonEncounterLog(int32_t monsterID) : monsterID(monsterID) {}
    // A monster beaten, with what it dropped.
    DungeonEncounterLog(int32_t monsterID, int32_t itemID, int32_t itemCount)
        : monsterID(monsterID), won(true), itemID(itemID), itemCount(itemCount) {}
    // Another explorer met.
    DungeonEncounterLog(std::string allianceName, std::string userName, bool won)
        : encounteredAllianceName(std::move(allianceName)), encounteredUserName(std::move(userName)),
          won(won) {}

    bool HasEncounteredMonster() const { return monsterID != 0; }
    int32_t MonsterID() const { return monsterID; }
    const std::optional<std::string>& EncounteredAllianceName() const { return encounteredAllianceName; }
    const std::optional<std::string>& EncounteredUserName() const { return encounteredUserName; }
    bool Won() const { return won; }
    int32_t ItemID() const { return itemID; }
    int32_t ItemCount() const { return itemCount; }
    // The rows behind the ids; null when a table has none.
    std::shared_ptr<const Model::DungeonMonster> Monster() const;
    std::shared_ptr<const Model::Item> Item() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("monsterID", self.monsterID);
        v("encounteredAllianceName", self.encounteredAllianceName);
        v("encounteredUserName", self.encounteredUserName);
        v("won", self.won);
        v("itemID", self.itemID);
        v("itemCount", self.itemCount);
    }

    int32_t monsterID = 0;
    std::optional<std::string> encounteredAllianceName;
    std::optional<std::string> encounteredUserName;
    bool won = false;
    int32_t itemID = 0;
    int32_t itemCount = 0;
};

} // namespace Tarnwick::Skarvo::Model::World
