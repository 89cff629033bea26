#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DataHolder.h"
#include "data/HeroRankData.h"
#include "data/HeroReviveCostData.h"
#include "data/Prerequisite.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A hero family ("Hero" table, indexed by ID): a hero a player can summon, with its leadership, five skill
// slots, and per rank (rank 1 first) the rank-up and revive costs.
class HeroFamily {
public:
    static constexpr std::string_view TypeName = "HeroFamily";
    // The family that the city's soul-stone event summons.
    static constexpr int32_t EventHeroID = 1401007;
    static constexpr int32_t SkillCount = 5;

    using RankList = std::vector<std::shared_ptr<const HeroRankData>>;
    using ReviveList = std::vector<std::shared_ptr<const HeroReviveCostData>>;

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const HeroFamily> Get(int32_t id);
    static const std::vector<std::shared_ptr<const HeroFamily>>& All();

    // The key of the hero rank-up statistics: id % 10000.
    static int32_t Classify(int32_t id) { return id % 10000; }

    // rank x (Leadership + (level - 1) x LeadershipLvUp), in 64 bits saturated to 32.
    int32_t CalculateLeadership(int32_t rank, int32_t level) const;
    // Skill01 .. Skill05 in slot order; 0 marks an empty slot.
    std::array<int32_t, SkillCount> Skills() const { return {skill01, skill02, skill03, skill04, skill05}; }

    static std::shared_ptr<HeroFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Icon", self.icon);
        v("Skeleton", self.skeleton);
        v("Order", self.order);
        v("Prerequisite", self.prerequisite);
        v("Leadership", self.leadership);
        v("LeadershipLvUp", self.leadershipLvUp);
        v("ReviveDesc", self.reviveDesc);
        v("Skill01", self.skill01);
        v("Skill02", self.skill02);
        v("Skill03", self.skill03);
        v("Skill04", self.skill04);
        v("Skill05", self.skill05);
        v("StartingRank", self.startingRank);
        v("ItemID", self.itemID);
        v("RankData", self.rankData);
        v("ReviveData", self.reviveData);
        v("IsRareHero", self.isRareHero);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView Skeleton() const { return TextOrEmpty(skeleton); }
    int32_t Order() const { return order; }
    // The first of its Buildings is the levelled building the summon waits for.
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    int32_t Leadership() const { return leadership; }
    int32_t LeadershipLvUp() const { return leadershipLvUp; }
    int32_t ReviveDesc() const { return reviveDesc; }
    int32_t Skill01() const { return skill01; }
    int32_t Skill02() const { return skill02; }
    int32_t Skill03() const { return skill03; }
    int32_t Skill04() const { return skill04; }
    int32_t Skill05() const { return skill05; }
    int32_t StartingRank() const { return startingRank; }
    int32_t ItemID() const { return itemID; }
    // Element k is rank k + 1.
    const std::optional<RankList>& RankData() const { return rankData; }
    const std::optional<ReviveList>& ReviveData() const { return reviveData; }
    bool IsRareHero() const { return isRareHero; }

    int32_t id = 0;
    TranslatedText name;
    TableText icon;
    TableText skeleton;
    int32_t order = 0;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    int32_t leadership = 0;
    int32_t leadershipLvUp = 0;
    int32_t reviveDesc = 0;
    int32_t skill01 = 0;
    int32_t skill02 = 0;
    int32_t skill03 = 0;
    int32_t skill04 = 0;
    int32_t skill05 = 0;
    int32_t startingRank = 0;
    int32_t itemID = 0;
    std::optional<RankList> rankData;
    std::optional<ReviveList> reviveData;
    bool isRareHero = false;

private:
    static std::shared_ptr<DataHolder<HeroFamily>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
