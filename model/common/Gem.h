#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/Item.h"
#include "data/SkillCategory.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

enum class GemState : int32_t { Invalid = 0, Installed = 1, Damaged = 2 };

// A gem set into one of a hero's gem slots. The item id carries the level: the next level is the next item
// id, and the last two decimal digits are the rank.
class Gem : public TrackedObject<Gem> {
public:
    static constexpr std::string_view TypeName = "Gem";
    static constexpr int32_t RequirementGemCount = 5;
    static constexpr std::string_view ExtractionBaseKey = "magic.InitValue.GemExtractionBase";
    static constexpr std::string_view ExtractionIntervalKey = "magic.InitValue.GemExtractionInterval";

    Gem() = default;
    Gem(int32_t itemID, GemState state) : itemID(itemID), state(state) {}
    virtual ~Gem() = default;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("itemID", self.itemID);
        v("state", self.state);
    }

    int32_t ItemID() const { return itemID; }
    void SetItemID(int32_t value) { itemID = value; }
    GemState State() const { return state; }
    void SetState(GemState value) { state = value; }

    // The gem's item row; null when the table has none.
    std::shared_ptr<const Item> Data() const { return Item::Get(itemID); }
    // Item 30417 has rank 17.
    int32_t Rank() const { return itemID % 100; }
    // The skill category the gem upgrades; All serves every category. Invalid without an upgrade trait.
    SkillCategory GetGemType() const;

    int32_t GetNextLevelID() const { return itemID + 1; }
    bool IsMaxLevel() const { return !Item::Exist(GetNextLevelID()); }
    // Moves the gem to the next level's item; false (and no change) at the top level.
    bool Strengthen();
    void Clear();
    // The chance, as a fraction, that taking this gem from a captive hero succeeds; higher ranks are harder.
    float GetExtractionPercent() const;

    virtual std::shared_ptr<Gem> Clone() const { return std::make_shared<Gem>(itemID, state); }

    int32_t itemID = 0;
    GemState state = GemState::Invalid;
};

} // namespace Tarnwick::Skarvo::Model
